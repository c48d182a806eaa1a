#pragma once

#include "engine/scene/Component.h"
#include "game/input/ActionButtonEventType.h"
#include "game/input/ControllerTypes.h"

namespace qs {

class Selectable;

/// What answers for a slot: whether it can be used, and what buttons and directions do to it. This plain kind has the
/// input manager click its own object.
class SelectableObject : public Component {
public:
    /// What a press of that button is dispatched to, or none.
    virtual Ref<SceneObject> GetInteractionObject(ActionButtonType button) const;
    virtual bool CheckIfActive() const;
    // True when it takes the input for itself.
    virtual bool TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }
    virtual bool TryHandleDirection(AxisDirection) { return false; }

    /// The UI control that it stands for, if any.
    virtual Ref<Selectable> GetSelectable() const { return nullptr; }
    virtual void Select();
    /// In every frame that its slot is shown as selected.
    virtual void WhileSelected();
    virtual void Deselect();
    /// Whether it is the UI's selection.
    bool IsSelected() const;
    /// What the shared selection frame goes round, in the world; none when it shows its selection itself.
    virtual std::optional<Rect> FrameBounds() const;

private:
    Routine SelectNextFrame();

    RoutineHandle selecting;
};

/// In the world: the object's rectangle, or else its collider's, or else the point where it stands.
Rect BoundsOf(const SceneObject& object);

} // namespace qs
