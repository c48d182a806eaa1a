/*
 * Switches a mark on and off and keeps grouped toggles exclusive. The group holds no list: its
 * members are found by searching for toggles that name it. Clicks and submits pass the player's
 * checks, then join the game's calls in `Set`.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {

const Registration<ToggleGroup> groupRegistration("ToggleGroup");
const Registration<Toggle, Selectable> registration("Toggle");

std::vector<Ref<Toggle>> MembersOf(Ref<ToggleGroup> group)
{
    // Inactive toggles count too, so a hidden one cannot stay on beside another.
    std::vector<Ref<Toggle>> members = FindAll<Toggle>(Include::Inactive);
    std::erase_if(members, [&](const Ref<Toggle>& toggle) { return toggle->Group() != group; });
    return members;
}

} // namespace

void ToggleGroup::Describe(Schema<ToggleGroup>& schema)
{
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SetAllOff()
{
    for (const Ref<Toggle>& toggle : MembersOf(this)) toggle->SetOn(false);
}

void Toggle::Describe(Schema<Toggle>& schema)
{
    schema.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::OnEnabled()
{
    Selectable::OnEnabled();
    ShowMark(0);
}

void Toggle::SetOn(bool value) { Set(value, true); }

void Toggle::SetOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(Ref<ToggleGroup> value)
{
    group = value;
    // A toggle that joins while on switches the others off; one that is off changes nothing.
    SwitchOthersOff(true);
}

void Toggle::Set(bool value, bool notify)
{
    if (isOn == value) return;
    // Set before the others are told, so their handlers already see this one on.
    isOn = value;
    SwitchOthersOff(notify);
    ShowMark(Colors().fadeDuration);
    if (notify) onValueChanged.Raise(value);
}

void Toggle::SwitchOthersOff(bool notify)
{
    if (!isOn || !group) return;
    for (const Ref<Toggle>& other : MembersOf(group)) {
        // The other is off by the time it gets to its own `SwitchOthersOff`, which returns at
        // once, so this goes no deeper.
        if (other != this) other->Set(false, notify);
    }
}

void Toggle::ShowMark(float seconds)
{
    if (graphic) graphic->FadeTint(Color().WithAlpha(isOn ? 1 : 0), seconds);
}

// The qualified call skips any override of `OnSubmit` in a subclass.
void Toggle::OnPointerClick(PointerEvent&) { Toggle::OnSubmit(); }

void Toggle::OnSubmit()
{
    const bool mustStayOn = isOn && group && !group->AllowsSwitchOff();
    if (IsUsable() && !mustStayOn) SetOn(!isOn);
}

} // namespace qs
