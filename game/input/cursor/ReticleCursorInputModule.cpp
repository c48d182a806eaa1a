/*
 * Feeds the UI's event system from cursor objects: each pass projects a cursor to the screen,
 * casts a ray there, and handles dragging and hovering before the button. Press and Release share
 * the pointer's state, in which `dragged` holds the object that took the press and
 * `eligibleForClick` tells Release that a press came first. A submitted button is reported to
 * InputManager, so that the same click does not reach the level.
 */
#include "game/input/cursor/ReticleCursorInputModule.h"

#include "engine/base/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {
const Registration<ReticleCursorInputModule> registration("ReticleCursorInputModule");
}

void ReticleCursorInputModule::Describe(Schema<ReticleCursorInputModule>& schema)
{
    schema.Field("eventCamera", &ReticleCursorInputModule::eventCamera)
        .Field("cursorObjects", &ReticleCursorInputModule::cursorObjects)
        .Field("submitButtons", &ReticleCursorInputModule::submitButtons)
        .Field("multipleClicksTimeout", &ReticleCursorInputModule::multipleClicksTimeout);
}

void ReticleCursorInputModule::OnFirstFrame()
{
    if (cursorObjects.empty()) {
        Console::Error("Set the game objects in the cursor module.");
        // Without cursors there is nothing to drive, so the whole object goes.
        return Destroy(Object());
    }
    if (!eventCamera) {
        Console::Warning("Event Camera unassigned. The main camera is used.");
        eventCamera = Camera::Main();
    }
}

void ReticleCursorInputModule::Process()
{
    if (!eventCamera) return;
    // Cursors and actions are paired by index and the surplus of either is ignored: one cursor
    // with the four default actions makes one pass.
    for (int i = 0; i < std::min(Count(cursorObjects), Count(submitButtons)); ++i) {
        PointerEvent& pointer = EventSystem::Current().Pointer(i);
        const Vec2 position = eventCamera->WorldToScreen(cursorObjects[i]->Position2D());
        // The exchange stores the new position and returns the old, so a move from x 100 to 112
        // gives a delta of 12.
        pointer.delta = position - std::exchange(pointer.position, position);
        pointer.hit = EventSystem::Raycast(position);
        EventSystem::Drag(pointer);
        EventSystem::Hover(pointer);

        const ButtonState button = Input::Action(submitButtons[i]);
        if (button.held) Press(pointer);
        else if (button.up) Release(pointer);
    }
}

void ReticleCursorInputModule::Press(PointerEvent& pointer) const
{
    const float sinceLastPress = Time::RealNow() - std::exchange(pointer.clickTime, Time::RealNow());
    // With a timeout of 0.5, a press 0.3 seconds after the last raises a count of 1 to 2, and one
    // after 0.6 seconds starts again at 1.
    pointer.clickCount = sinceLastPress > multipleClicksTimeout ? 1 : pointer.clickCount + 1;
    pointer.pressPosition = pointer.position;
    pointer.eligibleForClick = true;
    pointer.pressed = pointer.hit;
    // What the cursor presses is what a pad's submit would press next; a press on nothing leaves nothing chosen.
    EventSystem::Current().SetSelected(pointer.hit);
    // Leaving here keeps `dragged`, so an object pressed earlier still gets its pointer-up on
    // release.
    if (!pointer.hit) return;

    const Ref<SceneObject> taker = EventSystem::Bubble(pointer.hit, &PointerHandler::OnPointerDown, pointer);
    const Ref<SceneObject> formerTaker = std::exchange(pointer.dragged, taker);
    // When a held press slides onto another object, the former taker is told to let go.
    if (formerTaker != taker) EventSystem::Send(formerTaker, &PointerHandler::OnPointerUp, pointer);
    // Lets a slider waive the drag threshold, which the cursor does not cover between two presses.
    pointer.useDragThreshold = true;
    EventSystem::Send(taker, &DragHandler::OnDragPrepared, pointer);
}

void ReticleCursorInputModule::Release(PointerEvent& pointer) const
{
    EventSystem::Send(pointer.dragged, &PointerHandler::OnPointerUp, pointer);
    // A press from before the cursor was shown has been used elsewhere.
    const Ref<SceneObject> submitted =
        pointer.eligibleForClick ? EventSystem::Bubble(pointer.hit, &SelectionHandler::OnSubmit) : nullptr;
    if (const Ref<Root::Button> button = submitted ? submitted->GetComponent<Root::Button>() : nullptr) {
        M::EM()->OnButtonClicked(button);
        // Reported for buttons only; a release that submits anything else is still open to the
        // level.
        M::IN()->InputServedUI(submitted);
    }
    pointer.pressed = pointer.dragged = nullptr;
    pointer.dragging = pointer.eligibleForClick = false;
}

} // namespace qs
