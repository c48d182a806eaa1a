/*
 * Keeps one slot of a screen selected and routes controller input to it. Enabling registers the
 * map with the input manager a frame later; activation puts it at the front of the manager's list
 * and picks a first slot. A direction or button then goes to the current slot, and what that does
 * not claim may move the selection or close the map. Between inputs KeepSelection repairs the
 * choice, depending on whether the player has steered yet. Deactivation hides the selection and
 * hands over to the previous map.
 */
#include "game/input/navigation/SelectableMap.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/input/InputManager.h"
#include "game/input/navigation/RectScrollers.h"
#include "game/input/navigation/SelectableControls.h"
#include "game/input/navigation/SlotGeometry.h"
#include "game/input/navigation/SlotSelectors.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"

namespace qs {
namespace {

const Registration<SelectableMap> registration("SelectableMap");

bool IsUsable(const Ref<SelectableSlot>& slot) { return slot && slot->IsActive(); }

} // namespace

void SelectableMap::Describe(Schema<SelectableMap>& schema)
{
    using Self = SelectableMap;
    schema.Field("reach", &Self::reach)
        .Field("initialSlot", &Self::initialSlot)
        .Field("respondToLeftActivationButton", &Self::respondToLeftActivationButton)
        .Field("respondToRightActivationButton", &Self::respondToRightActivationButton)
        .Field("stayActiveOnButtonRelease", &Self::stayActiveOnButtonRelease)
        .Field("gameplayMap", &Self::gameplayMap)
        .Field("closeButton", &Self::closeButton)
        .Field("onCloseAction", &Self::onCloseAction)
        .Field("onCloseButton", &Self::onCloseButton)
        .Field("onCloseTargetContentType", &Self::onCloseTargetContentType);
}

// Runs once, on creation or on the first activation, whichever comes first. The linked slots are
// gathered only here, so links that change later do not alter the list.
void SelectableMap::Init()
{
    if (std::exchange(initialized, true)) return;
    currentSlot = initialSlot;
    if (initialSlot) initialSlot->GetAllExtendedNeighbours(linkedSlots);
    rectScroller = FindInParents<IRectScroller>(Include::Inactive);
    if (rectScroller) rectScroller->Init();
    slotSelector = GetComponent<SelectableSlotSelector>();
    // The selector is used without a null check from here on, so a map that has none is given one.
    if (!slotSelector) slotSelector = Object()->AddComponent<SelectableSlotSelector>();
}

void SelectableMap::OnEnabled()
{
    if (M::IN()) registering = StartRoutine(RegisterNextFrame());
}

Routine SelectableMap::RegisterNextFrame()
{
    co_await NextFrame();
    M::IN()->HandleMapEnable(this);
}

void SelectableMap::OnDisabled()
{
    // Stopped first, so a map switched off within a frame of being switched on does not register
    // afterwards. The manager is told of the disabling even then.
    registering.Stop();
    if (M::IN()) M::IN()->HandleMapDisable(this);
}

std::vector<SelectableMap::Slot> SelectableMap::GetSlots() const
{
    if (reach == Reach::Links) return linkedSlots;
    const Ref<SceneObject> top = reach == Reach::Siblings ? Object()->Parent() : Object();
    std::vector<Slot> slots =
        reach == Reach::World ? FindAll<SelectableSlot>() : top->FindAllInChildren<SelectableSlot>();
    // A slot below another map belongs to that one. A slot with no map above it is kept, so
    // Siblings and World maps can own slots that are not below their object.
    std::erase_if(slots, [this](const Slot& slot) {
        const Ref<SelectableMap> nearest = slot->FindInParents<SelectableMap>();
        return nearest && &*nearest != this;
    });
    return slots;
}

void SelectableMap::Activate()
{
    Init();
    if (std::exchange(isActive, true)) return;
    std::vector<Ref<SelectableMap>>& maps = M::IN()->selectableMaps;
    std::erase(maps, Ref<SelectableMap>(this));
    maps.insert(maps.begin(), this);

    // Until the player makes a move, KeepSelection follows the selector.
    steered = false;
    if (const Slot first = slotSelector->GetSlotFromMap(this)) MoveSelection(first);
}

void SelectableMap::Deactivate()
{
    // The flag goes down before ShowSelection, which reads it to hide the slot. It also ends a
    // repeated call at once.
    if (!std::exchange(isActive, false)) return;
    // First, since the map that takes over may select the same slot, or show the same hints.
    ShowSelection();
    // A map that has already been replaced goes quiet without switching maps again.
    if (!M::IN()->MapIsCurrent(this)) return;
    if (const Ref<SelectableMap> previous = M::IN()->GetPreviousMap()) M::IN()->SetActiveMap(previous);
}

void SelectableMap::ShowSelection()
{
    if (currentSlot) currentSlot->Select(isActive && M::IN()->IsControllerInUse());
}

void SelectableMap::MoveSelection(Slot slot)
{
    if (currentSlot) currentSlot->Select(false);
    currentSlot = slot;
    ShowSelection();
}

void SelectableMap::KeepSelection()
{
    if (!isActive || reach == Reach::Links) return;
    // The slot that the screen should open on may only come into use after an animation.
    Slot wanted = steered ? currentSlot : slotSelector->GetSlotFromMap(this);
    // The wanted slot comes first, then the current one, then a substitute. If the opening slot is
    // still out of use, the current slot holds the selection, which jumps to the opening slot once
    // that is usable, unless the player has steered meanwhile.
    if (!IsUsable(wanted)) wanted = IsUsable(currentSlot) ? currentSlot : FindSubstitute();

    // An unchanged choice is only kept alive, as moving to it every frame would deselect and
    // select its control each time.
    if (wanted && wanted == currentSlot && wanted->SelectedObject()) wanted->SelectedObject()->WhileSelected();
    else MoveSelection(wanted);
}

// After steering, the slot nearest to the lost one is taken, so the selection shifts little.
// Before that, a World map goes by the middle of the camera's view, and others take their first
// usable slot. Null clears the selection.
SelectableMap::Slot SelectableMap::FindSubstitute() const
{
    const std::vector<Slot> slots = GetSlots();
    if (steered && currentSlot) return NearestSlotTo(slots, currentSlot->Bounds().Center());
    if (reach == Reach::World) return NearestSlotTo(slots, M::CM()->gameplayCamera->View().Center());
    const auto first = std::ranges::find_if(slots, IsUsable);
    return first == slots.end() ? nullptr : *first;
}

void SelectableMap::HandleDirection(AxisDirection direction)
{
    if (isActive && currentSlot && !currentSlot->TryHandleDirection(direction)) SelectNeighbourSlot(direction);
}

void SelectableMap::SelectNeighbourSlot(AxisDirection direction)
{
    if (!currentSlot) return;
    // A tutorial holds the selection where it is, and any press goes to the control that it asks for.
    const Ref<SelectableButton> button = currentSlot->GetComponent<SelectableButton>();
    if ((button && button->IgnoreButtonBlocker()) || M::UI()->buttonBlocker->Blocks(currentSlot)) return;

    const Slot neighbour = FindNeighbour(currentSlot, direction);
    if (!neighbour) return;
    // Comes before the fit test, so that a list moving by itself hands over before the neighbour's
    // place is judged.
    if (rectScroller) rectScroller->OnSteered();
    if (rectScroller && !rectScroller->IfObjectFitsRect(neighbour->Object()))
        rectScroller->ScrollToObject(neighbour->Object());
    // Set only when there is a neighbour: a push that leads nowhere leaves the selector in charge.
    steered = true;
    MoveSelection(neighbour);
}

// Links win, including the sideways fallbacks of GetExtendedActiveNeighbour. Position decides only
// when they lead nowhere, and not at all for a Links map.
SelectableMap::Slot SelectableMap::FindNeighbour(Slot from, AxisDirection direction) const
{
    const Slot linked = from->GetExtendedActiveNeighbour(direction);
    if (linked || reach == Reach::Links) return linked;

    // Entries that are scrolled out of view are reached along their list's links.
    std::vector<Slot> inView = GetSlots();
    if (rectScroller)
        std::erase_if(inView, [&](const Slot& slot) { return !rectScroller->IfObjectFitsRect(slot->Object()); });
    return NearestSlotTowards(inView, from->Bounds(), direction);
}

bool SelectableMap::HandleButtonEvent(ActionButtonType button, ActionButtonEventType event)
{
    if (!isActive || !currentSlot) return false;
    if (currentSlot->TryHandleButtonEvent(button, event)) return true;
    // The slot has had its chance to claim the event by now. The release counts as used even if
    // the close action fails and the map stays active.
    if (event != ActionButtonEventType::ButtonUp || button != closeButton) return false;
    CloseMap();
    return true;
}

Ref<SceneObject> SelectableMap::GetInteractionObject(ActionButtonType button) const
{
    return currentSlot ? currentSlot->GetInteractionObject(button) : nullptr;
}

void SelectableMap::CloseMap()
{
    if (TryCloseAction()) Deactivate();
}

// False keeps the map active: there is no popup above it, or the close button is missing, unusable
// or blocked. None and PlayContent report success.
bool SelectableMap::TryCloseAction()
{
    switch (onCloseAction) {
    case OnCloseAction::CloseParentPopup: return TryCloseParentPopup();
    case OnCloseAction::PlayContent: return TryPlayTargetContent();
    case OnCloseAction::PressOnCloseButton: return TryPressOnCloseButton();
    case OnCloseAction::None: break;
    }
    return true;
}

bool SelectableMap::TryCloseParentPopup()
{
    const Ref<Popup> popup = FindInParents<Popup>();
    if (popup) popup->Close();
    return static_cast<bool>(popup);
}

bool SelectableMap::TryPlayTargetContent()
{
    M::MM()->PlayContent(onCloseTargetContentType, M::MM()->GetContentType());
    return true;
}

bool SelectableMap::TryPressOnCloseButton()
{
    if (!onCloseButton || !onCloseButton->IsActiveAndEnabled() || !onCloseButton->IsInteractable()) return false;
    if (M::UI()->buttonBlocker->Blocks(onCloseButton)) return false;
    M::IN()->InputServedUI(Object());
    PressButton(onCloseButton);
    return true;
}

void SelectableMap::HandleActvationButtons(bool leftDown, bool leftUp, bool rightDown, bool rightUp)
{
    HandleButton(respondToLeftActivationButton, leftDown, leftUp);
    HandleButton(respondToRightActivationButton, rightDown, rightUp);
}

// A press toggles the map. With stayActiveOnButtonRelease the first press and release leave it
// shown and the second pair hides it; without it, each release hides the map. If both edges arrive
// together, the release wins.
void SelectableMap::HandleButton(bool respond, bool isDown, bool isUp)
{
    if (!respond) return;
    const bool shown = Object()->IsActiveSelf();
    if (isUp) {
        Object()->SetActive(shown && stayActiveOnButtonRelease);
    } else if (isDown) {
        // Shared by both buttons, so the idle right button does not hide a map that the left one
        // has shown in the same call.
        buttonPressed = true;
        Object()->SetActive(!shown);
    } else if (!buttonPressed) {
        // Until the first press, an idle button keeps the map hidden even if its object starts
        // switched on.
        Object()->SetActive(false);
    }
}

} // namespace qs
