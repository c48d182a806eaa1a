#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace qs {

/// At most one of the toggles that name it is on.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    /// Off: the player cannot switch off the one that is on, although the game can.
    bool AllowsSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    void SetAllOff();

private:
    bool allowSwitchOff = false;
};

/// A switch that shows its `graphic` while it is on.
class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if it changes anything, after that of the toggle it switches off in its group.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnEnabled() override;
    void OnPointerClick(PointerEvent& pointer) override;
    void OnSubmit() override;

    Signal<bool> onValueChanged;

private:
    void Set(bool value, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowMark(float seconds);

    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
};

} // namespace qs
