/*
 * Turns the frame's pointer state into enter, exit, press, drag, click and wheel events for scene
 * objects, and tracks the selection. Each input phase goes to the module enabled last, or straight
 * to mouse and touch if there is none. What a press begins is kept in the pointer's lasting
 * record, so that later frames can carry it on and `Release` can end it.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/InputModule.h"

#include <utility>

namespace qs {

namespace {
// From one press to the next, in real time.
constexpr float doubleClickSeconds = 0.3f;
}

EventSystem::EventSystem()
{
    // Services run in the order they were made, and the frame's input has to be latched before it is used here.
    Input::PointerPosition();
}

void EventSystem::SetSelected(Ref<SceneObject> object)
{
    if (object == selected) return;
    // The new selection is stored before the old one hears of it, so `Selected` is already right
    // inside `OnDeselect`.
    Send(std::exchange(selected, object), &SelectionHandler::OnDeselect);
    // A handler may have chosen something else in the meantime.
    if (selected == object) Send(object, &SelectionHandler::OnSelect);
}

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) { return Canvas::RaycastAll(screenPoint); }

PointerEvent& EventSystem::Pointer(int pointerId)
{
    // Map entries stay where they are when others are added, so the reference remains good.
    PointerEvent& pointer = pointers[pointerId];
    pointer.pointerId = pointerId;
    return pointer;
}

float EventSystem::DragThreshold()
{
    // A finger wobbles over more pixels on a denser screen.
    constexpr float leastPixels = 10, shareOfHeight = 0.015f;
    // A screen 1080 pixels high gives 16.2; one 600 high would give 9 and gets 10.
    return std::max(leastPixels, static_cast<float>(Screen::Size().y) * shareOfHeight);
}

void EventSystem::Run(Phase phase)
{
    if (phase != Phase::Input) return;
    const Ref<InputModule> module = modules.empty() ? nullptr : modules.back();
    // A change of module ends presses, drags and hovers before the new one starts.
    if (std::exchange(moduleInUse, module) != module) DropPointers();

    Send(selected, &SelectionHandler::WhileSelected);
    if (module) Guarded(module.Get(), [&] { module->Process(); });
    else ProcessMouseAndTouch();
}

void EventSystem::ProcessMouseAndTouch()
{
    PointerEvent& pointer = Pointer(systemPointer);
    const ButtonState button = Input::Pointer();
    // Needs last frame's position, so it comes before that is overwritten.
    pointer.delta = Input::PointerPosition() - pointer.position;
    pointer.position = Input::PointerPosition();
    pointer.wheel = Input::Wheel();
    pointer.hit = Input::IsPointerPresent() ? Raycast(pointer.position) : nullptr;

    // Hovering goes first, so an object hears of the pointer entering before it is pressed. Press
    // and release are tested separately, because a quick tap can bring both in one frame.
    Hover(pointer);
    if (button.down) Press(pointer);
    else if (pointer.delta != Vec2(0)) Drag(pointer);
    if (button.up) Release(pointer);
    if (pointer.wheel != Vec2(0)) Bubble(pointer.hit, &WheelHandler::OnWheel, pointer);
}

void EventSystem::Hover(PointerEvent& pointer)
{
    // The front of the list is the object last hit, so comparing it is enough to see that nothing
    // changed.
    if (pointer.hovered.empty() ? !pointer.hit : pointer.hovered.front() == pointer.hit) return;
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> object = pointer.hit; object; object = object->Parent()) now.push_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);

    // Ancestors common to both lists hear nothing. Moving between two buttons of one panel sends
    // an exit to the first and an enter to the second, but none to the panel.
    for (const Ref<SceneObject>& object : before) {
        if (!Contains(now, object)) Send(object, &PointerHandler::OnPointerExit, pointer);
    }
    for (const Ref<SceneObject>& object : now) {
        if (!Contains(before, object)) Send(object, &PointerHandler::OnPointerEnter, pointer);
    }
}

void EventSystem::Press(PointerEvent& pointer)
{
    // A press on the selected object, or on a child without a selection handler of its own, keeps
    // the selection; any other press clears it.
    if (Receiver<SelectionHandler>(pointer.hit) != selected) SetSelected(nullptr);

    // Compares with the previous press, so it must run before the time and position are replaced.
    // A third quick press on the spot counts 3.
    const bool repeated = Time::RealNow() - pointer.clickTime < doubleClickSeconds &&
                          glm::distance(pointer.position, pointer.pressPosition) < DragThreshold();
    pointer.clickCount = repeated ? pointer.clickCount + 1 : 1;
    pointer.clickTime = Time::RealNow();
    pointer.pressPosition = pointer.position;
    pointer.delta = Vec2(0);
    pointer.eligibleForClick = true;
    pointer.useDragThreshold = true;
    pointer.dragging = false;
    pointer.pressed = Bubble(pointer.hit, &PointerHandler::OnPointerDown, pointer);
    // Comes after the threshold is reset, since `OnDragPrepared` may switch it off for this press.
    pointer.dragged = Bubble(pointer.hit, &DragHandler::OnDragPrepared, pointer);
}

void EventSystem::Drag(PointerEvent& pointer)
{
    if (!pointer.dragged) return;
    if (!pointer.dragging) {
        if (pointer.useDragThreshold && glm::distance(pointer.position, pointer.pressPosition) < DragThreshold())
            return;
        pointer.dragging = true;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    // A button inside a scrolling list loses its press once the list is dragged, and gets no
    // click. An object that takes both keeps its press and can still be clicked.
    if (pointer.pressed != pointer.dragged) {
        pointer.eligibleForClick = false;
        Send(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer);
}

void EventSystem::Release(PointerEvent& pointer)
{
    Send(pointer.pressed, &PointerHandler::OnPointerUp, pointer);
    // The click needs the release to reach the same receiver as the press; the hit objects
    // themselves may differ.
    if (pointer.eligibleForClick && Receiver<PointerHandler>(pointer.hit) == pointer.pressed) {
        Send(pointer.pressed, &PointerHandler::OnPointerClick, pointer);
    }
    if (pointer.dragging) Send(pointer.dragged, &DragHandler::OnEndDrag, pointer);
    pointer.pressed = pointer.dragged = nullptr;
    pointer.dragging = pointer.eligibleForClick = false;
}

/// The module that was in use will not finish what it began.
void EventSystem::DropPointers()
{
    for (auto& [id, pointer] : pointers) {
        // With no hit and no click allowed, `Release` sends just the up and end-drag events still
        // owed, and `Hover` sends the exits.
        pointer.hit = nullptr;
        pointer.eligibleForClick = false;
        Release(pointer);
        Hover(pointer);
    }
}

} // namespace qs
