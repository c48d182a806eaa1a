/*
 * Passes pointer input from click targets and sliders on to the minigame above them in the
 * hierarchy. Init finds the minigame and hooks the click target, and each press, hold or release
 * then goes through IsInPlay to Forward, which picks the minigame's handler. Slider changes come
 * in separately through OnValueChanged, under the same check.
 */
#include "game/minigames/MinigameElement.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/Minigame.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<MinigameElement> elementRegistration("MinigameElement");
const Registration<MinigameElementButton, MinigameElement> buttonRegistration("MinigameElementButton");
const Registration<MinigameElementSlider, MinigameElement> sliderRegistration("MinigameElementSlider");

using enum ActionButtonEventType;

} // namespace

void MinigameElement::Init() { ListenTo(Object()); }

Vec2 MinigameElement::PointerPosition() const { return clickCallback->eventPosition; }

void MinigameElement::ListenTo(Ref<SceneObject> target)
{
    minigame = FindInParents<Minigame>(Include::Inactive);
    // Init comes before every run, so a target already found is not hooked again; each event would
    // otherwise reach the minigame once per Init.
    if (clickCallback) return;

    if (target) clickCallback = target->GetComponent<ClickCallback>();
    if (!clickCallback) {
        M::DM()->LogError("Minigame element has no click target: " + Path());
        return;
    }
    for (const ActionButtonEventType event : {ButtonDown, ButtonHold, ButtonUp}) {
        clickCallback->AddAction(event, this, [this, event] {
            if (IsInPlay()) Forward(event);
        });
    }
}

bool MinigameElement::IsInPlay() const
{
    // A story popup gets the pointer even from under the pause menu.
    return minigame && minigame->IsRunning() && !M::UI()->IsAnyPausingPopupOpen();
}

void MinigameElementButton::Forward(ActionButtonEventType event)
{
    if (event == ButtonDown) minigame->OnButtonDown(this);
    else if (event == ButtonHold) minigame->OnButtonHold(this);
    else minigame->OnButtonUp(this);
}

void MinigameElementSlider::Describe(Schema<MinigameElementSlider>& schema)
{
    schema.Field("handle", &MinigameElementSlider::handle)
        .Operation("OnValueChanged", &MinigameElementSlider::OnValueChanged);
}

void MinigameElementSlider::Init()
{
    if (!slider) {
        slider = GetComponent<Slider>();
        if (!slider) {
            M::DM()->LogError("Minigame element has no slider: " + Path());
            return;
        }
        // Read only when the slider is first found, before play has moved it.
        startValue = slider->Value();
    }
    // The minigame is not running at this point, so if the scene binds this change to
    // OnValueChanged, nothing is reported.
    slider->SetValue(startValue);
    ListenTo(handle);
}

void MinigameElementSlider::OnValueChanged()
{
    if (!IsInPlay()) return;
    // An end value calls only its own handler: in a range from 0 to 1, 1 gives OnSliderMaxValue, 0
    // gives OnSliderMinValue and 0.4 gives OnSliderValueChanged.
    if (slider->Value() == slider->MaxValue()) minigame->OnSliderMaxValue(this);
    else if (slider->Value() == slider->MinValue()) minigame->OnSliderMinValue(this);
    else minigame->OnSliderValueChanged(this);
}

void MinigameElementSlider::Forward(ActionButtonEventType event)
{
    if (event == ButtonDown) minigame->OnSliderDown(this);
    else if (event == ButtonHold) minigame->OnSliderHold(this);
    else minigame->OnSliderUp(this);
}

} // namespace qs
