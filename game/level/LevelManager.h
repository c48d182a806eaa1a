#pragma once

#include "engine/scene/Component.h"
#include "game/data/LevelSheet.h"
#include "game/level/TimelineType.h"

#include <array>
#include <map>
#include <memory>

namespace qs {

class Actor;
class ChanceSheet;
class CheckoutRegister;
class CustomerTarget;
class Item;
class ItemCatalogue;
class ItemCooker;
class ItemMaker;
class LevelModifiersSheet;
class Operative;
class OrderTarget;
class OrderTargetsSheet;
class PathTarget;
class ProgressPoint;
class Stageable;
class Timeline;
class TimelineSheet;
class Togglable;

/// Runs one level of a loaded location: its intro, gameplay and outro timelines and then the summary, until the next
/// content is played. It also keeps the registries in which the script and the simulation look things up by name.
/// It lives in the boot scene and so outlasts every location.
class LevelManager : public Component {
public:
    using TimelineType = qs::TimelineType;
    using ActorTemplates = std::map<std::string, Ref<SceneObject>>;

    static constexpr int INVENTORY_DEFAULT_SIZE = 4;
    static constexpr int INVENTORY_MAX_SIZE = 6;

    /// Takes over the level's id and sheets from the main manager.
    void UpdateData(ActorTemplates templates);
    void Init(const LevelSheet::LevelSheetData& data);
    void Clear(bool resetTimeline = false);
    /// Loads the level again.
    void Restart();
    /// Starts the level again in place, skipping the timelines before `target`.
    void SoftRestart(TimelineType target);
    void PauseGame(bool unpause);

    /// Goes on to the step that `currentTimelineType` names.
    void StartNextTimeline(bool afterSkip);
    void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks);
    /// For a change of content: nothing more of this level's script is played or started.
    void ForceTimelineFinish();

    const std::string& LevelID() const { return levelId; }
    const std::string& LevelNumber() const { return levelNumber; }
    /// A scene is being watched again by itself. That records no result and counts for no achievement.
    bool IsPreview() const;
    /// Whether the score has earned the first star.
    bool LevelComplete() const;
    /// The offsets that the level's sheet gives its tunables; none before a location has given the level a sheet.
    const std::map<std::string, float>* LevelModifiers() const;
    Ref<CheckoutRegister> GetCheckoutRegister();

    /// Draws from a group of the order sheet; none when the draw is empty or the item is not available.
    Ref<Item> GetOrderItem(const std::string& groupName) const;
    std::string GetCustomerName(const std::string& groupName) const;
    std::vector<Ref<ItemMaker>> GetItemMakersForItem(Ref<Item> item) const;
    std::vector<Ref<ItemCooker>> GetItemCookersForItem(Ref<Item> item) const;

    /// Takes an `Operative::Role`.
    template <class Role> Ref<Operative> GetOperativeByRole(Role role) const { return FindOperative(int(role)); }
    Ref<Operative> GetMainOperative() const { return FindOperative(0); }

    /// None for a name that no script has spawned.
    Ref<SceneObject> SpawnedActor(const std::string& name) const;
    /// The template named by the part of an actor's name before its first "_"; none when the level declares none.
    Ref<SceneObject> ActorTemplate(const std::string& actorName) const;
    /// Registers the actor, and warns when another has its name.
    void ActorNamesValidate(Ref<Actor> actor);
    void ClearAllActorsDictionary() { allActors.clear(); }

    /// The player's answer to the tutorial question in this run of the level; none until it is given.
    std::optional<bool> GetCurrentShowTutorial() const { return showTutorial; }
    void SetCurrentShowTutorial(bool answer) { showTutorial = answer; }

    LevelSheet::LevelSheetData levelData;
    /// The step that comes NEXT: while a timeline runs this already names the one after it.
    TimelineType currentTimelineType = TimelineType::None;
    /// Timelines before this one are skipped at once.
    TimelineType targetTimelineType = TimelineType::None;
    TimelineType timelineTypeToFinishAfter = TimelineType::Summary;
    /// None between timelines.
    Ref<Timeline> currentTimeline;
    bool gameplayStarted = false;
    /// A story bubble is waiting for a click.
    bool storyBubble = false;
    /// The level's music has been chosen, by a THEME row or by default.
    bool themeChanged = false;

    ActorTemplates actorTemplates;
    std::map<std::string, Ref<SceneObject>> spawnedActors;
    /// By role.
    std::array<Ref<Operative>, 4> operatives;
    Ref<SceneObject> customersParent;
    Ref<CustomerTarget> globalSpawn, globalDespawn;

    std::map<std::string, Ref<Togglable>> togglableObjects;
    std::vector<Ref<Togglable>> usedTogglables;
    std::vector<Ref<Stageable>> stageables;
    std::vector<Ref<PathTarget>> pathTargets;
    std::vector<Ref<ProgressPoint>> progressPoints;
    std::vector<Ref<OrderTarget>> orderTargetsOnScene;

    std::map<std::string, Ref<Item>> availableItems;
    std::vector<std::string> newItems;
    std::vector<Ref<ItemMaker>> itemMakers;
    std::vector<Ref<ItemCooker>> itemCookers;
    std::shared_ptr<ItemCatalogue> itemCatalogue;

private:
    void StartLevel(LevelSheet::LevelSheetData data);
    void InitOrderTargets();
    void FindSceneParts();
    void RegisterTogglables();
    void RegisterItems();
    void RemoveScript();

    bool HasSheet(TimelineType type) const;
    const std::shared_ptr<const TimelineSheet>& SheetOf(TimelineType type) const;
    void WarnMissingSheet(TimelineType type) const;
    void ResetBetweenTimelines();
    // Each tells whether it started a timeline.
    bool StartIntro();
    bool StartGameplay();
    bool StartOutro(bool afterSkip);
    void ShowSummary();
    void FinishLevel();

    void StartTimelineAfter(float delay);
    Routine StartCurrentTimeline(float delay);
    void EnterCutsceneMode();
    void OnLevelComplete();
    void OnLevelFailed();

    Ref<Operative> FindOperative(int role) const;

    std::string levelId, levelNumber;
    std::shared_ptr<const TimelineSheet> introSheet, gameplaySheet, outroSheet;
    std::shared_ptr<const ChanceSheet> orderSheet, customersSheet;
    std::shared_ptr<const OrderTargetsSheet> orderTargetSheet;
    std::shared_ptr<const LevelModifiersSheet> levelModifierSheet;

    RoutineHandle pendingTimeline;
    /// The next content is on its way, so a late click on Skip has nothing to act on.
    bool levelOver = false;
    std::optional<bool> showTutorial;
    Ref<CheckoutRegister> checkoutRegister;
    std::map<std::string, Ref<Item>> allItems;
    std::map<std::string, Ref<Actor>> allActors;
};

} // namespace qs
