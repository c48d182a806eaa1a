#pragma once

#include "engine/scene/World.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qs::fuzz {

/// The input as a text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A headless world over the content built beside the program, with a user folder of its own that goes at exit. The
/// console is silenced: a fuzzer wants speed, and messages are what damaged input is meant to give.
World& StartWorld();
/// Launches the game as a player who has seen the splash screens, and runs it to the title screen.
void BootGame();
/// Ends the world and starts another on the same folders, as a second launch would.
World& RestartWorld();
/// Ends the world, which writes what it has to write.
void StopWorld();
const std::filesystem::path& UserFolder();

} // namespace qs::fuzz
