#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <optional>

namespace qs {

/// What the command line asks for, with the defaults filled in.
struct Options {
    /// None when it asked for help or the version, which has then been printed. Throws `std::runtime_error` with a
    /// one-line message for a bad option.
    static std::optional<Options> Parse(int argc, const char* const* argv);

    World::Settings world;
    std::optional<Screen::Resolution> size;
    std::string scene;
    std::vector<std::string> overrides;
    std::filesystem::path script;
    bool stats = false;
};

} // namespace qs
