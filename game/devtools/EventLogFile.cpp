#include "game/devtools/EventLogFile.h"

#include "engine/base/Console.h"
#include "game/core/C.h"

#include <cmath>
#include <cstdio>

namespace qs {

namespace {
constexpr char firstLines[] =
    "sep=;\nseconds since start;log type;event message;value names;value1;value2;value3;value4\n";
}

std::string EventLogFile::FormatTime(float seconds)
{
    // In whole numbers, since a second rounding of a binary fraction would send some halves down.
    const std::string scientific = fmt::format("{:.6e}", seconds);
    const double digits = std::stoi(scientific.substr(0, 1) + scientific.substr(2, 6));
    const int shift = std::stoi(scientific.substr(9)) - 2;
    const double scale = std::pow(10, std::abs(shift));
    const long long tenThousandths = std::llround(shift < 0 ? digits / scale : digits * scale);
    return fmt::format("{}.{:04}", tenThousandths / 10000, tenThousandths % 10000);
}

void EventLogFile::Append(std::string_view logType, std::string_view message, std::string_view valueNames,
                          std::span<const std::string> values)
{
    line.clear();
    line += FormatTime(Time::Now());
    for (const std::string_view field : {logType, message, valueNames}) (line += C::CSV_SEPARATOR) += field;
    for (const std::string& value : values) (line += C::CSV_SEPARATOR) += value;
    line += '\n';

    if (!Write() && !std::exchange(failureReported, true)) Console::Warning("{}: cannot write the event log", path);
}

bool EventLogFile::Write()
{
    if (path.empty()) path = (C::LOG_FILE_DIRECTORY() / C::LOG_FILE_NAME).string();
    std::error_code ignored;
    const bool isNew = !std::filesystem::exists(path, ignored);
    if (isNew) std::filesystem::create_directories(C::LOG_FILE_DIRECTORY(), ignored);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;

    if (isNew) line.insert(0, firstLines);
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    return std::fclose(file) == 0 && written;
}

} // namespace qs
