/*
 * Opens and closes a popup together with its dim, its pause, its events and its place in the UI
 * manager's list of open popups. Closing has two stages: Close starts the animation and undoes the
 * side effects, then OnAnimationFinish, called by the animation, clears isOpen and hides the
 * object. The dim is shared by all popups, so each records whether it needs it and the last one to
 * close takes it off.
 */
#include "game/ui/popups/Popup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<Popup> registration("Popup");
}

void Popup::Describe(Schema<Popup>& schema)
{
    using Plain = void (Popup::*)();
    // Close is overloaded, so the cast picks the version without arguments.
    schema.Field("showPopupDim", &Popup::showPopupDim)
        .Field("pauseGame", &Popup::pauseGame)
        .Field("blockGameplayControl", &Popup::blockGameplayControl)
        .Field("playGenericPopupSound", &Popup::playGenericPopupSound)
        .Field("header", &Popup::header)
        .Field("systemMessageText", &Popup::systemMessageText)
        .Field("closeButton", &Popup::closeButton)
        .Operation("Open", &Popup::Open)
        .Operation("Close", static_cast<Plain>(&Popup::Close))
        .Operation("OnAnimationFinish", &Popup::OnAnimationFinish)
        .Operation("OnOpenAnimationFinish", &Popup::OnOpenAnimationFinish)
        .Operation("OnClose", &Popup::OnClose);
}

void Popup::OnFirstFrame()
{
    for (const Ref<Button>& button : closeButton) {
        if (button) button->onClick.Add(this, [this] { Close(); });
    }
}

void Popup::Init()
{
    animator = GetComponent<Animator>();
    isOpen = false;
    // Sent before the object is deactivated, and skipped when it is not active in the scene.
    if (Object()->IsActiveInScene()) Trigger("Reset");
    Object()->SetActive(false);
    if (systemMessageText) systemMessageText->SetText("");
}

void Popup::Open()
{
    // A popup outside the UI manager's slots may be opened without having been initialised.
    if (!animator) animator = GetComponent<Animator>();
    // Clears isOpen and hides the object without any event, so the block below runs and the
    // opening animation starts again even for a popup that was open.
    Close(true);
    if (!isOpen) {
        isOpen = true;
        Object()->SetActive(true);
        Trigger("InState");
    }
    if (showPopupDim) ShowPopupDim();
    M::EM()->OnPopupShow(this);
    if (pauseGame) M::LM()->PauseGame(false);
    M::UI()->RegisterOpenPopup(this);
}

void Popup::Close()
{
    if (isOpen) Trigger("OutState");
    // Putting the removal off keeps the list intact for a caller that closes popups while looping
    // over it. Until it runs, the pending call is what tells StaysOpen that this popup is closing.
    // A second Close does not queue another.
    if (!IsCallPending(&Popup::RemoveFromOpenPopups)) CallAfter(0, &Popup::RemoveFromOpenPopups);
    M::EM()->OnPopupHide(this);
    if (showPopupDim) HidePopupDim();
    if (pauseGame) M::UI()->ResumeGame();
}

void Popup::Close(bool instant)
{
    if (instant) OnAnimationFinish();
    else Close();
}

void Popup::OnAnimationFinish()
{
    isOpen = false;
    Object()->SetActive(false);
}

bool Popup::Escape()
{
    Close();
    return true;
}

void Popup::ShowPopupDim()
{
    dimming = true;
    M::UI()->popupDim->SetActive(true);
}

void Popup::HidePopupDim()
{
    dimming = false;
    // With two dimming popups open, closing one leaves the dim for the other. One that is itself
    // closing no longer counts, even while its animation plays.
    const auto needsDim = [](const Ref<Popup>& other) { return other && other->dimming && other->StaysOpen(); };
    if (std::ranges::none_of(M::UI()->openPopups, needsDim)) M::UI()->popupDim->SetActive(false);
}

void Popup::RemoveFromOpenPopups() { std::erase(M::UI()->openPopups, this); }

bool Popup::StaysOpen() const
{
    const bool listed =
        std::ranges::any_of(M::UI()->openPopups, [this](auto& popup) { return popup && &*popup == this; });
    // The pending call covers the time just after Close; once it has run, the popup is no longer
    // listed, though it may still be visible.
    return listed && Object()->IsActiveInScene() && !IsCallPending(&Popup::RemoveFromOpenPopups);
}

void Popup::Trigger(const std::string& trigger) const
{
    if (animator) animator->SetTrigger(trigger);
}

void Popup::MoveSelectionTo(Ref<SceneObject> control) const
{
    // The map is found even while inactive. Without a map, a control or a slot on the control, the
    // selection stays where it is.
    const Ref<SelectableMap> map = FindInChildren<SelectableMap>(Include::Inactive);
    const Ref<SelectableSlot> slot = control ? control->GetComponent<SelectableSlot>() : nullptr;
    if (map && slot) map->MoveSelection(slot);
}

} // namespace qs
