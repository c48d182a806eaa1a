#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace qs {

/// The figures that `--stats` prints.
class RunStats {
public:
    void AddFrame(std::chrono::duration<float, std::milli> logicTime) { logicTimes.push_back(logicTime.count()); }
    void AddDrawCalls(int count) { mostDrawCalls = std::max(mostDrawCalls, count); }

    /// One line of JSON, with the current world's objects and faults.
    std::string Summary() const;

private:
    std::vector<float> logicTimes;
    int mostDrawCalls = 0;
};

} // namespace qs
