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
    return caller && caller->Object()->IsWithin(M::UI()->buttonsAboveButtonBlockerParent->Parent());
}

} // namespace

void ButtonBlocker::Init()
{
    button = FindInChildren<Button>(Include::Inactive);
    button->onClick.Clear();
    button->onClick.Add(this, &ButtonBlocker::Click);
    Hide();
}

void ButtonBlocker::Show(Ref<Button> blockerExceptionButton)
{
    Object()->SetActive(true);
    exceptionButton = blockerExceptionButton;
}

void ButtonBlocker::Show(Ref<ClickCallback> blockerExceptionCallback)
{
    Object()->SetActive(true);
    exceptionClickCallback = blockerExceptionCallback;
}

void ButtonBlocker::Hide()
{
    Object()->SetActive(false);
    exceptionButton = nullptr;
    exceptionClickCallback = nullptr;
}

bool ButtonBlocker::IsExceptionButton(Ref<Button> buttonToTest) const
{
    return exceptionButton && exceptionButton == buttonToTest;
}

bool ButtonBlocker::Blocks(Ref<Component> caller) const
{
    const auto isCaller = [&](Ref<Component> exception) {
        return exception && exception->Object() == caller->Object();
    };
    return IsActiveAndEnabled() && !isCaller(exceptionButton) && !isCaller(exceptionClickCallback) &&
           !IsAboveBlocker(caller);
}

Ref<Button> ButtonBlocker::GetButtonByCaller(Ref<Button> callerButton) const
{
    return IsExceptionButton(callerButton) || IsAboveBlocker(callerButton) ? callerButton : button;
}

Ref<ClickCallback> ButtonBlocker::GetCallbackByCaller(Ref<ClickCallback> callerCallback) const
{
    return callerCallback == exceptionClickCallback || IsAboveBlocker(callerCallback) ? callerCallback : nullptr;
}

void ButtonBlocker::Update()
{
    if (exceptionButton) EventSystem::Current().SetSelected(IsAimingAtButton() ? exceptionButton->Object() : nullptr);
}

// Or the input manager would hand the same release to the exception a second time.
void ButtonBlocker::OnPointerClick(PointerEvent&) { M::IN()->InputServedUI(Object()); }

void ButtonBlocker::Click()
{
    if (IsAimingAtButton()) exceptionButton->onClick.Raise();
    else if (IsAimingAtCallback())
        exceptionClickCallback->Click(ActionButtonEventType::ButtonUp, {Input::PointerPosition(), 0});
}

// The exception is measured when it matters: a finger arrives and presses within one frame, and what a tutorial points
// at may still be sliding into place when the blocker goes up.
bool ButtonBlocker::IsAimingAtButton() const
{
    if (!exceptionButton) return false;
    return M::IN()->IsControllerInUse() || exceptionButton->GetRect()->ContainsScreenPoint(Input::PointerPosition());
}

bool ButtonBlocker::IsAimingAtCallback() const
{
    if (!exceptionClickCallback) return false;
    const Ref<Collider> collider = exceptionClickCallback->GetComponent<Collider>();
    return M::IN()->IsControllerInUse() || (collider && collider->Bounds().Contains(M::IN()->MousePosition()));
}

} // namespace qs
