#include "game/input/cursor/ControllerCursor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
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
    Object()->SetPosition(Object()->Position2D() + axis * speed * Time::RealDelta());
    M::CM()->ClampToBoundaries(Object(), M::CM()->gameplayCamera, 0);
}

void ControllerCursor::SetActive(bool value)
{
    if (standardInputModule) standardInputModule->SetEnabled(!value);
    if (reticleCursorInputModule) reticleCursorInputModule->SetEnabled(value);
    isActive = value;
    Object()->SetActive(value);
}

void ControllerCursor::SetPosition(Ref<SelectableMap> map)
{
    if (!map || !map->currentSlot) return;
    const Ref<SceneObject> frame = map->currentSlot->selectionFrame;
    Object()->SetPosition(frame ? frame->Position2D() : map->currentSlot->Bounds().Center());
}

void ControllerCursor::UnregisterReceiver(Ref<CursorReceiver> receiver)
{
    if (receiver == currentReceiver) currentReceiver = nullptr;
}

Ref<SceneObject> ControllerCursor::GetReceiver()
{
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
    if (distance <= cursor->interactionRange) cursor->RegisterReceiver(this);
    else cursor->UnregisterReceiver(this);
}

} // namespace qs
