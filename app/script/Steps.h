#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qs {

/// What a beat leaves for the script to do.
enum class Next {
    /// Let a frame pass, and play this beat again.
    Repeat,
    /// Let a frame pass, so that the game sees what was done, and go on.
    AfterFrame,
    /// Go on at once.
    Now,
};

/// A part of a step that happens between two frames. It throws `std::runtime_error` to fail the step.
using Beat = std::function<Next()>;
using Beats = std::vector<Beat>;

/// The beats of one step of an input script (docs/scripts.md). Throws `std::runtime_error` when it is malformed.
Beats ParseStep(const std::string& step);

} // namespace qs
