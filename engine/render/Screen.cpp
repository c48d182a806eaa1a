/*
 * Forwards every call to the `Window` that `World::Get` returns, looked up anew each time. Nothing
 * about the window is kept here, so the values read are those the `Window` gives at that moment,
 * and two calls in a row may differ.
 */
#include "engine/render/Screen.h"

#include "engine/platform/Window.h"

namespace qs::Screen {

int Width() { return World::Get<Window>().Width(); }
int Height() { return World::Get<Window>().Height(); }
Resolution DisplayResolution() { return World::Get<Window>().DisplayResolution(); }
void MoveToDisplay(int index) { World::Get<Window>().MoveToDisplay(index); }

bool IsFullScreen() { return World::Get<Window>().IsFullScreen(); }
void SetFullScreen(bool fullScreen) { World::Get<Window>().SetFullScreen(fullScreen); }
void SetResolution(int width, int height, bool fullScreen)
{
    World::Get<Window>().SetResolution(width, height, fullScreen);
}

int TargetFrameRate() { return World::Get<Window>().TargetFrameRate(); }
void SetTargetFrameRate(int rate) { World::Get<Window>().SetTargetFrameRate(rate); }

void SetPointerVisible(bool visible) { World::Get<Window>().SetPointerVisible(visible); }

} // namespace qs::Screen
