#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

/// What sliders and scrollbars share: a handle that the pointer moves along one axis of its parent's rectangle.
class Track : public Selectable, public DragHandler {
public:
    /// The way the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Schema<Track>& schema);

    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    Ref<RectTransform> HandleRect() const { return handleRect; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnDragPrepared(PointerEvent& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(PointerEvent& pointer) override;

    Signal<float> onValueChanged;

protected:
    /// Places the parts to show the value.
    virtual void ShowValue() = 0;
    /// The player put the handle's middle at this share of the way.
    virtual void MoveTo(float share) = 0;
    /// The part whose parent's rectangle, less the part's margin, is the way.
    virtual Ref<RectTransform> LeadingPart() const { return handleRect; }

    int Axis() const;
    /// Anchors a part at a share of the way, and leaves it alone across the track.
    void PutAt(RectTransform& part, float share) const;
    /// Stretches a part over the track's breadth between two shares of the way.
    void Cover(RectTransform& part, float from, float to) const;

private:
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    Anchors Between(float from, float to, Anchors across) const;
    float ShareAt(Vec2 screenPoint) const;

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handleRect;
    /// From the handle's middle to where it was taken hold of, as a share of the way.
    float grip = 0;
};

} // namespace qs
