#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"
#include "game/input/ActionButtonEventType.h"
#include "game/input/ControllerTypes.h"

namespace qs {

class Button;
class IRectScroller;
class SelectableSlot;
class SelectableSlotSelector;

/// The slots of one screen, and which of them is selected. It becomes the input manager's current map a frame after it
/// is enabled, and hands back to the one before when it is disabled or closed.
class SelectableMap : public Component {
public:
    using Slot = Ref<SelectableSlot>;

    enum class OnCloseAction { None, CloseParentPopup, PlayContent, PressOnCloseButton };

    /// Which slots are its own. Beyond `Links` they are those that have no nearer map above them, and where a slot
    /// names no neighbour the nearest one in that direction is taken.
    enum class Reach {
        /// Those that the initial slot's neighbours lead to.
        Links,
        /// Those below its object.
        Children,
        /// Those below its parent, for a map whose own object is switched on and off.
        Siblings,
        /// Those of every scene.
        World,
    };

    static void Describe(Schema<SelectableMap>& schema);

    void Init();
    bool IsActive() const { return isActive; }
    void Activate();
    void Deactivate();
    std::vector<Slot> GetSlots() const;

    /// Makes that slot the current one.
    void MoveSelection(Slot slot);
    /// Shows the selection, or hides it from a player who is using the pointer.
    void ShowSelection();
    /// Every frame while it is current: moves the selection off a slot that has gone out of use.
    void KeepSelection();

    void HandleDirection(AxisDirection direction);
    void SelectNeighbourSlot(AxisDirection direction);
    /// Where a push that way leads from that slot, or none.
    Slot FindNeighbour(Slot from, AxisDirection direction) const;
    /// True when the event was used.
    bool HandleButtonEvent(ActionButtonType button, ActionButtonEventType event);
    Ref<SceneObject> GetInteractionObject(ActionButtonType button) const;
    /// Deactivates it, unless its close action fails.
    void CloseMap();
    /// The shoulder buttons' edges, which show and hide a map that responds to them.
    void HandleActvationButtons(bool leftDown, bool leftUp, bool rightDown, bool rightUp);

    Slot initialSlot, currentSlot;
    /// Active only during gameplay, and while the cursor is hidden.
    bool gameplayMap = false;

private:
    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;
    Routine RegisterNextFrame();

    /// Any usable slot, for when the one that should be selected is not.
    Slot FindSubstitute() const;
    void HandleButton(bool respond, bool isDown, bool isUp);
    bool TryCloseAction();
    bool TryCloseParentPopup();
    bool TryPlayTargetContent();
    bool TryPressOnCloseButton();

    Reach reach = Reach::Links;
    bool respondToLeftActivationButton = false, respondToRightActivationButton = false;
    bool stayActiveOnButtonRelease = false;
    /// Its release closes the map.
    ActionButtonType closeButton = ActionButtonType::None;
    OnCloseAction onCloseAction = OnCloseAction::None;
    Ref<Button> onCloseButton;
    ContentType onCloseTargetContentType = ContentType::None;

    bool initialized = false;
    bool isActive = false;
    /// One of its activation buttons has been pressed before.
    bool buttonPressed = false;
    /// The player has moved the selection since the map was activated.
    bool steered = false;
    std::vector<Slot> linkedSlots;
    Ref<IRectScroller> rectScroller;
    Ref<SelectableSlotSelector> slotSelector;
    RoutineHandle registering;
};

} // namespace qs
