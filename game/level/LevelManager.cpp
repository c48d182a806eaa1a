/*
 * Takes a level from its sheets to its exit. UpdateData copies the sheets and picks the first
 * phase, StartLevel clears the last run and gathers the scene's parts, and StartNextTimeline then
 * moves through intro, gameplay, outro and summary, passing over phases that have nothing to play.
 * A phase that does play gets a Timeline component, added by a routine after an optional delay.
 * The shared state is currentTimelineType, which names the phase to start next once a timeline has
 * been set up, and targetTimelineType, which makes earlier timelines skip themselves.
 */
#include "game/level/LevelManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Console.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/BalanceManager.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/PlayerProfile.h"
#include "game/data/TimelineSheet.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/level/Timeline.h"
#include "game/level/TimelineEvent.h"
#include "game/level/stage/Stageable.h"
#include "game/level/stage/Togglable.h"
#include "game/localisation/LangManager.h"
#include "game/menus/IngameMenu.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/map/LocationPopup.h"
#include "game/minigames/MinigameManager.h"
#include "game/objectives/HintManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCatalogue.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {
namespace {

constexpr float summaryFadeTime = 0.5f;

const Registration<LevelManager> registration("LevelManager");

// StartNextTimeline steps through the phases with this, so the enum has to list them in playing
// order with consecutive values.
TimelineType After(TimelineType type) { return TimelineType(int(type) + 1); }

// The catalogue is first made in FindSceneParts, at the end of StartLevel. A query for makers or
// cookers before that throws.
const ItemCatalogue& Catalogue(const std::shared_ptr<ItemCatalogue>& catalogue)
{
    if (!catalogue) throw Fault("Item Catalogue has not been initialized");
    return *catalogue;
}

Ref<CustomerTarget> TaggedTarget(std::string_view tag)
{
    const std::vector<Ref<SceneObject>> tagged = FindTagged(tag);
    return tagged.empty() ? nullptr : tagged.front()->GetComponent<CustomerTarget>();
}

template <class T> Ref<T> Lookup(const std::map<std::string, Ref<T>>& registry, const std::string& name)
{
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second;
}

template <class T> void DropDestroyed(std::map<std::string, Ref<T>>& registry)
{
    // A destroyed object leaves an empty Ref under its name. Since try_emplace does not replace an
    // entry, a new object of the same name could not register until the old entry is gone.
    std::erase_if(registry, [](const auto& entry) { return !entry.second; });
}

} // namespace

void LevelManager::UpdateData(ActorTemplates templates)
{
    const Ref<MainManager> main = M::MM();
    levelId = main->LevelID();
    levelNumber = std::to_string(main->LevelNo());
    introSheet = main->IntroSheet();
    gameplaySheet = main->GameplaySheet();
    outroSheet = main->OutroSheet();
    orderSheet = main->OrderSheet();
    customersSheet = main->CustomerSheet();
    orderTargetSheet = main->OrderTargetsSheet();
    levelModifierSheet = main->LevelModifiersSheet();
    actorTemplates = std::move(templates);

    for (const TimelineType type : {TimelineType::Intro, TimelineType::Gameplay, TimelineType::Outro}) {
        // Set before the test, so the first phase with a non-empty sheet stays chosen: a level
        // with an outro sheet alone starts at Outro. With no sheet at all it ends as None, which
        // StartNextTimeline takes as the end of the level.
        currentTimelineType = type;
        if (HasSheet(type)) return;
        Console::Info("Could not read Sheet: {} for level: {}", EnumName(type), levelId);
    }
    currentTimelineType = TimelineType::None;
}

void LevelManager::Init(const LevelSheet::LevelSheetData& data) { StartLevel(data); }

void LevelManager::Restart()
{
    M::GM()->Clear();
    // A preview starts its scene again, and not a whole day's play that would count for nothing.
    if (IsPreview()) targetTimelineType = timelineTypeToFinishAfter;
    M::MM()->PlayActiveLevel();
}

void LevelManager::SoftRestart(TimelineType target)
{
    M::GM()->Clear();
    // The run starts from the intro even when the target lies later; StartCurrentTimeline then
    // skips what comes before the target.
    currentTimelineType = TimelineType::Intro;
    targetTimelineType = target;
    M::GM()->Init();
    StartLevel(levelData);
}

// Taken by value because SoftRestart passes levelData itself, which is then assigned from the
// copy.
void LevelManager::StartLevel(LevelSheet::LevelSheetData data)
{
    // Clear empties lists that are filled again below and in FindSceneParts, so it has to come
    // first.
    Clear();
    levelData = std::move(data);
    levelOver = themeChanged = false;

    if (const auto* modifiers = LevelModifiers()) M::BM()->AddModifiers(*modifiers);
    M::GM()->Init();
    M::MGM()->Init();
    InitOrderTargets();
    for (const Ref<Stocker>& stocker : FindAll<Stocker>()) stocker->Init();
    customersParent = FindObject("Customers");
    pathTargets = FindAll<PathTarget>();
    progressPoints = FindAll<ProgressPoint>();
    for (const Ref<ProgressPoint>& point : progressPoints) point->Init();

    M::EM()->OnLevelStarted(levelId);
    StartNextTimeline(false);
    FindSceneParts();
}

void LevelManager::InitOrderTargets()
{
    orderTargetsOnScene = FindAll<OrderTarget>();
    for (const Ref<OrderTarget>& target : orderTargetsOnScene) {
        target->Init();
        if (!orderTargetSheet) continue;
        // Disabled goes before Locked, so a name in both sheets is just hidden. The parent is
        // switched off, and whatever else hangs below it goes too.
        if (orderTargetSheet->Disabled.contains(target->Name())) target->Object()->Parent()->SetActive(false);
        else if (orderTargetSheet->Locked.contains(target->Name())) target->locked = true;
    }
}

void LevelManager::FindSceneParts()
{
    globalSpawn = TaggedTarget("Spawn");
    globalDespawn = TaggedTarget("Despawn");
    itemMakers = FindAll<ItemMaker>();
    itemCookers = FindAll<ItemCooker>();
    itemCatalogue = std::make_shared<ItemCatalogue>(false);
    checkoutRegister = Find<CheckoutRegister>();
}

void LevelManager::Clear(bool /*resetTimeline*/)
{
    // These are the stageables found by the previous run, shown again before the list is renewed.
    // Some may have been destroyed since, hence the test.
    for (const Ref<Stageable>& stageable : stageables) {
        if (stageable) stageable->Object()->SetActive(true);
    }
    stageables = FindAll<Stageable>();
    RegisterTogglables();
    RemoveScript();
    RegisterItems();

    pathTargets.clear();
    operatives = {};
    showTutorial.reset();
    itemMakers.clear();
    itemCookers.clear();
    checkoutRegister = nullptr;
    if (const Ref<Popup> mapBar = M::UI()->mapBar) mapBar->GetComponent<LocationPopup>()->scoreAnimated = false;
    M::HM()->Clear();
    M::GM()->Clear();
}

void LevelManager::RegisterTogglables()
{
    DropDestroyed(togglableObjects);
    usedTogglables.clear();
    for (const Ref<Togglable>& togglable : FindAll<Togglable>()) {
        // The entry that try_emplace returns is the one already there if the name is taken. The
        // first togglable keeps the name, and the second is reported and gets no Init from the
        // loop below.
        if (togglableObjects.try_emplace(togglable->Name(), togglable).first->second != togglable) {
            M::DM()->LogWarning("TOGGLABLE: two togglables the same name " + togglable->Name());
        }
    }
    for (const auto& [name, togglable] : togglableObjects) togglable->Init();
}

void LevelManager::RemoveScript()
{
    // A routine still waiting out its delay would otherwise add its timeline after the old script
    // has been taken down.
    pendingTimeline.Stop();
    for (const Ref<Timeline>& timeline : GetComponents<Timeline>()) {
        // Undo belongs to a restart. ResetBetweenTimelines leaves it out, so what a finished
        // timeline did to the scene carries over into the next phase.
        timeline->Undo();
        Destroy(timeline);
    }
    gameplayStarted = false;
    for (const Ref<TimelineEvent>& event : GetComponents<TimelineEvent>()) Destroy(event);
    // A scene's ambience ends with its timeline; one taken down unfinished would leave it looping into the next screen.
    if (const Ref<AudioManager> audio = M::AM(); audio && audio->ambient) audio->ambient->Stop();

    // The exchange empties the registry before the first actor is destroyed, so a lookup by name
    // made meanwhile finds none of them.
    for (const auto& [name, actor] : std::exchange(spawnedActors, {})) Destroy(actor);
    allActors.clear();
}

void LevelManager::RegisterItems()
{
    DropDestroyed(allItems);
    for (const Ref<Item>& item : FindAll<Item>()) allItems.try_emplace(item->Name(), item);
    // allItems keeps the whole scene's items, while availableItems loses those that the order
    // sheet disables. Without an order sheet the two stay equal and nothing is new.
    availableItems = allItems;
    newItems.clear();
    if (!orderSheet) return;

    for (const std::string& name : orderSheet->Disabled) {
        if (const Ref<Item> item = Lookup(availableItems, name)) item->Object()->SetActive(false);
        availableItems.erase(name);
    }
    newItems.assign(orderSheet->NewItems.begin(), orderSheet->NewItems.end());
}

void LevelManager::PauseGame(bool unpause)
{
    M::MM()->TimeScaleGameplayPause(!unpause);
    // Once the day is over the stations take no more orders, or a resumed pause would send operatives into the outro.
    const bool gameplayOver = gameplayStarted && !M::GM()->IsActive();
    // With true the game resumes. Orders are then allowed during a gameplay timeline, or with no
    // timeline present, but not during an intro or outro.
    M::IN()->controlAllowed =
        unpause && !gameplayOver && (!currentTimeline || currentTimeline->type == TimelineType::Gameplay);
}

void LevelManager::StartNextTimeline(bool afterSkip)
{
    // A phase that starts returns from the loop; otherwise the next one is tried in the same call.
    // The skip flag holds for the first pass alone, so a skipped gameplay reaches StartOutro as a
    // skip, but a skipped intro followed by an empty gameplay does not.
    for (;; afterSkip = false) {
        ResetBetweenTimelines();
        // This ends a run early. With timelineTypeToFinishAfter at Intro, the Gameplay that
        // follows the intro turns into None and the level finishes.
        if (currentTimelineType > timelineTypeToFinishAfter) {
            currentTimelineType = TimelineType::None;
            M::UI()->UnlockCurtain();
        }

        switch (currentTimelineType) {
        case TimelineType::None: return FinishLevel();
        case TimelineType::Summary: return ShowSummary();
        case TimelineType::Intro:
            if (StartIntro()) return;
            break;
        case TimelineType::Gameplay:
            if (StartGameplay()) return;
            break;
        case TimelineType::Outro:
            if (StartOutro(afterSkip)) return;
            break;
        }
        // StartOutro also declines when the score is too low, and that calls for no note.
        if (!HasSheet(currentTimelineType)) WarnMissingSheet(currentTimelineType);
        currentTimelineType = After(currentTimelineType);
    }
}

void LevelManager::ResetBetweenTimelines()
{
    const Ref<UIManager> ui = M::UI();
    ui->bubbleCanvas->HideAllBubbles();
    ui->clickToContinuePopup->Close(true);
    ui->clickToContinueTutorialPopup->Close(true);
    M::OM()->Init();
    M::HM()->Clear();

    // Stopped first, so that a timeline still waiting to start cannot join the one chosen next.
    pendingTimeline.Stop();
    for (const Ref<Timeline>& timeline : GetComponents<Timeline>()) {
        timeline->SetEnabled(false);
        Destroy(timeline);
    }
    ui->gamePlayMenu->ingameBriefing->Hide();
}

bool LevelManager::StartIntro()
{
    // Reset even when there is no intro to play.
    M::GM()->seenSummary = false;
    if (!HasSheet(TimelineType::Intro)) return false;
    StartTimelineAfter(0);
    return true;
}

bool LevelManager::StartGameplay()
{
    if (!HasSheet(TimelineType::Gameplay)) {
        // A mystery has no score to win by: getting through its script completes it.
        if (!IsPreview()) M::PP()->CompleteLevel(levelId, levelData.type == "ML");
        return false;
    }
    // StartOutro and ShowSummary go by this flag: without it there is no gameplay to close and no
    // result to show.
    gameplayStarted = true;
    M::HM()->Init();
    M::UI()->gamePlayMenu->StartGameplay(false);
    M::GM()->Activate();
    StartTimelineAfter(0);
    return true;
}

bool LevelManager::StartOutro(bool afterSkip)
{
    if (gameplayStarted) {
        M::GM()->FinishGameplay(levelId, afterSkip);
        // The operatives have halted, and orders given in the wait for the outro would carry them into its script.
        M::IN()->controlAllowed = false;
        if (!IsPreview()) M::PP()->CompleteLevel(levelId, false);
    }
    // The gameplay has been closed above whether or not an outro follows. With a score below the
    // first star the outro is left out, and the summary phase comes next.
    if (!HasSheet(TimelineType::Outro) || !LevelComplete()) return false;
    StartTimelineAfter(M::GM()->GetGameplayEndDelay());
    return true;
}

void LevelManager::ShowSummary()
{
    // Whatever calls StartNextTimeline after the summary then arrives at FinishLevel.
    currentTimelineType = TimelineType::None;
    M::UI()->UnlockCurtain();
    if (gameplayStarted) {
        M::HM()->Clear();
        // An outro leaves the scene's buttons up, and the result has nothing to skip: its own buttons lead on.
        M::UI()->gamePlayMenu->ShowButtons(false, false);
        if (LevelComplete()) OnLevelComplete();
        else OnLevelFailed();
        // A script that ends in the dark would hide the popup, and the curtain takes every click.
        M::UI()->FadeIn(summaryFadeTime);
    } else {
        // The type is None by now, so this finishes the level without a result.
        StartNextTimeline(false);
    }
    // A timeline that plays clears the target itself. If all of them were skipped, as with Summary
    // as the target, it is cleared here and does not carry over to the next run.
    targetTimelineType = TimelineType::None;
}

void LevelManager::FinishLevel()
{
    // From here on SkipCurrentTimeline does nothing, so a late skip cannot start another phase.
    levelOver = true;
    M::EM()->OnLevelFinished(levelId);
    if (IsPreview()) M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay);
    else if (levelData.type == "CS") M::MM()->PlayContentAfterCutscene();
    else M::MM()->PlayContentAfterLevel();
}

void LevelManager::StartTimelineAfter(float delay) { pendingTimeline = StartRoutine(StartCurrentTimeline(delay)); }

Routine LevelManager::StartCurrentTimeline(float delay)
{
    co_await Seconds(delay);
    const TimelineType type = currentTimelineType;
    // EnterCutsceneMode reads currentTimelineType, so it has to run before the field moves on to
    // the next phase.
    if (type != TimelineType::Gameplay) EnterCutsceneMode();

    currentTimeline = Object()->AddComponent<Timeline>();
    currentTimeline->type = type;
    // The sheet is there, as the Start methods test HasSheet before they set this routine going.
    currentTimeline->Init(*SheetOf(type));
    // Moved on before the timeline plays or is skipped, since either can lead to
    // StartNextTimeline, which reads the field to learn what comes next.
    currentTimelineType = After(type);

    // Only those before the target: one after it (the target's own sheet being empty) is the level going on.
    if (type < targetTimelineType) {
        // With Outro as the target, the intro and the gameplay are both set up and skipped at
        // once, and the outro plays.
        SkipCurrentTimeline(true, true);
        co_return;
    }
    M::IN()->controlAllowed = type == TimelineType::Gameplay && !M::MM()->IsPaused();
    currentTimeline->Play();
    targetTimelineType = TimelineType::None;
    M::EM()->OnTimelineStarted(type, currentTimeline);
}

void LevelManager::EnterCutsceneMode()
{
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;
    const bool isIntro = currentTimelineType == TimelineType::Intro;
    // The last argument is false in just one case: an "HnS" level outside its intro.
    if (levelData.type == "CS") menu->StartGameCutscene(true);
    else if (levelData.type == "ML") menu->StartMysteryLocation(true);
    else menu->StartLevelCutscene(isIntro || M::GM()->Interrupted(), true, isIntro || levelData.type != "HnS");
}

void LevelManager::SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks)
{
    if (levelOver) return;
    // There may be no timeline yet, as during the wait before one starts. The skip then goes
    // straight to the phase chooser.
    if (!currentTimeline) return StartNextTimeline(true);
    // One that ended in this very frame has already handed over.
    if (currentTimeline->Finished()) return;

    // Reported before the skip, while the step number still shows how far the player got.
    M::EM()->OnTimelineSkipped(currentTimeline->type, currentTimeline, currentTimeline->CurrentStepNumber());
    currentTimeline->SkipToBreak(startNextTimeline, ignoreBreaks);
}

void LevelManager::ForceTimelineFinish()
{
    // Set first, so that a skip arriving after this is ignored. The waiting routine is stopped as
    // well, or it would bring in a new timeline.
    levelOver = true;
    pendingTimeline.Stop();
    if (currentTimeline) currentTimeline->ForceFinish();
}

// The part before the first underscore is passed on: "A1_x" gives "A1". Without an underscore find
// returns npos and the whole id is used.
void LevelManager::OnLevelComplete() { M::UI()->summaryPopup->Open(levelId.substr(0, levelId.find('_')), levelNumber); }

void LevelManager::OnLevelFailed()
{
    const auto retry = [] { M::MM()->ReplayContent(); };
    // The id is captured by copy, because the popup calls this later, when levelId may already
    // name another level.
    const auto leave = [id = levelId] {
        M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay);
        M::EM()->OnLevelFinished(id);
    };
    M::UI()->confirmationPopup->Open(retry, leave, Translate("ui_level_failed"), Translate("ui_try_again"),
                                     Translate("ui_yes"), Translate("ui_no"));
    M::EM()->OnLevelFailed(levelId);
}

// Any type other than Intro and Gameplay gets the outro sheet, so callers have to rule out None
// and Summary first, as the switch in StartNextTimeline does.
const std::shared_ptr<const TimelineSheet>& LevelManager::SheetOf(TimelineType type) const
{
    if (type == TimelineType::Intro) return introSheet;
    return type == TimelineType::Gameplay ? gameplaySheet : outroSheet;
}

// A sheet without rows counts as missing, so its phase is passed over.
bool LevelManager::HasSheet(TimelineType type) const { return SheetOf(type) && !SheetOf(type)->data.empty(); }

/// Only a note: cutscenes and mysteries leave sheets out by design.
void LevelManager::WarnMissingSheet(TimelineType type) const
{
    Console::Info("Could not read {} Sheet for level: {}", EnumName(type), levelId);
}

bool LevelManager::IsPreview() const
{
    return timelineTypeToFinishAfter < TimelineType::Summary && M::MM()->GetContentType() == ContentType::GamePlay;
}

// Reaching the threshold exactly is enough.
bool LevelManager::LevelComplete() const { return M::GM()->score >= M::GM()->star1Treshold; }

const std::map<std::string, float>* LevelManager::LevelModifiers() const
{
    // Points into the sheet, so it holds only as long as the sheet does; null means that the level
    // has no modifiers.
    return levelModifierSheet ? &levelModifierSheet->levelModifiers : nullptr;
}

Ref<CheckoutRegister> LevelManager::GetCheckoutRegister()
{
    // The search is repeated at each call while none has been found, so a register that appears
    // later is still picked up.
    if (!checkoutRegister) checkoutRegister = Find<CheckoutRegister>();
    return checkoutRegister;
}

Ref<Item> LevelManager::GetOrderItem(const std::string& groupName) const
{
    // The drawn name is looked up among the available items, so a disabled or unknown one gives
    // none.
    return orderSheet ? Lookup(availableItems, orderSheet->GetRandom(groupName)) : nullptr;
}

std::string LevelManager::GetCustomerName(const std::string& groupName) const
{
    // Without a customer sheet the group name itself serves as the customer's name.
    return customersSheet ? customersSheet->GetRandom(groupName) : groupName;
}

std::vector<Ref<ItemMaker>> LevelManager::GetItemMakersForItem(Ref<Item> item) const
{
    return Catalogue(itemCatalogue).GetItemMakers(item);
}

std::vector<Ref<ItemCooker>> LevelManager::GetItemCookersForItem(Ref<Item> item) const
{
    return Catalogue(itemCatalogue).GetItemCookers(item);
}

Ref<Operative> LevelManager::FindOperative(int role) const
{
    for (const Ref<Operative>& operative : operatives) {
        // Destroyed operatives may still be in the list and are passed over; the first with the
        // role wins.
        if (operative && int(operative->role) == role) return operative;
    }
    return nullptr;
}

Ref<SceneObject> LevelManager::SpawnedActor(const std::string& name) const { return Lookup(spawnedActors, name); }

Ref<SceneObject> LevelManager::ActorTemplate(const std::string& actorName) const
{
    return Lookup(actorTemplates, C::GetActorTemplateName(actorName));
}

void LevelManager::ActorNamesValidate(Ref<Actor> actor)
{
    // The brackets create an empty entry for a new name, and the reference lets the next line fill
    // it in place.
    Ref<Actor>& registered = allActors[actor->Name()];
    // One that has been renamed, as on its way out, has given the name up.
    if (!registered || registered->Name() != actor->Name()) registered = actor;
    // Reached with a different actor only if the holder still exists under this name. The holder
    // then keeps it, and the newcomer is reported but not registered.
    if (registered != actor) M::DM()->LogTimelineWarning("Duplicated Actor names on the scene", actor->Name());
}

} // namespace qs
