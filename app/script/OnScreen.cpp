/*
 * Finds where scene objects appear on the screen, for steps that point at something and for dumps
 * of all that shows. Both entry points flush the layout first, so that the rectangles they read
 * are current, and then project world rectangles through a camera that can see them. Pixels count
 * from the bottom left throughout, except in the dump, which counts from the top left.
 */
#include "app/script/OnScreen.h"

#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Viewport.h"

#include <fmt/format.h>

#include <fstream>

namespace qs::OnScreen {

namespace {

Rect WholeScreen() { return {Vec2(0), Screen::Size()}; }

/// The cameras that may show an object, the likeliest first.
std::vector<Ref<Camera>> CamerasFor(const SceneObject& object)
{
    if (const Ref<Canvas> canvas = object.FindInParents<Canvas>()) {
        // Whatever is in a canvas appears through this camera alone. Without one the list is
        // empty, and the object counts as not on screen.
        const Ref<Camera> camera = canvas->EventCamera();
        return camera ? std::vector{camera} : std::vector<Ref<Camera>>();
    }
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !camera->Sees(object.GetLayer()); });
    // Stable, so the cameras behind the main one keep their order and the choice between them does
    // not vary.
    std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return camera->IsMain(); });
    return cameras;
}

/// Where a part of the world that belongs to `object` appears; none when it does not.
std::optional<Rect> Project(const SceneObject& object, const Rect& world)
{
    for (const Ref<Camera>& camera : CamerasFor(object)) {
        // The cheap test in world space comes first, and the first camera that passes both tests
        // wins. The resulting rectangle is not clipped, so it can reach past the edges of the
        // screen.
        const std::optional<Affine> view = camera->View().Overlaps(world) ? ScreenViewOf(*camera) : std::nullopt;
        if (view && WholeScreen().Overlaps(view->Bounds(world))) return view->Bounds(world);
    }
    return std::nullopt;
}

template <class T> Ref<T> FirstEnabled(const SceneObject& object)
{
    for (const Ref<T>& component : object.FindAllInChildren<T>()) {
        if (component->IsEnabled()) return component;
    }
    return nullptr;
}

// Goes from the most exact source to the least. Disabled colliders and renderers are passed over,
// and an object with none of these is taken at its own position.
Vec2 MiddleOf(const SceneObject& object)
{
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) return rect->WorldRect().Center();
    if (const Ref<Collider> collider = FirstEnabled<Collider>(object)) return collider->Bounds().Center();
    if (const Ref<Renderer> renderer = FirstEnabled<Renderer>(object)) return renderer->Bounds().Center();
    return object.Position2D();
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ') quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else quoted += c;
    }
    return quoted + '"';
}

void List(const Component& shown, const Rect& world, std::vector<std::string>& entries)
{
    const std::optional<Rect> rect = Project(*shown.Object(), world);
    if (!rect) return;
    const auto* text = dynamic_cast<const Text*>(&shown);
    // The y axis is turned over here: on a screen 720 high, a rectangle whose top is at 700 is
    // listed at 20. Anything but a Text gets an empty text.
    entries.push_back(fmt::format(R"(  {{"path": {}, "rect": [{}, {}, {}, {}], "text": {}}})",
                                  Quoted(shown.Object()->Path()), std::lround(rect->min.x),
                                  std::lround(Screen::Size().y - rect->max.y), std::lround(rect->Width()),
                                  std::lround(rect->Height()), Quoted(text ? text->GetText() : "")));
}

} // namespace

Vec2 PlaceOf(const std::string& pathEnd)
{
    Layout::Flush();
    const std::vector<Ref<SceneObject>> objects = FindObjects(pathEnd);
    // Several objects can match, and the first whose middle is in view is taken, so a namesake off
    // screen does not get in the way.
    for (const Ref<SceneObject>& object : objects) {
        const Vec2 middle = MiddleOf(*object);
        // A rectangle of no size stands for the point, so its `min` is the point on the screen.
        if (const std::optional<Rect> place = Project(*object, {middle, middle})) return place->min;
    }
    if (!objects.empty()) throw std::runtime_error(objects.front()->Path() + " is not on screen");
    // Searched again with inactive objects only to explain the failure: out of view, inactive and
    // absent each get their own message.
    const Ref<SceneObject> hidden = FindObject(pathEnd, Include::Inactive);
    throw std::runtime_error(hidden ? hidden->Path() + " is not active" : "there is no such object");
}

void Dump(const std::filesystem::path& file)
{
    Layout::Flush();
    std::vector<std::string> entries;
    for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
        // A canvas is a renderer that stands for many graphics, so they are listed one by one,
        // each with its visible part.
        if (const Ref<Canvas> canvas = renderer.As<Canvas>()) {
            for (const Canvas::Showing& showing : canvas->ListShowing())
                List(*showing.graphic, showing.visible, entries);
        } else if (renderer->IsEnabled()) {
            List(*renderer, renderer->Bounds(), entries);
        }
    }

    // A bare file name has no parent path, and there is then no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush belongs to the test: an error on writing the last bytes would otherwise come up
    // only as the stream closes, where nobody sees it.
    if (!(out << "[\n" << Join(entries, ",\n") << "\n]\n" << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace qs::OnScreen
