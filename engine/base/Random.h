#pragma once

#include "engine/base/Lists.h"

#include <cstdint>

/// The one source of randomness. The same seed gives the same numbers on every platform.
namespace qs::Random {

void Seed(std::uint64_t seed);
/// In [0, 1).
float Value();
/// In [min, max); `min` when that is empty.
int Range(int min, int max);
float Range(float min, float max);

/// Throws on an empty list.
template <class T> const T& Pick(const std::vector<T>& list) { return list.at(Range(0, Count(list))); }

template <class T> void Shuffle(std::vector<T>& list)
{
    for (int i = Count(list) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

} // namespace qs::Random
