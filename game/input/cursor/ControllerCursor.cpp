/*
 * Moves the controller's cursor through the world, keeps it in view and tracks which receiver it
 * is near. Each CursorReceiver measures its distance in its own Update and registers or
 * unregisters itself, and GetReceiver hands the result to whoever asks for the target. Showing or
 * hiding the cursor also switches between the two UI input modules.
 */
#include "game/input/cursor/ControllerCursor.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/InputModule.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableSlot.h"

namespace qs {
namespace {

const Registration<ControllerCursor> registration("ControllerCursor");
const Registration<CursorReceiver> receiverRegistration("CursorReceiver");

} // namespace

void ControllerCursor::Describe(Schema<ControllerCursor>& schema)
{
    schema.Field("interactionRange", &ControllerCursor::interactionRange)
        .Field("speed", &ControllerCursor::speed)
        .Field("standardInputModule", &ControllerCursor::standardInputModule)
        .Field("reticleCursorInputModule", &ControllerCursor::reticleCursorInputModule);
}

void ControllerCursor::Move(Vec2 axis)
{
    // At a speed of 5, full tilt for a frame of 0.02 seconds moves it by 0.1 units.
    Object()->SetPosition(Object()->Position2D() + axis * speed * Time::RealDelta());
    const Ref<Camera> camera = M::CM()->gameplayCamera;
    M::CM()->ClampToBoundaries(Object(), camera, 0);
    // The tip may reach every edge, but the arrow hangs below and to the right of it, and would vanish there.
    // Keeping the middle of the picture in view leaves at least half of the arrow to be seen.
    if (const Ref<RectTransform> picture = GetComponent<RectTransform>()) {
        const Vec2 middle = picture->WorldRect().Center();
        const Rect view = Rect::Around(camera->Object()->Position2D(), 2.0f * M::CM()->GetCameraBoundaries(camera, 0));
        // The shift is zero while the middle is in view. With the middle 0.4 beyond the right
        // edge, the cursor moves 0.4 to the left.
        Object()->SetPosition(Object()->Position2D() + glm::clamp(middle, view.min, view.max) - middle);
    }
}

void ControllerCursor::SetActive(bool value)
{
    // The modules are switched in opposition, so that mouse and cursor do not both work the UI.
    if (standardInputModule) standardInputModule->SetEnabled(!value);
    if (reticleCursorInputModule) reticleCursorInputModule->SetEnabled(value);
    isActive = value;
    Object()->SetActive(value);
}

void ControllerCursor::SetPosition(Ref<SelectableMap> map)
{
    const Ref<SceneObject> frame = map && map->currentSlot ? map->currentSlot->selectionFrame : nullptr;
    if (frame) Object()->SetPosition(frame->Position2D());
}

void ControllerCursor::UnregisterReceiver(Ref<CursorReceiver> receiver)
{
    // Receivers out of range call this in each Update, so without the comparison a distant one
    // would drop the one that is near.
    if (receiver == currentReceiver) currentReceiver = nullptr;
}

Ref<SceneObject> ControllerCursor::GetReceiver()
{
    // A receiver whose collider is switched off stops updating its registration and would stay
    // current, so it is dropped here.
    if (currentReceiver && !currentReceiver->IsActive()) currentReceiver = nullptr;
    return currentReceiver ? currentReceiver->Object() : nullptr;
}

bool CursorReceiver::IsActive() const { return collider && collider->IsActiveAndEnabled(); }

void CursorReceiver::OnCreated()
{
    if (M::IN()) cursor = M::IN()->controllerCursor;
    collider = GetComponent<BoxCollider>();
}

void CursorReceiver::Update()
{
    if (!cursor || !IsActive()) return;
    const float distance = glm::distance(Object()->Position2D(), cursor->Object()->Position2D());
    // With several in range, the last to update is the current one.
    if (distance <= cursor->interactionRange) cursor->RegisterReceiver(this);
    else cursor->UnregisterReceiver(this);
}

} // namespace qs
