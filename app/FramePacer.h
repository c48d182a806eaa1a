#pragma once

#include <chrono>

namespace qs {

/// Holds a window to its frame rate by sleeping, and measures the time that each frame stands for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now(), due = last;
};

} // namespace qs
