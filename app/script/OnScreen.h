#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>

// What an input script can see.
namespace qs::OnScreen {

/// The middle of the active object of that name or path end, in pixels from the bottom left: of its rectangle, or else
/// its collider, or else its renderer. Throws `std::runtime_error` when there is none, or it is out of view.
Vec2 PlaceOf(const std::string& pathEnd);

/// Writes the path, rectangle and text of everything that shows, as JSON. Throws `std::runtime_error` when it cannot.
void Dump(const std::filesystem::path& file);

} // namespace qs::OnScreen
