#include "game/minigames/MinigamePopup.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/minigames/MinigameManager.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<MinigamePopup, Minigame> registration("MinigamePopup");

// A controller's cursor clicks with "Action Down": without it a player with a pad could never end a close-up.
bool IsClickReleased() { return Input::Pointer().up || (M::IN()->IfCursorActive() && Input::Action("Action Down").up); }

} // namespace

void MinigamePopup::Describe(Schema<MinigamePopup>& schema)
{
    schema.Field("popupType", &MinigamePopup::popupType)
        .Field("closable", &MinigamePopup::closable)
        .Field("showFrame", &MinigamePopup::showFrame)
        .Field("closeOnClick", &MinigamePopup::closeOnClick)
        .Field("textLabel", &MinigamePopup::textLabel);
}

void MinigamePopup::OnInit(const Names& actors, const std::string& animationName, const std::string& rowText)
{
    Minigame::OnInit(actors, animationName, rowText);
    if (const Ref<StoryPopup> popup = ChosenPopup()) {
        for (const Ref<Button>& button : popup->closeButton) {
            button->onClick.AddOnce(this, &MinigamePopup::OnCloseMiniGameByX);
        }
    }
}

void MinigamePopup::OnMinigameStart()
{
    if (textLabel) textLabel->SetText(text);
    Minigame::OnMinigameStart();
    if (ChosenPopup()) {
        OpenPopup();
    } else {
        M::DM()->LogError("Could not find chosen popup for minigame: " + Name());
        OnMinigameFinish();
    }
}

void MinigamePopup::OpenPopup()
{
    const Ref<StoryPopup> popup = ChosenPopup();
    for (const Ref<Button>& button : popup->closeButton) button->Object()->SetActive(closable);
    for (const Ref<SceneObject>& part : popup->frameObjects) part->SetActive(showFrame);
    popup->Open(Callback([this] { OnButtonUp(nullptr); }));
}

void MinigamePopup::Update()
{
    // All are active while their level loads, when a click is not meant for them; one shown before its start is
    // registered by then.
    const Ref<MinigameManager> registry = M::MGM();
    if (!IsRunning() && !(registry && registry->IsRegistered(*this))) return;
    // A click on a pausing popup over it, the pause menu or a question, is that popup's.
    if (M::UI()->IsAnyPausingPopupOpen()) return;
    if (closeOnClick && IsClickReleased()) {
        M::IN()->InputServedUI(Object());
        OnMinigameFinish();
    } else if (IsRunning() && !closeOnClick && !ChosenPopup()->isOpen) {
        // Escape closes any popup. A close-up waits, out of sight, for the click that ends it; a puzzle would be out of
        // sight and out of reach, and the story could not go on, so it gets its popup back.
        OpenPopup();
    }
}

void MinigamePopup::OnStopped()
{
    const Ref<StoryPopup> popup = ChosenPopup();
    if (!popup) return;
    for (const Ref<Button>& button : popup->closeButton) button->onClick.RemoveAll(this);
    popup->CloseWithoutCallback();
}

Ref<StoryPopup> MinigamePopup::ChosenPopup() const
{
    const Ref<UIManager> ui = M::UI();
    if (!ui) return {};
    switch (popupType) {
    case StoryPopup::PopupType::Popup500x500: return ui->storyPopup500x500;
    case StoryPopup::PopupType::Popup1000x750: return ui->storyPopup1000x750;
    case StoryPopup::PopupType::Popup1500x1000: return ui->storyPopup1500x1000;
    }
    return {};
}

} // namespace qs
