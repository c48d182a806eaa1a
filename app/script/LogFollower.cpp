/*
 * Follows a growing log by its byte position, so each search goes on behind the line where the
 * last one stopped.
 */
#include "app/script/LogFollower.h"

#include "engine/base/Strings.h"

#include <fstream>

namespace qs {

LogFollower::LogFollower() : file(World::UserFolder() / "log" / "log.csv"), position(FileSize()) {}

std::uintmax_t LogFollower::FileSize() const
{
    // A log that does not exist yet counts as empty.
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

bool LogFollower::ReadUpTo(std::string_view text)
{
    const std::uintmax_t size = FileSize();
    // A log that has shrunk was started afresh, so it is read from the top.
    if (size < position) position = 0;
    if (size == position) return false;

    std::ifstream log(file, std::ios::binary);
    log.seekg(static_cast<std::streamoff>(position));
    // A line without its end is still being written.
    for (std::string line; std::getline(log, line) && !log.eof();) {
        // The 1 stands for the line end that getline drops. Moving on before the match is tested
        // means that no line is found twice.
        position += line.size() + 1;
        if (Contains(line, text)) return true;
    }
    return false;
}

} // namespace qs
