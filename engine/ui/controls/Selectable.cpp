/*
 * Keeps the flags that pointer and selection events set, and shows the resulting state on a target
 * graphic as a tint or a picture. The event handlers go through SetFlag, which calls ShowState;
 * that asks GetState which flag wins. Subclasses extend the handlers and call these versions, so
 * the flags stay right.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace qs {

namespace {
const Registration<Selectable, UIElement> registration("Selectable");
}

void StateColors::Describe(Schema<StateColors>& schema)
{
    schema.Field("normal", &StateColors::normal)
        .Field("highlighted", &StateColors::highlighted)
        .Field("pressed", &StateColors::pressed)
        .Field("selected", &StateColors::selected)
        .Field("disabled", &StateColors::disabled)
        .Field("multiplier", &StateColors::multiplier)
        .Field("fadeDuration", &StateColors::fadeDuration);
}

void StatePictures::Describe(Schema<StatePictures>& schema)
{
    schema.Field("highlighted", &StatePictures::highlighted)
        .Field("pressed", &StatePictures::pressed)
        .Field("selected", &StatePictures::selected)
        .Field("disabled", &StatePictures::disabled);
}

void Selectable::Describe(Schema<Selectable>& schema)
{
    schema.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("pictures", &Selectable::pictures)
        .Operation("SetInteractable", &Selectable::SetInteractable)
        .Operation("Select", &Selectable::Select);
}

// Even a graphic that is already named goes through the setter, which makes it a raycast target
// and shows the first state.
void Selectable::OnCreated() { SetTargetGraphic(targetGraphic ? targetGraphic : FindInChildren<Graphic>()); }

void Selectable::OnDisabled()
{
    hovered = pressed = false;
    // A control that returns later is not still selected, and can be selected anew.
    if (EventSystem::Current().Selected() == Object()) {
        EventSystem::Current().SetSelected(nullptr);
        // Called directly, so that `selected` is cleared and a subclass ends what it began on
        // selection, without depending on the event system to tell an object that is being
        // disabled.
        OnDeselect();
    }
    ShowState(true);
}

void Selectable::SetTargetGraphic(Ref<Graphic> value)
{
    targetGraphic = value;
    if (targetGraphic) targetGraphic->SetRaycastTarget(true);
    ShowState(true);
}

void Selectable::SetColors(const StateColors& value)
{
    colors = value;
    ShowState(true);
}

void Selectable::SetInteractable(bool value)
{
    if (interactable == value) return;
    // The flag changes before the selection is given up, so whatever is redrawn on deselection
    // already shows the disabled state.
    SetFlag(interactable, value);
    if (!value && EventSystem::Current().Selected() == Object()) EventSystem::Current().SetSelected(nullptr);
}

bool Selectable::IsInteractable() const
{
    if (!interactable) return false;
    // Starts at the control's own object and goes up to the root. One enabled group that is not
    // interactable is enough to block the control, and a nearer group cannot lift that.
    for (Ref<SceneObject> above = Object(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Selectable::Select()
{
    if (IsActiveAndEnabled()) EventSystem::Current().SetSelected(Object());
}

Selectable::State Selectable::GetState() const
{
    // The order is the ranking: a control that is both selected and hovered shows as selected, and
    // while held down as pressed.
    if (!IsInteractable()) return State::Disabled;
    if (pressed) return State::Pressed;
    if (selected) return State::Selected;
    return hovered ? State::Highlighted : State::Normal;
}

void Selectable::ShowState(bool instantly)
{
    if (!targetGraphic) return;
    // The state serves as an index, so both arrays below must list their entries in the order of
    // State.
    const auto state = static_cast<std::size_t>(GetState());
    if (transition == Transition::Color) {
        const std::array tints{colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
        const float gain = colors.multiplier;
        targetGraphic->FadeTint(tints[state] * Color{gain, gain, gain}, instantly ? 0 : colors.fadeDuration);
    } else if (const Ref<Image> image = targetGraphic.As<Image>(); image && transition == Transition::Picture) {
        // Normal has an empty entry, which replaces the override that the previous state left.
        const std::array shown{Asset<Picture>(), pictures.highlighted, pictures.pressed, pictures.selected,
                               pictures.disabled};
        image->SetOverridePicture(shown[state]);
    }
}

void Selectable::SetFlag(bool& flag, bool value)
{
    flag = value;
    ShowState();
}

// These flags are kept up even while the control is not interactable. Disabled outranks them in
// GetState, so when SetInteractable turns the control on again, a pointer still over it shows as
// highlighted.
void Selectable::OnPointerEnter(PointerEvent&) { SetFlag(hovered, true); }
void Selectable::OnPointerExit(PointerEvent&) { SetFlag(hovered, false); }
void Selectable::OnPointerDown(PointerEvent&) { SetFlag(pressed, true); }
void Selectable::OnPointerUp(PointerEvent&) { SetFlag(pressed, false); }
void Selectable::OnSelect() { SetFlag(selected, true); }
void Selectable::OnDeselect() { SetFlag(selected, false); }

} // namespace qs
