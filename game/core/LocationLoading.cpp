#include "game/core/MainManager.h"

#include "engine/scene/Scenes.h"
#include "game/audio/ClipSet.h"
#include "game/audio/ThemeConfig.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/SheetFile.h"
#include "game/data/BalanceManager.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/LevelSheet.h"
#include "game/data/SheetReader.h"
#include "game/data/TimelineSheet.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/stage/Togglable.h"
#include "game/menus/LoadingMenu.h"
#include "game/packages/Bundles.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace qs {

/// Those of a level's templates that exist.
struct MainManager::LocationTemplates {
    /// In the order of the level's row, one of each name.
    std::vector<Ref<SceneObject>> actors;
    /// In the order of the level's row, one for each time a name is listed.
    std::vector<Ref<SceneObject>> themes;
    Ref<SceneObject> level;
};

namespace {

/// The share of the bar, counted in templates, that is left for setting the level up once everything is read.
constexpr int setUpWork = 30;

Ref<SceneObject> LoadResource(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name;
    // Debug mode is how levels are built, and an author wants to hear of a misspelt name.
    if (C::IF_DEBUG_MODE() && !TemplateExists(path)) M::DM()->LogError("Trying to load unexisting resource: " + path);
    return LoadTemplate(path);
}

/// The first template of each name; an actor is known by its template's name.
std::vector<Ref<SceneObject>> LoadResources(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<Ref<SceneObject>> templates;
    for (const std::string& name : names) {
        const Ref<SceneObject> loaded = LoadResource(folder, name);
        if (loaded && !C::FindListElementByName(templates, loaded->Name())) templates.push_back(loaded);
    }
    return templates;
}

float TimeProgress(float startTime)
{
    const float minTime = C::LOADING_SCREEN_MIN_TIME();
    return minTime > 0 ? (Time::Now() - startTime) / minTime : 1;
}

int TemplateCount(const LevelSheetData& row) { return Count(row.actors) + Count(row.themes) + 1; }

/// They take up the templates' share of the bar.
Routine LoadBundlesUnderBar(const LevelSheetData& row, float startTime)
{
    const float share = static_cast<float>(TemplateCount(row)) / (TemplateCount(row) + setUpWork);
    return Bundles::RequestLevelBundles(row, [=](float arrived) {
        M::UI()->loadingMenu->SetProgress(std::min(arrived * share, TimeProgress(startTime)));
    });
}

/// Sets up each of the actor's skeletons once, two a frame, so that its first showing does not stall the level.
Routine WarmUp(Ref<Actor> actor)
{
    using enum Actor::SkeletonType;
    static constexpr Actor::SkeletonType pairs[][2] = {{S, E}, {N, Sit}, {Boat, Default}};

    actor->Init();
    for (const auto& pair : pairs) {
        for (const Actor::SkeletonType type : pair) actor->SetSkeleton(type, false);
        co_await NextFrame();
    }
}

/// Gathers the scene under one object of its name, which a script can switch on and off.
void MakeSceneTogglable(const std::string& sceneName)
{
    if (!Scenes::IsLoaded(sceneName)) return;
    const std::vector<Ref<SceneObject>> tops = Scenes::TopObjects(sceneName);
    const Ref<SceneObject> holder = SceneObject::Create(sceneName);
    holder->AddComponent<SimpleTogglable>();
    Scenes::MoveTo(holder, sceneName);
    for (const Ref<SceneObject> top : tops) top->SetParent(holder);
}

} // namespace

Routine MainManager::LoadLocation(LevelSheetData row)
{
    const Ref<LoadingMenu> screen = M::UI()->loadingMenu;
    screen->ShowLoadingVisuals();
    co_await LoadLevelSheets(row);

    const float startTime = Time::Now();
    screen->ResetProgressBar();
    co_await LoadBundlesUnderBar(row, startTime);

    LocationTemplates templates;
    templates.actors = LoadResources("Actors", row.actors);
    for (const std::string& name : row.themes) {
        if (const Ref<SceneObject> loaded = LoadResource("Themes", name)) templates.themes.push_back(loaded);
    }
    templates.level = LoadResource("Level", levelID);

    float shownProgress = 0;
    co_await LoadScenesUnderBar(row, startTime, shownProgress);
    co_await PreloadActors(templates, shownProgress);
    SpawnLevel(row, templates);

    screen->SetProgress(1);
    while (screen->LoadingBarInProgress()) co_await NextFrame();
    screen->HideLoadingVisuals();
    HandOver(row, templates);
}

Routine MainManager::LoadLevelSheets(LevelSheetData row)
{
    const std::string number = std::to_string(LevelNo());
    const auto gameplayFile = [&](const std::string& worksheet) {
        return SheetFile::Start(row.gameplayDoc, worksheet);
    };
    const SheetFile::Reads reads{gameplayFile(number),
                                 SheetFile::Start(row.storyDoc, "Intro " + number),
                                 SheetFile::Start(row.storyDoc, "Outro " + number),
                                 gameplayFile("Orders"),
                                 gameplayFile("Customers"),
                                 gameplayFile("OrderTargets"),
                                 gameplayFile("Critter"),
                                 gameplayFile("LevelModifiers")};
    co_await SheetFile::AwaitAll(reads);

    const auto file = [&](int index) -> const SheetFile& { return reads[index]->result; };
    const auto timeline = [&](int index) {
        const auto sheet = std::make_shared<TimelineSheet>();
        SheetReader::LoadSheet(file(index), *sheet);
        return sheet;
    };
    const auto chances = [&](int index, const std::string& worksheet) {
        const std::string label = SheetName(fmt::format("GameplayDocument({})", levelID), worksheet);
        return std::make_shared<ChanceSheet>(file(index), number, label);
    };

    gameplaySheet = timeline(0);
    introSheet = timeline(1);
    outroSheet = timeline(2);
    orderSheet = chances(3, "Orders");
    customerSheet = chances(4, "Customers");
    orderTargetsSheet = std::make_shared<qs::OrderTargetsSheet>(file(5), number);
    critterSheet = std::make_shared<qs::CritterSheet>(file(6), number);
    levelModifiersSheet = std::make_shared<qs::LevelModifiersSheet>(file(7), number);
}

Routine MainManager::LoadScenesUnderBar(const LevelSheetData& row, float startTime, float& shownProgress)
{
    const int templateCount = TemplateCount(row);
    const auto targetProgress = static_cast<float>(templateCount + setUpWork);

    // The loading screen gets a frame to itself before the heavy reading begins.
    co_await NextFrame();
    const Operations loads = LoadScenes(row.locations);
    for (bool done = false; !done;) {
        auto progress = static_cast<float>(templateCount);
        done = TimeProgress(startTime) >= 1;
        for (const std::shared_ptr<Operation>& load : loads) {
            progress += load->done ? 1 : load->progress;
            done = done && load->done;
        }
        shownProgress = std::min(progress / targetProgress, TimeProgress(startTime));
        M::UI()->loadingMenu->SetProgress(shownProgress);
        co_await NextFrame();
    }
}

Routine MainManager::PreloadActors(const LocationTemplates& templates, float currentProgressOnStart)
{
    float done = 0;
    for (const Ref<SceneObject> actorTemplate : templates.actors) {
        const Ref<SceneObject> copy = Instantiate(actorTemplate);
        // A routine of its own, so that a fault in one actor does not end the load.
        if (const Ref<Actor> actor = copy->GetComponent<Actor>()) co_await StartRoutine(WarmUp(actor));
        Destroy(copy);
        co_await NextFrame();
        M::UI()->loadingMenu->SetProgress(currentProgressOnStart +
                                          ++done / static_cast<float>(templates.actors.size()));
    }
}

void MainManager::SpawnLevel(const LevelSheetData& row, const LocationTemplates& templates)
{
    const Ref<ThemeConfig> themeConfig = M::CFG()->themeConfig;
    for (const Ref<SceneObject> theme : templates.themes) {
        spawnedThemes.push_back(Instantiate(theme, themeConfig ? themeConfig->Object() : nullptr));
    }
    if (!templates.level)
        M::DM()->LogWarning("Level " + levelID + " has no template: Level/" + levelID + " is missing");
    for (const std::string& scene : row.locations) MakeSceneTogglable(scene);

    levelObject = templates.level ? Instantiate(templates.level) : nullptr;
    if (const Ref<ClipSet> clips = levelObject ? levelObject->FindInChildren<ClipSet>() : nullptr) clips->Init();
}

void MainManager::HandOver(const LevelSheetData& row, const LocationTemplates& templates)
{
    LevelManager::ActorTemplates actors;
    for (const Ref<SceneObject> actor : templates.actors) actors.emplace(actor->Name(), actor);

    M::EM()->OnContentLoaded(contentType, sourceContentType, levelID);
    handingOver = true;
    // The switch has to end even when the level cannot start, or Escape would not lead out of it.
    Guarded(this, [&] {
        M::LM()->UpdateData(std::move(actors));
        M::BM()->Init();
        M::LM()->Init(row);
        M::OM()->Init();
    });
    handingOver = false;
}

} // namespace qs
