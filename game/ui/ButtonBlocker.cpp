/*
 * Covers the screen with a button and passes clicks on to the exception by hand. `Show` records
 * the exception and its rectangle, `Update` checks each frame whether the pointer is inside, and
 * `Click` uses that result to decide whether the press goes through. Other input code asks
 * `Blocks`, `GetButtonByCaller` and `GetCallbackByCaller` who may react. `Init` has to run first,
 * as it finds the button and hooks up its click.
 */
#include "game/ui/ButtonBlocker.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<ButtonBlocker> registration("ButtonBlocker");

bool IsAboveBlocker(Ref<Component> caller)
{
    // The whole branch around `buttonsAboveButtonBlockerParent` is exempt, because the test starts
    // from its parent.
    return caller && caller->Object()->IsWithin(M::UI()->buttonsAboveButtonBlockerParent->Parent());
}

} // namespace

void ButtonBlocker::Init()
{
    // Inactive children are included, as the blocker spends most of its time hidden.
    button = FindInChildren<Button>(Include::Inactive);
    // Cleared first, so a second `Init` doesn't make one press count twice.
    button->onClick.Clear();
    button->onClick.Add(this, &ButtonBlocker::Click);
    Hide();
}

void ButtonBlocker::Show(Ref<Button> blockerExceptionButton)
{
    Object()->SetActive(true);
    exceptionButton = blockerExceptionButton;
    // Without an exception the rectangle is empty and no button gets clicks through.
    buttonBlockerExceptionRect = blockerExceptionButton ? blockerExceptionButton->GetRect()->ScreenRect() : Rect{};
    exceptionRectInWorld = false;
}

void ButtonBlocker::Show(Ref<ClickCallback> blockerExceptionCallback)
{
    Object()->SetActive(true);
    exceptionClickCallback = blockerExceptionCallback;
    const Ref<Collider> collider =
        blockerExceptionCallback ? blockerExceptionCallback->GetComponent<Collider>() : nullptr;
    // World bounds, unlike the screen rectangle of a button, so `Update` must compare them with
    // the world position of the mouse.
    buttonBlockerExceptionRect = collider ? collider->Bounds() : Rect{};
    exceptionRectInWorld = true;
}

void ButtonBlocker::Hide()
{
    Object()->SetActive(false);
    exceptionButton = nullptr;
    exceptionClickCallback = nullptr;
    buttonBlockerExceptionRect = Rect{};
}

bool ButtonBlocker::IsExceptionButton(Ref<Button> buttonToTest) const
{
    return exceptionButton && exceptionButton == buttonToTest;
}

bool ButtonBlocker::Blocks(Ref<Component> caller) const
{
    const auto isCaller = [&](Ref<Component> exception) {
        // Compares objects, not components, so any component on the exception's object gets
        // through.
        return exception && exception->Object() == caller->Object();
    };
    return IsActiveAndEnabled() && !isCaller(exceptionButton) && !isCaller(exceptionClickCallback) &&
           !IsAboveBlocker(caller);
}

Ref<Button> ButtonBlocker::GetButtonByCaller(Ref<Button> callerButton) const
{
    // A blocked caller is answered with the blocker's own button, whose press ends in `Click`.
    return IsExceptionButton(callerButton) || IsAboveBlocker(callerButton) ? callerButton : button;
}

Ref<ClickCallback> ButtonBlocker::GetCallbackByCaller(Ref<ClickCallback> callerCallback) const
{
    return callerCallback == exceptionClickCallback || IsAboveBlocker(callerCallback) ? callerCallback : nullptr;
}

// The place of the exception is taken when the blocker goes up; whoever moves the exception shows the blocker again.
void ButtonBlocker::Update()
{
    if (!exceptionButton && !exceptionClickCallback) return;
    mouseOverExcpetion =
        buttonBlockerExceptionRect.Contains(exceptionRectInWorld ? M::IN()->MousePosition() : Input::PointerPosition());
    // The selection follows the aim: off the exception button it is cleared every frame, so
    // nothing else stays selected beneath the blocker.
    if (exceptionButton) EventSystem::Current().SetSelected(IsAimingAtButton() ? exceptionButton->Object() : nullptr);
}

// Or the input manager would hand the same release to the exception a second time.
void ButtonBlocker::OnPointerClick(PointerEvent&) { M::IN()->InputServedUI(Object()); }

void ButtonBlocker::Click()
{
    // The blocker lies on top and receives the press itself, so the exception's click has to be
    // raised from here.
    if (IsAimingAtButton()) exceptionButton->onClick.Raise();
    else if (IsAimingAtCallback())
        exceptionClickCallback->Click(ActionButtonEventType::ButtonUp, {Input::PointerPosition(), 0});
}

bool ButtonBlocker::IsAimingAtButton() const
{
    // A controller has no pointer to place, so with one in use the exception always counts as
    // aimed at.
    return exceptionButton && (M::IN()->IsControllerInUse() || mouseOverExcpetion);
}

bool ButtonBlocker::IsAimingAtCallback() const
{
    return exceptionClickCallback && (M::IN()->IsControllerInUse() || mouseOverExcpetion);
}

} // namespace qs
