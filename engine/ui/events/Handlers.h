#pragma once

#include "engine/scene/SceneObject.h"

// What a component implements to hear from the event system. An event goes to the nearest object, from the one that
// was hit upwards, that has an enabled handler of its kind, and there to every such handler.
namespace qs {

/// One pointer and what it is doing. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    /// The front-most graphic's object under the pointer.
    Ref<SceneObject> hit;
    /// Those that took the press, and will take the drag.
    Ref<SceneObject> pressed, dragged;
    /// `hit` and its ancestors, as last told that the pointer entered.
    std::vector<Ref<SceneObject>> hovered;
    bool dragging = false;
    bool eligibleForClick = false;
    /// Off: a drag begins with the press.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Entering and leaving are told to the hit object and to all its ancestors.
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    /// Released where it was pressed, without a drag of something else in between.
    virtual void OnPointerClick(PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A press that may become a drag.
    virtual void OnDragPrepared(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(PointerEvent&) = 0;
};

class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame while its object is the selected one.
    virtual void WhileSelected() {}
    /// Pressed by other means than a pointer's click.
    virtual void OnSubmit() {}
};

} // namespace qs
