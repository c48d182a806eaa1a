/*
 * Draws or counts a frame of the current world, with one painter for the device and another
 * without any. The drawing painter is made on first use, so counting alone never asks the window
 * for its device.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Window.h"
#include "engine/render/Painter.h"

#include <SDL_render.h>

namespace qs::Graphics {
namespace {

class Painters : public Service {
public:
    Painter& Drawing()
    {
        if (!drawing) drawing.emplace(&window.Device());
        return *drawing;
    }
    Painter& Counting() { return counting; }

    void ReleaseUnused() override
    {
        if (drawing) drawing->Release();
        counting.Release();
    }

private:
    // Asking for the window first makes it outlive the textures.
    Window& window = World::Get<Window>();
    std::optional<Painter> drawing;
    Painter counting{nullptr};
};

} // namespace

int DrawFrame() { return World::Get<Painters>().Drawing().DrawFrame(nullptr); }

int CountDrawCalls() { return World::Get<Painters>().Counting().DrawFrame(nullptr); }

Bitmap Capture()
{
    SDL_Renderer* device = &World::Get<Window>().Device();
    Bitmap picture(Screen::Width(), Screen::Height());
    const Texture canvas(device, picture.width, picture.height, Texture::Use::Target);
    World::Get<Painters>().Drawing().DrawFrame(&canvas);
    const int pitch = picture.width * sizeof(Pixel);
    // Reads from the current target, which `DrawFrame` leaves set to the canvas.
    const bool read = SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) == 0;
    // Done before the error is thrown as well, since the canvas is destroyed on leaving and must
    // not stay the target.
    SDL_SetRenderTarget(device, nullptr);
    if (!read) throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
    return picture;
}

} // namespace qs::Graphics
