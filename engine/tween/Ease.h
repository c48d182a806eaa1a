#pragma once

namespace qs {

/// Each curve comes in three forms, in the order that `ApplyEase` relies on.
enum class Ease {
    Linear,
    /// Holds the start value, and jumps at the end.
    Step,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 at `t` = 0 and 1 at `t` = 1; some curves overshoot in between.
float ApplyEase(Ease ease, float t);

/// Blends without holding `t` to [0, 1], and gives exactly `to` at 1.
template <class T> T Blend(T from, T to, float t) { return t == 1 ? to : from + (to - from) * t; }

} // namespace qs
