#include "game/core/MainManager.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/IPublishingManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/SheetFile.h"
#include "game/core/effects/VFXManager.h"
#include "game/data/BalanceSheet.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/data/Sheet.h"
#include "game/input/InputManager.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguageManager.h"
#include "game/packages/Bundles.h"
#include "game/packages/DownloadManager.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<MainManager> registration("MainManager");

constexpr char splashScene[] = "splash";
constexpr char configScene[] = "config";
constexpr char spawnedObjectsScene[] = "spawned_objects";
constexpr int frameRate = 60;

/// Outlives every scene, the boot scene too.
struct StartUpState : Service {
    std::string sceneName;
    Ref<MainConfig> config;
    bool splashAssetsReady = false;
    bool splashScreensDone = false;
};

StartUpState& State() { return World::Get<StartUpState>(); }

Routine WaitUntil(bool (*condition)())
{
    constexpr float pollTime = 0.1f;
    while (!condition()) co_await Seconds(pollTime);
}

/// -1 unless the text is all digits, and few enough of them.
int ParseDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == text.npos ? ParseInt(text).value_or(-1) : -1;
}

void TakeLevelToContinue()
{
    if (!MainManager::SceneName().empty() || Preferences::GetInt(C::CONTINUE_AFTER_RESTART_KEY) != 1) return;
    MainManager::SetSceneName(Preferences::GetText(C::CONTINUE_SCENE_NAME_KEY));
    Preferences::SetText(C::CONTINUE_SCENE_NAME_KEY, "");
}

} // namespace

MainManager::LevelNumbers MainManager::SplitLevelID(std::string_view levelID)
{
    if (levelID.ends_with('\n')) levelID.remove_suffix(1);
    const std::vector<std::string> parts = Split(levelID, '_');
    if (parts.size() != 2) return {};
    const LevelNumbers numbers{ParseDigits(parts[0]), ParseDigits(parts[1])};
    return numbers.locationNo >= 0 && numbers.levelNo >= 0 ? numbers : LevelNumbers();
}

std::string MainManager::MergeLevelID(int locationNo, int levelNo)
{
    return locationNo < 0 || levelNo < 0 ? "" : fmt::format("{}_{}", locationNo, levelNo);
}

int MainManager::SplitLocationName(std::string_view name)
{
    const std::size_t separator = name.find('_');
    return separator == name.npos || separator + 1 == name.size() ? -1 : ParseDigits(name.substr(0, separator));
}

void MainManager::SetLevelID(const std::string& value)
{
    const LevelNumbers numbers = SplitLevelID(value);
    if (numbers.locationNo < 0) return;
    levelID = value;
    levelNumbers = numbers;
}

std::string MainManager::SheetName(std::string_view docName, std::string_view sheetName)
{
    return fmt::format("{}/{}", docName, sheetName);
}

const std::string& MainManager::SceneName() { return State().sceneName; }
void MainManager::SetSceneName(std::string levelID) { State().sceneName = std::move(levelID); }
Ref<MainConfig> MainManager::Config() { return State().config; }
void MainManager::SetConfig(Ref<MainConfig> config) { State().config = config; }
bool MainManager::SplashAssetsReady() { return State().splashAssetsReady; }
void MainManager::SetSplashAssetsReady() { State().splashAssetsReady = true; }
bool MainManager::SplashScreensDone() { return State().splashScreensDone; }
void MainManager::SetSplashScreensDone() { State().splashScreensDone = true; }

void MainManager::OnFirstFrame()
{
    Screen::SetTargetFrameRate(frameRate);
    originalResolution = Screen::DisplayResolution();
    if (M::MM() != this) Console::Error("M.m not properly set");

    // Before the loggers, so that a content's menu is up by the time its line is written.
    M::EM()->ContentLoaded.Add(this, &MainManager::ShowUI);
    M::EM()->Init();
    M::VFX()->Init();
    StartRoutine(StartUp());
}

Routine MainManager::StartUp()
{
    if (SceneName().empty()) co_await LoadSplashScene();
    else SetSplashScreensDone();
    co_await LoadConfigScene();
    co_await LoadMainSheets();
    if (C::IF_LOAD_ASSETS_FROM_BUNDLES()) co_await M::DWM()->Init();
    co_await LoadSpawnedObjectsScene();

    SetLevelID(M::PP()->GetCurrentLevel());
    TakeLevelToContinue();
    M::EM()->OnApplicationStarted();

    if (C::IF_DEBUG_MODE() && !SceneName().empty()) {
        SetLevelID(std::exchange(State().sceneName, {}));
        // A level to continue after a restart comes after the splash screens, whose backdrop would cover it for good.
        Scenes::Unload(splashScene);
        PlayContent(ContentType::GamePlay, ContentType::MapMenu);
        co_return;
    }

    QueueStartingContents();
    if (Scenes::IsLoaded(splashScene)) co_await Scenes::Unload(splashScene);
    PlayNextContent();
}

Routine MainManager::LoadSplashScene()
{
    co_await Bundles::RequestAssetBundle("ab_scene_splash", Bundles::Shelf::Splash);
    co_await Bundles::RequestAssetBundle("ab_splash", Bundles::Shelf::Splash);
    co_await Scenes::Load(splashScene);
    if (Scenes::IsLoaded(splashScene)) co_await WaitUntil(SplashAssetsReady);
    else SetSplashScreensDone();
}

Routine MainManager::LoadConfigScene()
{
    co_await Bundles::RequestAssetBundle("ab_scene_config", Bundles::Shelf::WholeRun);
    // It is read while the splash screens play, and comes into play after the last of them.
    const std::shared_ptr<SceneLoad> load = Scenes::Load(configScene);
    load->held = true;
    co_await WaitUntil(SplashScreensDone);
    load->held = false;
    co_await load;

    M::CFG()->Init();
    M::LGM()->Init();
    M::UI()->Init();
    M::IN()->Init();
    M::AM()->Init();
}

Routine MainManager::LoadMainSheets()
{
    // The translations are read beside the main sheets, and made first.
    const std::string code = C::GetLanguageName(C::LANGUAGE());
    const SheetFile::Reads languages = ReadLangSheets(code);
    const std::string document = Config()->mainDocument;
    const std::vector<std::string> worksheets{Config()->mainWorksheet, Config()->levelsWorksheet,
                                              Config()->balanceWorksheet};
    SheetFile::Reads reads = languages;
    for (const std::string& worksheet : worksheets) reads.push_back(SheetFile::Start(document, worksheet));
    co_await SheetFile::AwaitAll(reads);

    MakeLangSheets(languages, code);
    const auto file = [&](int index) -> const SheetFile& { return reads[languages.size() + index]->result; };
    const auto label = [&](int index) { return SheetName("MainDocument", worksheets[index]); };
    mainSheet = std::make_shared<qs::MainSheet>(file(0), label(0));
    levelSheet = std::make_shared<qs::LevelSheet>(file(1), label(1));
    balanceSheet = std::make_shared<qs::BalanceSheet>(file(2), label(2));
}

Routine MainManager::LoadLangSheets()
{
    const std::string code = C::GetLanguageName(C::LANGUAGE());
    const SheetFile::Reads reads = ReadLangSheets(code);
    co_await SheetFile::AwaitAll(reads);
    MakeLangSheets(reads, code);
}

std::vector<std::shared_ptr<const Task<SheetFile>>> MainManager::ReadLangSheets(const std::string& code)
{
    const Ref<LanguageConfig> config = M::CFG()->languageConfig;
    return {SheetFile::Start(config->langDocument, code), SheetFile::Start(config->commonLangDocument, code)};
}

void MainManager::MakeLangSheets(const std::vector<std::shared_ptr<const Task<SheetFile>>>& reads,
                                 const std::string& code)
{
    projectLangSheet = std::make_shared<Sheet>(reads[0]->result, SheetName("LangDocument", code));
    commonLangSheet = std::make_shared<Sheet>(reads[1]->result, SheetName("CommonLangDocument", code));
    M::LANG()->SetTranslations(projectLangSheet->rows);
    M::LANG()->SetCommonTranslations(commonLangSheet->rows);
}

Routine MainManager::LoadSpawnedObjectsScene()
{
    co_await Scenes::Load(spawnedObjectsScene);
    Scenes::SetActive(spawnedObjectsScene);
}

Routine MainManager::UnloadSpawnedObjectsScene() { co_await Scenes::Unload(spawnedObjectsScene); }

void MainManager::QueueStartingContents()
{
    startingContentQueue.clear();

    if (const Ref<IPublishingManager> publisher = M::CFG()->publishingManager) {
        if (!publisher->IfRequirePrivacyPolicy() || C::PRIVACY_POLICY_ACCEPTED()) publisher->Init();
        else if (publisher->GetPrivacyPolicyContent() != ContentType::None) {
            // It is the main menu that asks for the consent.
            startingContentQueue.push_back(ContentType::MainMenu);
        }
    }

    if (M::PP()->IsFirstLaunch()) {
        startingContentQueue.insert(startingContentQueue.end(), {ContentType::CutsceneIntro, ContentType::MainMenu});
        M::PP()->NotFirstLaunch();
        M::PP()->Save();
    }
}

} // namespace qs
