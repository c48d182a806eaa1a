/*
 * Works out a rectangle's size and origin from its parent's rectangle, the margin, the anchors and
 * the size delta. Setters store a value and lead to `Place`, which sets the origin and, if size or
 * pivot changed, stores them and goes on to the child rectangles, the UI elements on the object
 * and the layout. Without a size delta, the natural size fills in along an axis whose two anchors
 * coincide. Anchors are read from a preset's name or from numbers.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace qs {

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

const AnchorPreset anchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
};

Anchors ReadPreset(const Data& data)
{
    std::vector<std::string> names;
    for (const AnchorPreset& preset : anchorPresets) {
        // The middle of the two corners becomes the default pivot: "top-left" gives (0, 1) and
        // "top-stretch" gives (0.5, 1).
        if (preset.name == data.AsText()) return {preset.min, preset.max, (preset.min + preset.max) / 2.0f};
        names.emplace_back(preset.name);
    }
    data.Fail("there is no anchor \"" + data.AsText() + "\" (there are: " + Join(names, ", ") + ")");
}

} // namespace

/// A preset's name, a point `[x, y]`, or a box `[left, bottom, right, top]`.
template <> struct Codec<Anchors> : PlainCodec<Anchors> {
    static void Read(const Data& data, Anchors& anchors, const Linker&)
    {
        if (data.IsScalar()) {
            anchors = ReadPreset(data);
        } else {
            // A point is doubled into a box without extent: [0.5, 1] becomes [0.5, 1, 0.5, 1].
            const Vec4 box = data.Items().size() == 2 ? Vec4(data.AsVec2(), data.AsVec2()) : data.AsVec4();
            anchors = {{box.x, box.y}, {box.z, box.w}};
        }
        anchors.given = true;
    }
};

namespace {
const Registration<RectTransform> registration("RectTransform");
}

void RectTransform::Describe(Schema<RectTransform>& schema)
{
    schema.Field("anchor", &RectTransform::anchor)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::sizeDelta)
        .Field("margin", &RectTransform::margin);
}

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object)
{
    Ref<RectTransform> rect = object->GetComponent<RectTransform>();
    if (!rect) {
        rect = object->AddComponent<RectTransform>();
        rect->Place();
    }
    return rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Set before the early return, so that anchors equal to the default still count as given.
    anchor.given = true;
    if (anchor.min == min && anchor.max == max) return;
    anchor.min = min;
    anchor.max = max;
    Place();
}

void RectTransform::Stretch()
{
    SetAnchors(Vec2(0), Vec2(1));
    SetSizeDelta(Vec2(0));
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    Place();
}

void RectTransform::SetMargin(Vec4 value)
{
    margin = value;
    Place();
}

Vec2 RectTransform::SizeDelta() const
{
    if (sizeDelta) return *sizeDelta;
    // A stretched axis gets 0, so the rectangle is exactly as long there as its anchor box.
    return {HasNaturalLength(horizontalAxis) ? naturalSize.x : 0, HasNaturalLength(verticalAxis) ? naturalSize.y : 0};
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    // An unset size delta equals no value, so even a first (0, 0) is stored and ends the use of
    // the natural size.
    if (sizeDelta == value) return;
    sizeDelta = value;
    Place();
}

// In an anchor box 200 long, a length of 150 makes the delta -50. The other axis keeps its present
// delta, but now as a given one, so neither axis follows the natural size afterwards.
void RectTransform::SetLength(int axis, float length)
{
    Vec2 delta = SizeDelta();
    delta[axis] = length - AnchorBox().Size()[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetNaturalSize(Vec2 value)
{
    if (naturalSize == value) return;
    naturalSize = value;
    if (!sizeDelta) Place();
}

std::array<Vec2, 4> RectTransform::WorldCorners() const
{
    const Affine& toWorld = Object()->ToWorld();
    const Rect local = LocalRect();
    return {toWorld.Point(local.min), toWorld.Point({local.min.x, local.max.y}), toWorld.Point(local.max),
            toWorld.Point({local.max.x, local.min.y})};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    const Ref<Canvas> canvas = RootCanvas();
    const Vec2 world = canvas ? canvas->WorldToScreen().Inverse().Point(screenPoint) : screenPoint;
    return Object()->ToWorld().Inverse().Point(world);
}

Rect RectTransform::ScreenRect() const
{
    const Ref<Canvas> canvas = RootCanvas();
    const Affine toScreen = canvas ? canvas->WorldToScreen() : Affine();
    return (toScreen * Object()->ToWorld()).Bounds(LocalRect());
}

Ref<Canvas> RectTransform::RootCanvas() const
{
    Ref<Canvas> outermost;
    for (Ref<SceneObject> above = Object(); above; above = above->Parent()) {
        // Overwritten on the way up, so the last canvas found, the outermost, remains.
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Rect RectTransform::Frame() const
{
    const Ref<SceneObject> parent = Object()->Parent();
    const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return {};
    const Rect outer = parentRect->LocalRect();
    // With y up, the bottom margin `w` raises the lower corner and the top margin `y` lowers the
    // upper one.
    return {outer.min + Vec2(margin.x, margin.w), outer.max - Vec2(margin.z, margin.y)};
}

Rect RectTransform::AnchorBox() const
{
    const Rect frame = Frame();
    // In a frame from 0 to 400, anchors of 0.25 and 0.75 mark a box from 100 to 300.
    return {frame.min + frame.Size() * anchor.min, frame.min + frame.Size() * anchor.max};
}

void RectTransform::Place()
{
    const Rect box = AnchorBox();
    // Done before the early return below, because a change in the parent can move the box while
    // this size stays the same.
    Object()->SetOrigin(box.min + box.Size() * Pivot());

    const Vec2 size = box.Size() + SizeDelta();
    if (placed && size == actualSize && Pivot() == actualPivot) return;
    // Stored before anything below runs: the children read this size through `LocalRect`, and an
    // element's `OnResized` can come back here through `SetNaturalSize`.
    placed = true;
    actualSize = size;
    actualPivot = Pivot();

    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) rect->Place();
    }
    for (const Ref<UIElement>& element : GetComponents<UIElement>()) element->OnResized();
    Layout::Invalidate(Object());
}

} // namespace qs
