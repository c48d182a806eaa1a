#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qs {

/// Writes "log.csv" (docs/formats/event-log.md). The file is opened and closed for each line, so that it is complete
/// after a crash and starts afresh when someone deletes it.
class EventLogFile {
public:
    /// Four decimals of a time taken to seven significant digits.
    static std::string FormatTime(float seconds);

    void Append(std::string_view logType, std::string_view message, std::string_view valueNames,
                std::span<const std::string> values);

private:
    bool Write();

    std::string path;
    /// Kept for its capacity.
    std::string line;
    bool failureReported = false;
};

} // namespace qs
