/*
 * Sums up a run as one line of JSON, sorting a copy of the frame times to read percentiles from
 * it.
 */
#include "app/RunStats.h"

#include "engine/scene/World.h"

#include <fmt/format.h>

namespace qs {

std::string RunStats::Summary() const
{
    std::vector<float> sorted = logicTimes;
    std::ranges::sort(sorted);
    // Rounds down to a time that was measured: of 200 frames, the 99th percentile is at index 199
    // * 99 / 100 = 197. Without frames it is 0.
    const auto percentile = [&](std::size_t n) { return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * n / 100]; };
    return fmt::format(R"({{"frames": {}, "logic_ms_p50": {:.3f}, "logic_ms_p99": {:.3f}, "logic_ms_max": {:.3f}, )"
                       R"("draw_calls_max": {}, "live_objects": {}, "faults": {}}})",
                       sorted.size(), percentile(50), percentile(99), percentile(100), mostDrawCalls,
                       World::Current().LiveObjectCount(), FaultCount());
}

} // namespace qs
