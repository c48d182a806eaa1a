#include "game/input/navigation/SelectableObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<SelectableObject> registration("SelectableObject");
}

Rect BoundsOf(const SceneObject& object)
{
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) return rect->WorldRect();
    if (const Ref<Collider> collider = object.GetComponent<Collider>()) return collider->Bounds();
    return Rect::Around(object.Position2D(), Vec2(0));
}

Ref<SceneObject> SelectableObject::GetInteractionObject(ActionButtonType button) const
{
    return button == ActionButtonType::ButtonDown ? nullptr : Object();
}

bool SelectableObject::CheckIfActive() const
{
    // What a pointer could not click is out of a controller's reach too.
    const Ref<Collider> collider = GetComponent<Collider>();
    return Object()->IsActiveInScene() && (!collider || collider->IsEnabled());
}

void SelectableObject::Select()
{
    if (!GetSelectable()) return;
    selecting.Stop();
    selecting = StartRoutine(SelectNextFrame());
}

// By then the UI has done its own selecting for this frame.
Routine SelectableObject::SelectNextFrame()
{
    co_await NextFrame();
    M::DM()->Log(GetSelectable()->Object()->Name() + " selected from script");
    GetSelectable()->Select();
}

// The UI drops its selection when a control is out of use for a moment, and a tutorial borrows it.
void SelectableObject::WhileSelected()
{
    if (!IsSelected() && !selecting.IsRunning() && !M::UI()->buttonBlocker->Blocks(this)) Select();
}

void SelectableObject::Deselect()
{
    if (!GetSelectable()) return;
    selecting.Stop();
    if (IsSelected()) EventSystem::Current().SetSelected(nullptr);
}

bool SelectableObject::IsSelected() const { return EventSystem::Current().Selected() == Object(); }

std::optional<Rect> SelectableObject::FrameBounds() const { return BoundsOf(*Object()); }

} // namespace qs
