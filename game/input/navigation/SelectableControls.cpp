/*
 * Connects a controller's buttons and directions to the UI control on the same object. A true
 * answer claims the input; a false one leaves it to the map, which may then move the selection or
 * close itself. Controls are looked up anew on each call, and the slider's grabbed state is what
 * lasts between calls.
 */
#include "game/input/navigation/SelectableControls.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"

namespace qs {
namespace {

const Registration<SelectableButton, SelectableObject> buttonRegistration("SelectableButton");
const Registration<SelectableCheckbox, SelectableObject> checkboxRegistration("SelectableCheckbox");
const Registration<SelectableSlider, SelectableObject> sliderRegistration("SelectableSlider");
const Registration<SelectableScrollbar, SelectableObject> scrollbarRegistration("SelectableScrollbar");
const Registration<SelectableInputField, SelectableObject> fieldRegistration("SelectableInputField");

/// The share of a list's view by which one push scrolls it.
constexpr float scrollStep = 0.6f;

bool IsUsable(Ref<Selectable> control, bool mustBeFullyVisible)
{
    return control && control->IsActiveAndEnabled() && control->IsInteractable() &&
           (!mustBeFullyVisible || Root::IsFullyVisible(*control));
}

// Only the press confirms. The release stays unclaimed, so a map that closes on this button can
// still act on it.
bool IsConfirmation(ActionButtonType button, ActionButtonEventType event)
{
    return button == ActionButtonType::ButtonRight && event == ActionButtonEventType::ButtonDown;
}

} // namespace

void PressButton(Ref<Button> button)
{
    button->onClick.Raise();
    if (const Ref<Root::Button> own = button.As<Root::Button>()) M::EM()->OnButtonClicked(own);
}

void SelectableButton::Describe(Schema<SelectableButton>& schema)
{
    schema.Field("requireFullVisibility", &SelectableButton::requireFullVisibility)
        .Field("interactionButtons", &SelectableButton::interactionButtons);
}

bool SelectableButton::CheckIfActive() const { return IsUsable(GetSelectable(), requireFullVisibility); }

bool SelectableButton::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event)
{
    // A release is not claimed even for a listed button, since the map closes itself on a release.
    if (event != ActionButtonEventType::ButtonDown || !Contains(interactionButtons, button)) return false;
    const Ref<Button> own = GetComponent<Button>();
    const Ref<ButtonBlocker> blocker = M::UI()->buttonBlocker;
    // While the blocker is up, it chooses the button that this press lands on, which may not be
    // the one on this object.
    PressButton(blocker->IsActiveAndEnabled() ? blocker->GetButtonByCaller(own) : own);
    return true;
}

Ref<Selectable> SelectableButton::GetSelectable() const { return GetComponent<Button>(); }

std::optional<Rect> SelectableButton::FrameBounds() const
{
    const Ref<Root::Button> button = GetComponent<Root::Button>();
    return button && button->selectionFrame ? std::nullopt : SelectableObject::FrameBounds();
}

bool SelectableButton::IgnoreButtonBlocker() const
{
    const Ref<ButtonBlocker> blocker = M::UI()->buttonBlocker;
    return blocker->IsActiveAndEnabled() && blocker->IsExceptionButton(GetComponent<Button>());
}

bool SelectableCheckbox::CheckIfActive() const { return IsUsable(GetSelectable(), true); }

bool SelectableCheckbox::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event)
{
    if (!IsConfirmation(button, event)) return false;
    // As a click does, so that one of a group stays on.
    GetComponent<Toggle>()->OnSubmit();
    return true;
}

Ref<Selectable> SelectableCheckbox::GetSelectable() const { return GetComponent<Toggle>(); }

void SelectableSlider::Describe(Schema<SelectableSlider>& schema)
{
    schema.Field("numberOfSteps", &SelectableSlider::numberOfSteps);
}

bool SelectableSlider::CheckIfActive() const { return IsUsable(GetSelectable(), true); }

bool SelectableSlider::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event)
{
    // The exchange lets go and tells whether the slider was grabbed, so an ungrabbed one leaves
    // this button to the map. Press and release are treated alike.
    if (button == ActionButtonType::ButtonDown) return std::exchange(isActive, false);
    if (!IsConfirmation(button, event)) return false;
    isActive = !isActive;
    return true;
}

bool SelectableSlider::TryHandleDirection(AxisDirection direction)
{
    // While grabbed it also claims pushes across its axis, which change nothing, so the selection
    // cannot slip away in mid-adjustment.
    if (isActive) ChangeValue(direction);
    return isActive;
}

Ref<Selectable> SelectableSlider::GetSelectable() const { return GetComponent<Slider>(); }

std::optional<Rect> SelectableSlider::FrameBounds() const
{
    const Ref<RectTransform> handle = isActive ? GetComponent<Slider>()->HandleRect() : nullptr;
    return handle ? handle->WorldRect() : SelectableObject::FrameBounds();
}

void SelectableSlider::ChangeValue(AxisDirection direction)
{
    const Ref<Slider> slider = GetComponent<Slider>();
    if (!slider) return;
    const Track::Direction way = slider->GetDirection();
    const bool horizontal = way == Track::Direction::LeftToRight || way == Track::Direction::RightToLeft;
    // Only the part of the push along the slider's axis counts. With 6 steps a full push adds 1/6,
    // about 0.167, and one straight across adds 0. The number of steps must not be zero.
    const float step = DirectionToNormalizedAxis(direction)[horizontal ? horizontalAxis : verticalAxis];
    slider->SetValue(slider->Value() + step / static_cast<float>(numberOfSteps));
}

bool SelectableScrollbar::TryHandleDirection(AxisDirection direction)
{
    const Ref<Scrollbar> bar = GetComponent<Scrollbar>();
    // At a size of 1 the whole list fits, and the division below would be by zero.
    if (!bar || bar->Size() >= 1) return false;
    // The value runs from 0 to 1 over what lies outside the view, so one view is size / (1 - size)
    // of it. With a size of 0.25 that is 0.333, and a push moves the value by 0.6 * 0.333 = 0.2,
    // which is 0.15 of the list or 0.6 of the view.
    const float before = bar->Value(), oneView = bar->Size() / (1 - bar->Size());
    bar->SetValue(before + DirectionToNormalizedAxis(direction).y * scrollStep * oneView);
    // The list hands its position back with rounding errors.
    constexpr float leastMove = 0.001f;
    // False for a bar that did not move, at its end or on a sideways push, so the map looks for a
    // neighbour instead.
    return std::abs(bar->Value() - before) > leastMove;
}

void SelectableInputField::Describe(Schema<SelectableInputField>& schema)
{
    schema.Field("onConfirm", &SelectableInputField::onConfirm);
}

bool SelectableInputField::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event)
{
    if (!IsConfirmation(button, event)) return false;
    onConfirm.Raise();
    return true;
}

Ref<Selectable> SelectableInputField::GetSelectable() const { return GetComponent<InputField>(); }

// The map deselects its slot when the pointer takes over, and the base version would then clear
// the UI's selection under the player who is typing.
void SelectableInputField::Deselect()
{
    // Reaching for the mouse does not end the typing.
    if (M::IN()->IsControllerInUse()) SelectableObject::Deselect();
}

} // namespace qs
