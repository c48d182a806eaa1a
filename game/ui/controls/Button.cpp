/*
 * Adds the game's behaviour to the engine's button: skinned parts, a hover sound, a selection
 * frame, a press state and click reports. The pointer handlers let the engine's handler run first
 * and then do their own part. isDown holds from a press until the release, the pointer's leaving
 * or the disabling of the button. Selecting shows the frame; deselecting, creation and disabling
 * hide it. A click is reported first and then claimed for the UI through LockGameplayClick.
 */
#include "game/ui/controls/Button.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/localisation/Translator.h"

namespace qs::Root {

namespace {
const Registration<Button, qs::Button> registration("RootButton");
const Registration<SkinableButton, Button> skinableRegistration("SkinableButton");
} // namespace

// Shared by the IsFullyVisible methods of Button, Checkbox and Slider.
bool IsFullyVisible(const UIElement& control)
{
    return C::IsFullyVisibleFrom(control.GetRect(), M::CM()->gameplayCamera, nullptr);
}

void SkinableButton::Describe(Schema<SkinableButton>& schema) { schema.Field("skinType", &SkinableButton::skinType); }

void Button::Describe(Schema<Button>& schema)
{
    schema.Field("selectionFrame", &Button::selectionFrame)
        .Field("background", &Button::background)
        .Field("shadow", &Button::shadow)
        .Field("frame", &Button::frame)
        .Field("highlight", &Button::highlight)
        .Field("shine", &Button::shine)
        .Field("icon", &Button::icon)
        .Field("text", &Button::text);
}

void Button::UISkin(const ButtonSkin& skin)
{
    // The colour block is taken only if the skin asks for it; otherwise the button keeps the
    // colours it has.
    if (skin.backgroundImageSettings.changeColor) SetColors(skin.backgroundColorBlock);
    skin.selectionFrameSettings.ApplyTo(selectionFrame);
    skin.backgroundImageSettings.ApplyAndShow(background);
    skin.frameSettings.ApplyAndShow(frame);
    skin.shadowSettings.ApplyAndShow(shadow);
    skin.shineSettings.ApplyAndShow(shine);
    skin.highlightSettings.ApplyAndShow(highlight);
    skin.buttonText.ApplyTo(text);
    skin.iconSettings.ApplyAndShow(icon);
}

void Button::Translate()
{
    // A Translator that is already there is kept, so a second call adds nothing.
    if (text && !text->GetComponent<Translator>()) text->Object()->AddComponent<Translator>();
}

void Button::SetVisible(bool visible)
{
    for (const Ref<Graphic>& part :
         std::initializer_list<Ref<Graphic>>{background, shadow, frame, highlight, shine, text}) {
        if (part) part->SetEnabled(visible);
    }
    // A hidden button also gives no hover sound, since PlayHoverSound asks whether it is
    // interactable.
    SetInteractable(visible);
}

// The qualifier is needed: inside the class the bare name finds this method and not the free
// function.
bool Button::IsFullyVisible() const { return Root::IsFullyVisible(*this); }

// Not at the first frame: a button may be selected in the very frame that first shows it.
void Button::OnCreated()
{
    qs::Button::OnCreated();
    ShowSelectionFrame(false);
}

void Button::OnDisabled()
{
    qs::Button::OnDisabled();
    // A button disabled while it is held may get no release, and would still count as pressed when
    // it is enabled again.
    isDown = false;
    ShowSelectionFrame(false);
}

void Button::OnSelect()
{
    PlayHoverSound();
    ShowSelectionFrame(true);
}

void Button::OnDeselect()
{
    qs::Button::OnDeselect();
    ShowSelectionFrame(false);
}

void Button::OnPointerEnter(PointerEvent& pointer)
{
    qs::Button::OnPointerEnter(pointer);
    // A finger comes in only as it presses, and the click sounds for that; a hover sound would double it.
    if (!Input::IsPointerTouch()) PlayHoverSound();
}

void Button::OnPointerExit(PointerEvent& pointer)
{
    qs::Button::OnPointerExit(pointer);
    // Sliding off ends the press. Coming back with the pointer still held does not restore it,
    // since only OnPointerDown sets it.
    isDown = false;
}

void Button::OnPointerDown(PointerEvent& pointer)
{
    qs::Button::OnPointerDown(pointer);
    isDown = true;
}

void Button::OnPointerUp(PointerEvent& pointer)
{
    qs::Button::OnPointerUp(pointer);
    isDown = false;
}

void Button::OnPointerClick(PointerEvent& pointer)
{
    qs::Button::OnPointerClick(pointer);
    if (M::EM()) M::EM()->OnButtonClicked(this);
    LockGameplayClick();
}

// An override can change how a click is claimed, while OnPointerClick goes on reporting it.
void Button::LockGameplayClick()
{
    if (M::IN()) M::IN()->InputServedUI(Object());
}

void Button::PlayHoverSound() const
{
    // An unusable button stays silent, and so does every button until the audio is initialised.
    if (IsInteractable() && M::AM() && M::AM()->Initialized()) {
        M::AM()->OnPlayUISoundDelegate(UISoundMarker::buttonHover, Object());
    }
}

void Button::ShowSelectionFrame(bool shown) const
{
    if (selectionFrame) selectionFrame->Object()->SetActive(shown);
}

} // namespace qs::Root
