/*
 * Maps linear progress to eased progress. The table holds just the ease-in curves, and `ApplyEase`
 * mirrors them into the out and in-out forms, so a new curve takes one table entry and three
 * enumerators at the matching place.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace qs {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each half as long as the next.
float Bounce(float t)
{
    // Time runs backwards here: t = 1 gives x = 0 and the top of the tallest arc, 1, while t = 0
    // gives x = 2.75 and height 0.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float top, float height) { return height - (x - top) * (x - top); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

constexpr float (*inCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    Bounce,
};

} // namespace

float ApplyEase(Ease ease, float t)
{
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // `OutCubic` has index 7: 7 / 3 picks the cubic curve, and 7 % 3 = 1 mirrors it.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = inCurves[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace qs
