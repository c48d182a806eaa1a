/*
 * Chooses what the player sees next, after a level, a cutscene, a menu choice or an escape, and
 * passes the choice to PlayContent, which carries out the switch. Several entry points return at
 * once while isLoadingScene is set, so that they change no shared state such as levelID or the
 * queue under a running switch. The time scale methods each store one setting and let
 * TimeScaleUpdate work out the resulting speed.
 */
#include "game/core/MainManager.h"

#include "engine/base/Console.h"
#include "engine/scene/World.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/packages/Bundles.h"
#include "game/packages/DownloadManager.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

namespace {

void AskBefore(std::function<void()> action, const char* titleKey, const char* messageKey)
{
    M::UI()->confirmationPopup->Open(std::move(action), nullptr, Translate(titleKey), Translate(messageKey),
                                     Translate("ui_yes"), Translate("ui_no"));
}

} // namespace

void MainManager::PlayNextContent()
{
    // Checked before the queue is touched, or an entry would be popped and lost while a switch is
    // running.
    if (isLoadingScene) return;
    ContentType content = ContentType::MainMenu;
    if (!startingContentQueue.empty()) {
        content = startingContentQueue.front();
        startingContentQueue.pop_front();
    }
    // LoadContent finds the level by levelID, so it has to be set before the switch starts.
    if (content == ContentType::GamePlay) SetLevelID(M::PP()->GetCurrentLevel());
    Bundles::Unload(Bundles::Shelf::Splash);
    PlayContent(content, contentType);
}

// Replaces whatever was queued. PlayNextContent takes the intro at once, which leaves the main
// menu for the next call.
void MainManager::PlayNewProfile()
{
    if (isLoadingScene) return;
    startingContentQueue = {ContentType::CutsceneIntro, ContentType::MainMenu};
    PlayNextContent();
}

void MainManager::PlayContentAfterLevel()
{
    // Needs no check of its own for a running switch: PlayContent drops the call then, or keeps it
    // for later while handingOver is set.
    PlayContent(levelID == M::PP()->GetLastLevel() ? ContentType::CutsceneOutro : ContentType::MapMenu, contentType);
}

void MainManager::PlayContentAfterCutscene()
{
    // Cutscenes are told apart by the level ID that LoadContent gave them. The outro, "0_2", leads
    // to the credits, "0_3", and those to the main menu; the source passed along makes PlayContent
    // raise the credits events.
    if (levelID == "0_2") return PlayContent(ContentType::CutsceneCredits, ContentType::CutsceneOutro);
    if (levelID == "0_3") return PlayContent(ContentType::MainMenu, ContentType::CutsceneCredits);
    if (levelID != "0_1") M::DM()->LogWarning("Playing default content after cutscene: " + levelID);
    PlayContent(ContentType::MainMenu, ContentType::CutsceneIntro);
}

void MainManager::PlayLevel(const std::string& level, TimelineType timelineToFinishAfter)
{
    if (isLoadingScene) return;
    // With assets missing, only the download is started: levelID and the running content stay as
    // they are.
    if (!M::DWM()->HasAssetsForLevel(level)) {
        Console::Info("Handling download");
        M::DWM()->HandleDownload();
        return;
    }
    Console::Info("Has required assets");
    M::LM()->timelineTypeToFinishAfter = timelineToFinishAfter;
    PlayContent(ContentType::GamePlay, contentType, level);
}

void MainManager::PlayCurrentLevel() { PlayLevel(M::PP()->GetCurrentLevel(), TimelineType::Summary); }

void MainManager::PlayActiveLevel() { PlayContent(ContentType::GamePlay, contentType); }

// Passes the current content as both target and source. levelID is left alone, so a level starts
// again as itself.
void MainManager::ReplayContent()
{
    if (isLoadingScene) return;
    if (M::GM()) M::GM()->Clear();
    PlayContent(contentType, contentType);
}

void MainManager::ReplayWithReload() { StartRoutine(ReloadAndReplay()); }

Routine MainManager::ReloadAndReplay()
{
    // The replay waits for the sheets, so the switch does not begin while they are still loading.
    co_await LoadMainSheets();
    PlayContent(contentType, contentType);
}

// An open popup takes the escape first. Otherwise each call goes one step back: from the story
// achievements to the collectibles, the map, the main menu and at last the question whether to
// quit.
void MainManager::EscapeContent()
{
    if (isLoadingScene || M::UI()->EscapeOpenPopups()) return;

    switch (contentType) {
    case ContentType::MainMenu:
        AskBefore([] { World::Current().RequestQuit(); }, "escape_main_title", "escape_main_message");
        break;
    case ContentType::GamePlay:
        // contentType is read when the player confirms, not when the question is opened.
        AskBefore(Callback([this] { PlayContent(ContentType::MapMenu, contentType); }), "escape_gameplay_title",
                  "escape_gameplay_message");
        break;
    case ContentType::MapMenu:
    case ContentType::CutsceneIntro:
    case ContentType::CutsceneOutro:
    case ContentType::CutsceneCredits: PlayContent(ContentType::MainMenu, contentType); break;
    case ContentType::Collectibles: PlayContent(ContentType::MapMenu, contentType); break;
    case ContentType::StoryAchievements: PlayContent(ContentType::Collectibles, contentType); break;
    case ContentType::None:
    case ContentType::SplashScreen: break;
    }
}

void MainManager::TimeScaleTutorial(bool on)
{
    tutorialTime = on;
    TimeScaleUpdate();
}

void MainManager::TimeScalePopup(bool on)
{
    popupTime = on;
    TimeScaleUpdate();
}

void MainManager::TimeScaleGameplayPause(bool on)
{
    gameplayPauseTime = on;
    TimeScaleUpdate();
}

void MainManager::TimeScaleDebugSet(float value)
{
    debugTimeScale = value;
    TimeScaleUpdate();
}

// Works on the stored debug scale, not on the speed in force, so it also counts during a pause: 1
// times 2 is kept as 2 and applies once the pause ends.
void MainManager::TimeScaleDebugMultiply(float value) { TimeScaleDebugSet(debugTimeScale * value); }

void MainManager::TimeScaleUpdate()
{
    // One raised flag is enough to stop time. With a debug scale of 2, closing a popup returns to
    // 2 only if neither the tutorial nor the gameplay pause still holds time.
    Time::SetScale(tutorialTime || popupTime || gameplayPauseTime ? 0 : debugTimeScale);
}

// Resets the stored values only. The caller has to follow with TimeScaleUpdate for the speed to
// change, as PlayContent does.
void MainManager::ClearTimeFlags()
{
    tutorialTime = popupTime = gameplayPauseTime = false;
    debugTimeScale = 1;
}

} // namespace qs
