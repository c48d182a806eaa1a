#pragma once

#include "engine/base/Math.h"

/// The window's drawing area, in pixels. A headless run has one too.
namespace qs::Screen {

struct Resolution {
    int width = 0, height = 0, refreshRate = 0;
};

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Size().x / Size().y; }
/// That of the display the window is on.
Resolution DisplayResolution();

/// Puts the window in the middle of another display, counted from 0.
void MoveToDisplay(int index);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);
/// Full screen always has the display's own resolution.
void SetResolution(int width, int height, bool fullScreen);

int TargetFrameRate();
/// The most frames a second; 0 or less follows the display.
void SetTargetFrameRate(int rate);

/// The system's mouse pointer, while it is over the window.
void SetPointerVisible(bool visible);

} // namespace qs::Screen
