#pragma once

#include "engine/scene/World.h"

#include <string_view>

namespace qs {

/// Reads the event log as it grows, from where it ended when this was made.
class LogFollower : public Service {
public:
    LogFollower();

    /// Reads on to the next line that holds `text`; false when there is none yet.
    bool ReadUpTo(std::string_view text);

private:
    std::uintmax_t FileSize() const;

    std::filesystem::path file;
    std::uintmax_t position;
};

} // namespace qs
