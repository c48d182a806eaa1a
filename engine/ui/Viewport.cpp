/*
 * Follows a camera's view out to the screen: through an enabled raw image that shows its texture,
 * then through the camera of that image's canvas, until one draws without a target.
 */
#include "engine/ui/Viewport.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace qs {

namespace {

std::optional<Affine> ScreenViewOf(const Camera& camera, int depth)
{
    if (!camera.Target()) return camera.ToScreen();
    if (depth == RawImage::maxNesting) return std::nullopt;
    for (const Ref<RawImage>& image : FindAll<RawImage>()) {
        if (!image->IsEnabled() || image->GetTexture() != camera.Target()) continue;
        const Ref<Canvas> canvas = image->GetRect()->RootCanvas();
        const Ref<Camera> outer = canvas ? canvas->EventCamera() : nullptr;
        if (const std::optional<Affine> view = outer ? ScreenViewOf(*outer, depth + 1) : std::nullopt) {
            // Applied from right to left: camera's world to texture pixels, to the outer world, to
            // the screen.
            return *view * image->TextureToWorld() * camera.ToScreen();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Affine> ScreenViewOf(const Camera& camera) { return ScreenViewOf(camera, 0); }

} // namespace qs
