#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/events/Handlers.h"

namespace qs {

class Scrollbar;

/// Moves a content rectangle behind its viewport by dragging, the wheel and scrollbars, with inertia and a spring at
/// the ends. It runs on real time. It masks its viewport and takes the pointer there without further components.
class ScrollArea : public UIElement, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollArea>& schema);

    Ref<RectTransform> GetContent() const { return content; }
    void SetContent(Ref<RectTransform> value) { content = value; }
    /// Its own rectangle unless another is named.
    Ref<RectTransform> Viewport() const { return viewport ? viewport : GetRect(); }
    void SetAxes(bool scrollsHorizontally, bool scrollsVertically);

    /// Of the content, in its units a second. It glides on and slows down by itself.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = Vec2(0); }
    void SetInertia(bool value) { inertia = value; }
    /// The speed at which the content, left to glide, comes to rest about that far on, in its units.
    float SpeedToGlide(float distance) const;

    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    /// Off: dragging and the wheel do nothing, while the game can still move it.
    void SetTakesPointer(bool value);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;
    void OnDragPrepared(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    void OnWheel(PointerEvent& pointer) override;

    /// With the normalized position, in each frame in which it changed.
    Signal<Vec2> onValueChanged;

private:
    /// The anchored positions that keep the view filled along one axis.
    struct Range {
        float low, high;
        float viewLength, contentLength;

        float Held(float position) const { return std::clamp(position, low, high); }
    };

    bool Scrolls(int axis) const { return axis == horizontalAxis ? horizontal : vertical; }
    Range RangeAlong(int axis) const;
    float Position(int axis) const { return content->AnchoredPosition()[axis]; }
    void SetPosition(int axis, float position);
    /// A screen point in the coordinates that the content moves in.
    Vec2 InContentSpace(Vec2 screenPoint) const;
    void Glide(int axis, float seconds);
    void ShowOn(Ref<Scrollbar> scrollbar, int axis) const;

    Ref<RectTransform> content, viewport;
    bool horizontal = false, vertical = true;
    bool elastic = true;
    bool inertia = true;
    /// The share of its speed that is left after a second of gliding.
    float deceleration = 0.135f;
    /// The distance of one notch of the wheel.
    float wheelStep = 90;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

    Vec2 velocity{0};
    bool takesPointer = true;
    bool dragging = false;
    /// From the pointer to the content's position during a drag.
    Vec2 grip{0};
    Vec2 lastPosition{0};
};

} // namespace qs
