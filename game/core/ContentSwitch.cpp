/*
 * Switches the game from one content to another. PlayContent closes what is open and starts the
 * LoadGame routine, which fades out, takes the old content down, loads the new one behind the
 * loading menu and lifts the curtain. isLoadingScene stays set from the first step to the last and
 * keeps a second switch from starting. What to load is read from contentType and levelID, while
 * sceneList records the loaded scenes for the next take-down.
 */
#include "game/core/MainManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/audio/ThemeManager.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/packages/Bundles.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

constexpr float fadeTime = 0.5f;

/// Empty for a content that is no cutscene.
std::string CutsceneLevel(ContentType content)
{
    switch (content) {
    case ContentType::CutsceneIntro: return "0_1";
    case ContentType::CutsceneOutro: return "0_2";
    case ContentType::CutsceneCredits: return "0_3";
    default: return {};
    }
}

/// Empty for a content that is no menu.
std::string MenuScene(ContentType content)
{
    switch (content) {
    case ContentType::SplashScreen:
    case ContentType::MainMenu:
    case ContentType::MapMenu: return C::MainSceneName;
    case ContentType::Collectibles: return "collectibles";
    case ContentType::StoryAchievements: return "story_achievements";
    default: return {};
    }
}

// Awaits the operations in turn and skips those already done, so it ends when the last is done,
// and at once for an empty list. The list is taken by value so that it lives as long as the
// routine.
Routine WaitForAll(std::vector<std::shared_ptr<Operation>> operations)
{
    for (const std::shared_ptr<Operation>& operation : operations) {
        if (!operation->done) co_await operation;
    }
}

} // namespace

void MainManager::PlayContent(ContentType content, ContentType sourceContent, bool useFade)
{
    if (isLoadingScene) {
        // A level with nothing to play is over before its load is, and would otherwise never be left.
        if (handingOver) AfterSwitch([=, this] { PlayContent(content, sourceContent, useFade); });
        return;
    }

    // Set before the clean-up below, so that a call back into PlayContent from there cannot start
    // a second switch.
    isLoadingScene = true;
    contentType = content;
    // Guarded because isLoadingScene is already set: a fault that got out would skip StartRoutine,
    // and nothing would clear the flag again.
    Guarded(this, [] {
        if (M::LM()) M::LM()->ForceTimelineFinish();
        M::UI()->CloseOpenPopups();
        // The script that locked the curtain is not going to lift it any more.
        M::UI()->UnlockCurtain();
    });
    // A pause left over from the old content would otherwise freeze the new one. The first call
    // resets the values, the second applies them.
    ClearTimeFlags();
    TimeScaleUpdate();
    M::PP()->Save();

    // The flag tells credits that follow the outro from credits opened elsewhere.
    if (content == ContentType::CutsceneCredits) M::EM()->OnCreditsStarted(sourceContent == ContentType::CutsceneOutro);
    if (sourceContent == ContentType::CutsceneCredits) M::EM()->OnCreditsFinished();
    StartRoutine(LoadGame(sourceContent, useFade));
}

void MainManager::PlayContent(ContentType content, ContentType sourceContent, const std::string& level)
{
    // Repeated here so that levelID does not change while LoadContent may still read it. A call
    // during a switch is dropped, not postponed.
    if (isLoadingScene) return;
    SetLevelID(level);
    PlayContent(content, sourceContent);
}

// Without this overload a string literal would pick the one with useFade, since C++ prefers the
// conversion from pointer to bool over the one to std::string.
void MainManager::PlayContent(ContentType content, ContentType sourceContent, const char* level)
{
    PlayContent(content, sourceContent, std::string(level));
}

// Takes the content by its enum value, for example 3 for GamePlay.
void MainManager::PlayContent(int content, ContentType sourceContent)
{
    PlayContent(static_cast<ContentType>(content), sourceContent);
}

// Runs the call at once if no switch is running. Otherwise only the first call is kept, and later
// ones are dropped until it has been taken out.
void MainManager::AfterSwitch(std::function<void()> call)
{
    if (!isLoadingScene) call();
    else if (!afterSwitch) afterSwitch = std::move(call);
}

Routine MainManager::LoadGame(ContentType sourceContent, bool useFade)
{
    sourceContentType = sourceContent;
    if (useFade) {
        M::UI()->FadeOut(fadeTime);
        // Waits in real time for as long as the fade lasts, so that the old content is out of
        // sight before it is taken down.
        co_await RealSeconds(fadeTime);
    }
    co_await TakeDownContent();

    // The curtain gives way to the loading menu, and comes back to cover the new content's first frame.
    if (useFade) M::UI()->FadeIn(0);
    loading = true;
    co_await LoadContent();
    if (useFade) M::UI()->FadeOut(0);
    loading = false;

    // A level's own script lifts the curtain.
    if (useFade && contentType != ContentType::GamePlay) M::UI()->FadeIn(fadeTime);
    // Cleared before the postponed call runs, or PlayContent would turn that call away again. The
    // exchange empties afterSwitch first, so the call may itself leave a new one there.
    isLoadingScene = false;
    if (afterSwitch) std::exchange(afterSwitch, {})();
}

Routine MainManager::TakeDownContent()
{
    // A fault in clearing up must not leave the player behind the curtain for good.
    Guarded(this, [] { M::LM()->Clear(true); });
    // Unloading and loading this scene again gets rid of what the old content had spawned into it.
    co_await UnloadSpawnedObjectsScene();
    co_await LoadSpawnedObjectsScene();
    co_await WaitForAll(UnloadCurrentScenes());

    const Ref<UIManager> ui = M::UI();
    ui->Clear();
    M::IN()->Clear();
    ui->HideMenus();
    ui->OnLoadGameContent();
    ui->loadingMenu->Enable();

    // The themes go before the Content shelf, which LoadSceneWithoutBar fills, and unused
    // resources are released last, once both are gone.
    DestroyObjectsFromList(spawnedThemes);
    Bundles::Unload(Bundles::Shelf::Content);
    ReleaseUnusedResources();
}

Routine MainManager::LoadContent()
{
    const std::string cutscene = CutsceneLevel(contentType);
    if (!cutscene.empty()) {
        // A cutscene is loaded as a level, so its ID replaces the current one. It is also stored
        // as the place to continue from, which a menu clears again below.
        SetLevelID(cutscene);
        Preferences::SetText(C::CONTINUE_SCENE_NAME_KEY, cutscene);
    }

    if (!cutscene.empty() || contentType == ContentType::GamePlay) {
        if (const LevelSheetData* row = levelSheet->rows.Find(levelID)) {
            co_await LoadLocation(*row);
            co_return;
        }
        M::DM()->LogWarning("Level " + levelID + " not declaired");
        // Changing contentType, not just the scene, matters: LoadGame reads it afterwards and
        // lifts the curtain itself for a menu, but not for a level.
        contentType = ContentType::MainMenu;
    }

    const std::string scene = MenuScene(contentType);
    if (scene.empty()) {
        M::DM()->Log("content type to load not set");
        co_return;
    }
    Preferences::SetText(C::CONTINUE_SCENE_NAME_KEY, "");
    co_await LoadSceneWithoutBar(scene);
}

// The bundle is requested before the scene that comes from it. Theme and event wait for the scene,
// so listeners to the event find it loaded. The name is taken by value because the routine may
// outlive the caller's string.
Routine MainManager::LoadSceneWithoutBar(std::string sceneName)
{
    const std::string bundleName = C::ASSET_BUNDLE_SCENE_PREFIX + sceneName;
    co_await Bundles::RequestAssetBundle(bundleName, Bundles::Shelf::Content);
    const Operations loads = LoadScenes({sceneName});
    co_await WaitForAll(loads);
    M::TM()->SetCurrentTheme(contentType, 0, 0, -1);
    M::EM()->OnContentLoaded(contentType, sourceContentType, levelID);
}

MainManager::Operations MainManager::LoadScenes(const std::vector<std::string>& names)
{
    Operations loads;
    for (const std::string& name : names) {
        loads.push_back(Scenes::Load(name));
        // Noted when the load starts, so the next take-down covers the scene.
        sceneList.push_back(name);
    }
    return loads;
}

// Goes from the newest scene to the oldest and leaves sceneList empty: for a, b it unloads b, then
// a.
MainManager::Operations MainManager::UnloadCurrentScenes()
{
    Operations unloads;
    for (; !sceneList.empty(); sceneList.pop_back()) unloads.push_back(Scenes::Unload(sceneList.back()));
    return unloads;
}

// Uses the fields rather than parameters, so after the fallback in LoadContent it shows the main
// menu.
void MainManager::ShowUI()
{
    M::UI()->ShowMenu(contentType, sourceContentType);
    M::UI()->ShowBackground(contentType, sourceContentType);
}

} // namespace qs
