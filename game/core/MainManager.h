#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "game/core/ContentType.h"

#include <deque>
#include <functional>
#include <memory>

namespace qs {

class AnimatorController;
class BalanceSheet;
class ChanceSheet;
class CritterSheet;
class LevelModifiersSheet;
class LevelSheet;
class MainConfig;
class MainSheet;
class OrderTargetsSheet;
class Picture;
class Sheet;
struct SheetFile;
class TimelineSheet;
struct LevelSheetData;
template <class T> struct Task;
enum class TimelineType;
namespace C {
enum class SupportedLanguages;
}
namespace Root {
enum class AnimatorSkinType;
}

/// The application's controller, in the boot scene. It starts the game, switches from one content to the next, loads
/// locations, keeps the sheets, and owns the time scale.
class MainManager : public Component {
public:
    using ContentType = qs::ContentType;
    template <class T> using Shared = std::shared_ptr<const T>;
    using PicturesSetter = std::function<void(const std::vector<Asset<Picture>>&)>;

    /// The two numbers of a level id such as "3_2"; both are -1 for any other text.
    struct LevelNumbers {
        int locationNo = -1;
        int levelNo = -1;
    };

    static LevelNumbers SplitLevelID(std::string_view levelID);
    /// Empty when either number is negative.
    static std::string MergeLevelID(int locationNo, int levelNo);
    /// 3 for "3_pavilion"; -1 for a name of another form.
    static int SplitLocationName(std::string_view name);
    /// The label under which a sheet reports its errors.
    static std::string SheetName(std::string_view docName, std::string_view sheetName);

    // What other scenes tell the start-up, which may happen before there is a main manager.
    /// The level asked for before start-up, if any.
    static const std::string& SceneName();
    static void SetSceneName(std::string levelID);
    static Ref<MainConfig> Config();
    static void SetConfig(Ref<MainConfig> config);
    static bool SplashAssetsReady();
    static void SetSplashAssetsReady();
    static bool SplashScreensDone();
    static void SetSplashScreensDone();

    Screen::Resolution OriginalResolution() const { return originalResolution; }

    // Switching. All of these are ignored while a switch is under way.
    void PlayContent(ContentType content, ContentType sourceContent, bool useFade = true);
    void PlayContent(ContentType content, ContentType sourceContent, const std::string& level);
    /// Keeps a literal level id from being taken for `useFade`.
    void PlayContent(ContentType content, ContentType sourceContent, const char* level);
    /// By the content's number, for a caller that holds it as one; with the curtain.
    void PlayContent(int content, ContentType sourceContent);
    /// The next queued content, or else the main menu.
    void PlayNextContent();
    void PlayNewProfile();
    void PlayContentAfterLevel();
    void PlayContentAfterCutscene();
    void PlayLevel(const std::string& level, TimelineType timelineToFinishAfter);
    /// The profile's current level.
    void PlayCurrentLevel();
    /// The level of `LevelID`.
    void PlayActiveLevel();
    void ReplayContent();
    /// Reads the main sheets again, then plays the current content again unless a switch is still under way.
    void ReplayWithReload();
    void EscapeContent();
    /// For an answer that may come during a switch and must not be lost: at once, or else when the switch has ended.
    void AfterSwitch(std::function<void()> call);

    /// The content on screen or being loaded.
    ContentType GetContentType() const { return contentType; }
    ContentType GetSourceContentType() const { return sourceContentType; }
    int ContentTypeIndex() const { return static_cast<int>(contentType); }
    void SetContentType(ContentType value) { contentType = value; }
    /// From the start of a switch to its end.
    bool IsLoadingScene() const { return isLoadingScene; }
    /// The part of a switch in which the new content loads.
    bool IsLoading() const { return loading; }

    const std::string& LevelID() const { return levelID; }
    /// Ignores a text that is no level id.
    void SetLevelID(const std::string& value);
    int LocationNo() const { return levelNumbers.locationNo; }
    int LevelNo() const { return levelNumbers.levelNo; }

    // Game time stands still while any of the three asks for it, and otherwise runs at the debug speed.
    void TimeScaleTutorial(bool on);
    void TimeScalePopup(bool on);
    void TimeScaleGameplayPause(bool on);
    void TimeScaleDebugSet(float value);
    void TimeScaleDebugMultiply(float value);
    void TimeScaleUpdate();
    void ClearTimeFlags();
    bool IsPaused() const { return gameplayPauseTime; }

    // The sheets of the whole game; none until they are read.
    Shared<qs::MainSheet> MainSheet() const { return mainSheet; }
    Shared<qs::LevelSheet> LevelSheet() const { return levelSheet; }
    Shared<qs::BalanceSheet> BalanceSheet() const { return balanceSheet; }
    Shared<Sheet> ProjectLangSheet() const { return projectLangSheet; }
    Shared<Sheet> CommonLangSheet() const { return commonLangSheet; }
    Routine LoadMainSheets();
    /// Reads the current language's two sheets and hands them to the translations.
    Routine LoadLangSheets();

    // The sheets of the location loaded last.
    Shared<TimelineSheet> GameplaySheet() const { return gameplaySheet; }
    Shared<TimelineSheet> IntroSheet() const { return introSheet; }
    Shared<TimelineSheet> OutroSheet() const { return outroSheet; }
    Shared<ChanceSheet> OrderSheet() const { return orderSheet; }
    Shared<ChanceSheet> CustomerSheet() const { return customerSheet; }
    Shared<qs::OrderTargetsSheet> OrderTargetsSheet() const { return orderTargetsSheet; }
    Shared<qs::CritterSheet> CritterSheet() const { return critterSheet; }
    Shared<qs::LevelModifiersSheet> LevelModifiersSheet() const { return levelModifiersSheet; }

    // Assets that belong to no scene.
    Routine LoadLanguageFonts(C::SupportedLanguages language);
    Routine LoadLanguageSprites(std::string languageName, PicturesSetter setter);
    Routine LoadLevelMiniatures(PicturesSetter setter);
    /// Calls the setter only when there is such a template.
    Routine LoadLoadingCharacter(std::function<void(Ref<SceneObject>)> setter);
    Asset<AnimatorController> GetAnimatorController(Root::AnimatorSkinType skinType) const;
    /// Opens the bundle of animators for the rest of the run; with packages off there is none.
    void LoadAnimatorSkinsAssetBundle();
    /// Destroys them all and empties the list.
    static void DestroyObjectsFromList(std::vector<Ref<SceneObject>>& list);
    void UnloadLevelMiniaturesAssetBundle();
    void UnloadLanguageAssetBundle();
    void UnloadFontAssetBundle();

    /// The copy of the current level's template, if it has one.
    Ref<SceneObject> levelObject;

private:
    using Operations = std::vector<std::shared_ptr<Operation>>;
    struct LocationTemplates;

    // Start-up, in MainManager.cpp.
    void OnFirstFrame() override;
    Routine StartUp();
    Routine LoadSplashScene();
    Routine LoadConfigScene();
    Routine LoadSpawnedObjectsScene();
    Routine UnloadSpawnedObjectsScene();
    void QueueStartingContents();
    /// The two sheets of the language of that code, which `MakeLangSheets` then hands to the translations.
    std::vector<std::shared_ptr<const Task<SheetFile>>> ReadLangSheets(const std::string& code);
    void MakeLangSheets(const std::vector<std::shared_ptr<const Task<SheetFile>>>& reads, const std::string& code);

    // Switching, in ContentSwitch.cpp.
    Routine LoadGame(ContentType sourceContent, bool useFade);
    Routine TakeDownContent();
    Routine LoadContent();
    Routine LoadSceneWithoutBar(std::string sceneName);
    Operations LoadScenes(const std::vector<std::string>& names);
    Operations UnloadCurrentScenes();
    void ShowUI();

    // What comes next, in ContentFlow.cpp.
    Routine ReloadAndReplay();

    // Locations, in LocationLoading.cpp.
    Routine LoadLocation(LevelSheetData row);
    Routine LoadLevelSheets(LevelSheetData row);
    Routine LoadScenesUnderBar(const LevelSheetData& row, float startTime, float& shownProgress);
    Routine PreloadActors(const LocationTemplates& templates, float currentProgressOnStart);
    void SpawnLevel(const LevelSheetData& row, const LocationTemplates& templates);
    void HandOver(const LevelSheetData& row, const LocationTemplates& templates);

    Screen::Resolution originalResolution;
    std::deque<ContentType> startingContentQueue;
    ContentType contentType = ContentType::SplashScreen;
    ContentType sourceContentType = ContentType::SplashScreen;
    std::string levelID;
    LevelNumbers levelNumbers;
    /// The content's scenes, in the order they were loaded.
    std::vector<std::string> sceneList;
    std::vector<Ref<SceneObject>> spawnedThemes;
    bool isLoadingScene = false;
    bool loading = false;
    /// While the loaded level is being started, which may already end it.
    bool handingOver = false;
    std::function<void()> afterSwitch;

    bool tutorialTime = false, popupTime = false, gameplayPauseTime = false;
    float debugTimeScale = 1;

    Shared<qs::MainSheet> mainSheet;
    Shared<qs::LevelSheet> levelSheet;
    Shared<qs::BalanceSheet> balanceSheet;
    Shared<Sheet> projectLangSheet, commonLangSheet;
    Shared<TimelineSheet> gameplaySheet, introSheet, outroSheet;
    Shared<ChanceSheet> orderSheet, customerSheet;
    Shared<qs::OrderTargetsSheet> orderTargetsSheet;
    Shared<qs::CritterSheet> critterSheet;
    Shared<qs::LevelModifiersSheet> levelModifiersSheet;
};

} // namespace qs
