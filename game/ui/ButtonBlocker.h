#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/Handlers.h"

namespace qs {

class Button;
class ClickCallback;

/// An invisible button over the whole screen. It swallows every click but those on its one exception, a button or a
/// click target in the world, which is how a tutorial holds the player to one control.
class ButtonBlocker : public Component, public PointerHandler {
public:
    void Init();
    /// Without an exception button.
    void Show() { Show(Ref<Button>()); }
    void Show(Ref<Button> blockerExceptionButton);
    void Show(Ref<ClickCallback> blockerExceptionCallback);
    void Hide();

    /// The blocker's own button.
    Ref<Button> GetButton() const { return button; }
    bool IsExceptionButton(Ref<Button> buttonToTest) const;
    /// Whether it is up, and keeps input from the caller's object.
    bool Blocks(Ref<Component> caller) const;
    /// What a press on the caller reaches while the blocker is up: the caller, or the blocker's own button.
    Ref<Button> GetButtonByCaller(Ref<Button> callerButton) const;
    /// The caller, or none when it is blocked.
    Ref<ClickCallback> GetCallbackByCaller(Ref<ClickCallback> callerCallback) const;

private:
    void Update() override;
    void OnPointerClick(PointerEvent& pointer) override;
    void Click();
    bool IsAimingAtButton() const;
    bool IsAimingAtCallback() const;

    Ref<Button> button, exceptionButton;
    Ref<ClickCallback> exceptionClickCallback;
    /// Where the pointer counts as over the exception: on the screen for a button, in the world for a click target.
    Rect buttonBlockerExceptionRect{};
    bool exceptionRectInWorld = false;
    /// At the last frame.
    bool mouseOverExcpetion = false;
};

} // namespace qs
