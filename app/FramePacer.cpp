#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qs {
namespace {

/// After a stall the game loses time rather than leap ahead.
constexpr float longestStep = 0.25f;
/// Aiming a shade high leaves the pacing to a display of the same nominal rate, instead of beating against it.
constexpr double haste = 1.005;

} // namespace

float FramePacer::AwaitFrame(int framesPerSecond)
{
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> period(1 / (framesPerSecond * haste));
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), now);
    return std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), longestStep);
}

} // namespace qs
