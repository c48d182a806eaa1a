#pragma once

#include "engine/scene/Signal.h"
#include "game/input/navigation/SelectableObject.h"

// The selectable objects that stand for the UI control on their own object.
namespace qs {

class Button;

class SelectableButton : public SelectableObject {
public:
    static void Describe(Schema<SelectableButton>& schema);

    Ref<SceneObject> GetInteractionObject(ActionButtonType) const override { return Object(); }
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) override;
    Ref<Selectable> GetSelectable() const override;
    std::optional<Rect> FrameBounds() const override;
    /// Whether it is the button that a tutorial asks for.
    bool IgnoreButtonBlocker() const;

private:
    bool requireFullVisibility = false;
    std::vector<ActionButtonType> interactionButtons{ActionButtonType::ButtonRight, ActionButtonType::ButtonLeft,
                                                     ActionButtonType::ButtonUp};
};

class SelectableCheckbox : public SelectableObject {
public:
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) override;
    Ref<Selectable> GetSelectable() const override;
};

/// Once grabbed, it takes the directions and moves its slider in steps.
class SelectableSlider : public SelectableObject {
public:
    static void Describe(Schema<SelectableSlider>& schema);

    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) override;
    bool TryHandleDirection(AxisDirection direction) override;
    Ref<Selectable> GetSelectable() const override;
    /// The handle alone while it is grabbed.
    std::optional<Rect> FrameBounds() const override;

    /// Grabbed.
    bool IsActive() const { return isActive; }
    void ChangeValue(AxisDirection direction);

private:
    void OnDisabled() override { isActive = false; }

    bool isActive = false;
    int numberOfSteps = 6;
};

/// For a list with nothing in it to select. Up and down scroll it, and move on once it is at that end.
class SelectableScrollbar : public SelectableObject {
public:
    bool TryHandleDirection(AxisDirection direction) override;
    /// The whole list.
    std::optional<Rect> FrameBounds() const override { return BoundsOf(*Object()->Parent()); }
};

/// Selecting it starts the edit. A controller cannot type, so its confirming press is passed on.
class SelectableInputField : public SelectableObject {
public:
    static void Describe(Schema<SelectableInputField>& schema);

    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType event) override;
    Ref<Selectable> GetSelectable() const override;
    void Deselect() override;

    Signal<> onConfirm;
};

/// Runs a button's handlers, with the report and sound of a click.
void PressButton(Ref<Button> button);

} // namespace qs
