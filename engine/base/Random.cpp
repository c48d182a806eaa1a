#include "engine/base/Random.h"

#include <random>

namespace qs::Random {
namespace {
// The standard fixes this engine's numbers but not those of its distributions, so the ranges are made here.
std::mt19937_64 generator;
} // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

float Value() { return static_cast<float>(generator() >> 40) / (1 << 24); }

int Range(int min, int max)
{
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace qs::Random
