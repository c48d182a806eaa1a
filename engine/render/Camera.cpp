/*
 * Finds the enabled cameras and converts between a camera's part of the world and the pixels of
 * what it draws to. Sizes go through `Target`, which makes the camera's texture on first use;
 * without one, the screen's size counts.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Camera> registration("Camera");

} // namespace

void Camera::Describe(Schema<Camera>& schema)
{
    schema.Field("size", &Camera::size)
        .Field("order", &Camera::order)
        .Field("main", &Camera::main)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("textureSize", &Camera::textureSize);
}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        if (camera->main && camera->IsEnabled()) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
    // Stable, so cameras of equal order keep the order in which they were found.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

const std::shared_ptr<RenderTexture>& Camera::Target() const
{
    if (!target && textureSize != Vec2(0)) {
        target = std::make_shared<RenderTexture>(static_cast<int>(textureSize.x), static_cast<int>(textureSize.y));
    }
    return target;
}

void Camera::SetTarget(std::shared_ptr<RenderTexture> value)
{
    target = std::move(value);
    // Kept in step, or `Target` would make a new texture after the target is set to null.
    textureSize = target ? target->Size() : Vec2(0);
}

Vec2 Camera::PixelSize() const { return Target() ? target->Size() : Screen::Size(); }

Rect Camera::View() const { return Rect::Around(Object()->Position2D(), Vec2(Aspect(), 1) * size * 2.0f); }

Affine Camera::ToScreen() const
{
    const Vec2 middle = PixelSize() / 2.0f;
    // Pixels to a world unit: 1080 pixels high at size 5.4 gives 540 / 5.4 = 100. A size of 0
    // gives 0 instead of a division by zero.
    const float scale = size == 0 ? 0 : middle.y / size;
    return Affine::From(middle - Object()->Position2D() * scale, 0, Vec2(scale));
}

} // namespace qs
