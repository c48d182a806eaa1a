#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace qs {

class Canvas;

/// Indices into a `Vec2`.
inline constexpr int horizontalAxis = 0, verticalAxis = 1;

/// Two corners in a parent's rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
    /// The pivot of a rectangle that names none.
    Vec2 pivot{0.5f};
    /// False while they are only the default.
    bool given = false;
};

/// Gives an object a rectangle that follows its parent's. The anchors mark a box in the parent's rectangle, less the
/// margin. The size is that box's plus the size delta, and the pivot lies at the matching point of the box plus the
/// anchored position, which is the object's offset. Local coordinates have the pivot at zero and y up.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// The object's rectangle, which is added when it has none.
    static Ref<RectTransform> Of(Ref<SceneObject> object);

    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Makes it cover its parent's rectangle.
    void Stretch();
    Vec2 Pivot() const { return pivot.value_or(anchor.pivot); }
    void SetPivot(Vec2 value);
    /// Left, top, right and bottom.
    void SetMargin(Vec4 value);
    /// The parent's rectangle less the margin, in the parent's coordinates; empty when the parent has none.
    Rect Frame() const;
    Vec2 AnchoredPosition() const { return Object()->Offset(); }
    void SetAnchoredPosition(Vec2 value) { Object()->SetOffset({value, Object()->Offset().z}); }

    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return placed ? actualSize : AnchorBox().Size() + SizeDelta(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the size itself, whatever the anchors are.
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorBox().Size()); }
    void SetLength(int axis, float length);
    void SetWidth(float width) { SetLength(horizontalAxis, width); }
    void SetHeight(float height) { SetLength(verticalAxis, height); }

    /// It was given neither anchors nor a size.
    bool IsUnspecified() const { return !anchor.given && !sizeDelta; }
    /// Whether the length along `axis` is left to the content: it was never given and does not stretch.
    bool HasNaturalLength(int axis) const { return !sizeDelta && anchor.min[axis] == anchor.max[axis]; }
    void SetNaturalSize(Vec2 value);

    Rect LocalRect() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    /// The upright rectangle around it.
    Rect WorldRect() const { return Object()->ToWorld().Bounds(LocalRect()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    // Screen points are pixels from the bottom left, as seen through the camera of the canvas it is on.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }
    /// The outermost canvas it is on, if any.
    Ref<Canvas> RootCanvas() const;

    void OnCreated() override { Place(); }
    void OnParentChanged() override { Place(); }

private:
    Rect AnchorBox() const;
    /// Works out size and origin again, and those of the children if that changed anything.
    void Place();

    Anchors anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> sizeDelta;
    Vec4 margin{0};

    Vec2 naturalSize{100};
    bool placed = false;
    Vec2 actualSize{0}, actualPivot{0};
};

} // namespace qs
