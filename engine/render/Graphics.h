#pragma once

#include "engine/render/Bitmap.h"

/// Draws what the cameras of the current world see.
namespace qs::Graphics {

/// Draws a frame for the window to present, and gives the number of draw calls it took.
int DrawFrame();
/// The draw calls a frame would take. It needs no display and reads no texture page.
int CountDrawCalls();
/// Draws a frame into memory, at the screen's size, with or without a display. Throws `std::runtime_error` when
/// nothing can be drawn on this machine.
Bitmap Capture();

} // namespace qs::Graphics
