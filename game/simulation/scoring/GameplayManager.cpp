/*
 * Runs the scoring side of a level. `Init` clears the last result, reads the star thresholds and
 * picks a critter; `Activate` starts play and `FinishGameplay` settles the last bonus, the side
 * objective and the profile. Points from customers, series, cleaning and the critter pass through
 * `AddScore`, which updates the HUD, checks the stars and sends the event. `useVFX` drops the
 * flying icons and bonus labels without touching the points. While play is active, `Update` brings
 * the critter out and back by a timer.
 */
#include "game/simulation/scoring/GameplayManager.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/BalanceManager.h"
#include "game/data/LevelColumnSheets.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/stage/Stageable.h"
#include "game/localisation/LangManager.h"
#include "game/menus/IngameMenu.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/Critter.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleHeartContainer.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/effects/FlyingCanvas.h"
#include "game/ui/effects/ScoreLabelCanvas.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace qs {
namespace {

const Registration<GameplayManager> registration("GameplayManager");

constexpr float newItemMarkerRise = 0.65f;
constexpr float objectivePanelLinger = 1;

int Whole(float amount) { return static_cast<int>(amount); }

Ref<HUD> CurrentHUD() { return M::UI()->gamePlayMenu->currentHUD; }

/// The one that is on screen, if any.
Ref<HUD> ActiveHUD()
{
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;
    for (const Ref<HUD>& hud : {menu->hudHorizontal, menu->hudVertical}) {
        if (hud && hud->Object()->IsActiveInScene()) return hud;
    }
    return {};
}

Ref<BubbleSpeaker> SpeakerOf(Ref<SceneObject> object)
{
    return object ? object->GetComponent<BubbleSpeaker>() : nullptr;
}

} // namespace

void GameplayManager::Init()
{
    // `Clear` puts away the critter and side objective still held from before, so it comes ahead
    // of the lines that look up new ones.
    Clear();
    currentDifficulty = M::PP()->GetCurrentDifficulty();
    ReadThresholds();

    critters = FindAll<Critter>();
    for (const Ref<Critter>& critter : critters) critter->Init();
    currentCritter = nullptr;
    if (const auto sheet = M::MM()->CritterSheet()) CritterSetup(sheet->Enabled, false, false);

    const Ref<SceneObject> level = M::MM()->levelObject;
    currentSideObjective = level ? level->FindInChildren<SideObjective>() : nullptr;
}

void GameplayManager::ReadThresholds()
{
    const auto cells = M::LM()->levelData.star();
    const std::array thresholds{&star1Treshold, &star2Treshold, &star3Treshold};
    // A difficulty without a column leaves the thresholds as they were.
    if (currentDifficulty < 0 || currentDifficulty >= Count(cells.front())) return;

    for (int star = 0; star < Count(thresholds); ++star) {
        const std::string& cell = cells[star][currentDifficulty];
        const std::optional<int> value = ParseInt(cell);
        // An empty cell quietly means 0, while text that is no number is logged and then counts as
        // 0 too.
        if (!value && !cell.empty()) M::DM()->LogSheetError("Level " + M::LM()->LevelID(), "Bad star threshold", cell);
        *thresholds[star] = value.value_or(0);
    }
}

void GameplayManager::Clear()
{
    score = starsReached = seriesCounter = 0;
    interrupted = anythingWasCleaned = critterFound = active = false;
    useVFX = true;
    coinsEarned = {};
    if (currentCritter) currentCritter->Show(false, true);
    if (currentSideObjective) currentSideObjective->Clear();
}

void GameplayManager::Activate()
{
    // `Update` waits for this flag, and so do the stockers' refills.
    active = true;
    if (currentSideObjective) currentSideObjective->Init();
    MarkNewItems();
    for (const Ref<Stageable>& stageable : M::LM()->stageables) {
        if (stageable) stageable->Init();
    }
}

void GameplayManager::MarkNewItems() const
{
    const Ref<SceneObject> original = M::UI()->newItemPopupTemplate;
    for (const Ref<Item>& item : FindAll<Item>()) {
        // Items are matched by object name against the level's list of new ones.
        if (!original || !Contains(M::LM()->newItems, item->Name())) continue;
        const Ref<SceneObject> marker = Instantiate(original, item->Object()->Parent());
        if (Ref<Text> text = marker->FindInChildren<Text>()) text->SetText(Translate("ui_new_item"));
        marker->SetPosition(Vec3(item->Object()->Position2D() + Vec2(0, newItemMarkerRise), 0));
    }
}

void GameplayManager::FinishGameplay(const std::string& levelName, bool wasInterrupted)
{
    // Once set, the mark stays: an earlier `SetAsInterrupted` outlasts a call with false. The
    // steps below go by the argument alone.
    interrupted = interrupted || wasInterrupted;
    active = false;
    if (currentCritter) currentCritter->Show(false, !wasInterrupted);
    // The bonus has to be in the score before the result goes to the profile. It also has to be
    // judged before the places are wiped at the end, or dirt left by the player would no longer be
    // seen.
    if (!wasInterrupted) CheckAllClean();
    CloseSideObjective(wasInterrupted);

    for (const Ref<Operative>& operative : M::LM()->operatives) {
        if (operative) operative->Halt();
    }
    // A preview leaves the profile alone, and `coinsEarned` stays as `Clear` left it.
    if (!M::LM()->IsPreview()) coinsEarned = M::PP()->HandleScore(levelName, coinsCount);
    for (const Ref<OrderTarget>& target : M::LM()->orderTargetsOnScene) {
        if (target && target->NeedsCleaning()) target->SetDirty(false);
    }
}

void GameplayManager::CheckAllClean()
{
    const auto isDirty = [](Ref<OrderTarget> target) { return target && target->NeedsCleaning(); };
    const bool allClean = std::ranges::none_of(M::OM()->orderPoints, isDirty);
    // A level in which nothing was ever cleaned earns no bonus, even though no place is dirty.
    if (allClean && anythingWasCleaned)
        EarnBonus(BonusType::AllClean, "All Clean", Whole(M::BM()->AllCleanBonus()), 1, {});
}

void GameplayManager::CloseSideObjective(bool atOnce)
{
    if (currentSideObjective && !currentSideObjective->IsComplete()) {
        // An objective still open at the end is closed with its own default outcome, for instance
        // as a success if it only asked that something should not happen.
        currentSideObjective->Complete(currentSideObjective->succeedAtTimelineEnd);
    }
    const Ref<ObjectivesUI> panel = M::UI()->gamePlayMenu->objectives;
    if (atOnce) panel->Hide();
    else panel->CallAfter(objectivePanelLinger, &ObjectivesUI::HideObjective);
}

float GameplayManager::GetGameplayEndDelay() const { return useVFX ? MainManager::Config()->OutroDelay() : 0; }

// Score and stars.

void GameplayManager::AddScore(int amount, Ref<SceneObject> scoreSource, bool showLabel)
{
    // The label is handed the amount gained, not the new total.
    if (Ref<HUD> hud = ActiveHUD()) hud->UpdateScoreLabel(amount);
    score += amount;
    // Stars are checked after the sum is updated, so these points can themselves win one.
    CheckStars();

    if (useVFX && CurrentHUD()) {
        const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
        canvas->FlyItem(canvas->itemTemplate, FlyingCanvas::FlyingObjectType::Coin,
                        scoreSource ? scoreSource->Position2D() : Vec2(0), CurrentHUD()->GetProgressBarEndPosition(),
                        M::UI()->coinSprites(), {}, FlyingObject::FadeType::None, true);
    }
    if (showLabel && SpeakerOf(scoreSource)) M::UI()->scoreLabelCanvas->ShowScoreLabel(SpeakerOf(scoreSource), amount);
    M::EM()->OnScoreAdded(amount);
}

void GameplayManager::AddScore(Ref<Customer> customer)
{
    AddScore(GetCustomerValue(customer), customer->Object(), true);
}

int GameplayManager::GetCustomerValue(Ref<Customer> customer) const
{
    // All in single precision: in double precision some sums come out a point lower.
    const Ref<BalanceManager> balance = M::BM();
    int value = 0;
    for (int k = 0; k < Count(customer->orders); ++k) {
        const float itemScore =
            std::trunc(balance->ScorePerItem() * static_cast<float>(customer->orders[k]->OrderSize()));
        const float multiplier = 1 + static_cast<float>(k) * balance->OrderSequenceScoreMultiplierIncrement();
        // Later orders of the same customer weigh more, and fractions round up. With 10 points an
        // item and an increment of 0.25, orders of 2 and 3 items give 20 and 37.5, which becomes
        // 38: 58 together.
        value += Whole(std::ceil(multiplier * itemScore));
    }

    constexpr float fullHeart = BubbleHeartContainer::heartMaxThreshold - BubbleHeartContainer::heartMinThreshold;
    const float wholeHearts = std::trunc(customer->satisfaction);
    // The part of a heart is measured against the span between the two thresholds and capped at 1.
    // Were the span 0.5 and a heart worth 10, a satisfaction of 2.25 would give 20 + 5, and 2.75
    // would give 20 + 10.
    const float partHeart = std::min(customer->satisfaction - wholeHearts, fullHeart) / fullHeart;
    return value + Whole(balance->ScorePerHeart() * wholeHearts) + Whole(partHeart * balance->ScorePerHeart());
}

void GameplayManager::CheckStars()
{
    // Stars are won in order, several at once if need be. With thresholds of 100, 200 and 300, a
    // jump from 50 to 250 reaches stars 1 and 2 in one call.
    const std::array thresholds{star1Treshold, star2Treshold, star3Treshold};
    while (starsReached < Count(thresholds) && score >= thresholds[starsReached]) ReachStar();
}

void GameplayManager::ReachStar()
{
    // Raised before anything else, since the loop in `CheckStars` ends by it. The number is kept
    // in a local, so that the callback below shows its own star even when another follows at once.
    const int star = ++starsReached;
    if (useVFX && CurrentHUD()) {
        const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
        canvas->FlyItem(
            canvas->starTemplate, FlyingCanvas::FlyingObjectType::Star, Object()->Position2D(),
            CurrentHUD()->GetStarPosition(star), M::UI()->GetDifficultyStarSprite(currentDifficulty, false),
            [star] { CurrentHUD()->DisplayStar(star); }, FlyingObject::FadeType::None, true);
    }
    M::EM()->OnStarReached(star);
}

// Bonuses.

void GameplayManager::EarnBonus(BonusType bonusType, const std::string& message, int amount, int seriesSize,
                                Ref<SceneObject> bonusSource)
{
    // The plain label is turned off here because the one below carries the message as well as the
    // amount.
    AddScore(amount, bonusSource, false);
    M::EM()->OnBonusEarned(bonusType, seriesSize);
    // A bonus without a source speaks from this object.
    const Ref<BubbleSpeaker> speaker = SpeakerOf(bonusSource ? bonusSource : Object());
    if (speaker && useVFX) M::UI()->scoreLabelCanvas->ShowScoreLabel(speaker, amount, message);
}

void GameplayManager::CheckInteractionSeries(InteractionType interactionType)
{
    // The new kind is stored in either case. Repeating the same kind keeps the count, and a change
    // sets it to 0.
    if (std::exchange(seriesType, interactionType) != interactionType) seriesCounter = 0;
}

void GameplayManager::CheckSeriesBonus(InteractionType interactionType)
{
    // An interaction that ends after another kind has begun counts for nothing.
    if (interactionType != seriesType) return;
    const int count = ++seriesCounter;

    const bool pays = interactionType == InteractionType::Service || interactionType == InteractionType::Cleaning;
    // The first in a row pays nothing. With a base of 10 and an increment of 5, the second pays 15
    // and the third 20. Other kinds are counted and reported without pay.
    if (pays && count >= 2) {
        const float amount =
            M::BM()->SeriesBonusBase() + M::BM()->SeriesBonusIncrement() * static_cast<float>(count - 1);
        const Ref<Operative> main = M::LM()->GetMainOperative();
        EarnBonus(BonusType::InARow, std::to_string(count) + " in a row", Whole(amount), 1,
                  main ? main->Object() : nullptr);
    }
    M::EM()->OnInteractionSeries(interactionType, count);
}

// The critter.

void GameplayManager::CritterSetup(const std::vector<std::string>& names, bool showAtOnce, bool neverHide)
{
    instantShow = showAtOnce;
    dontHide = neverHide;
    enabledCritters = critters;
    std::erase_if(enabledCritters, [&](Ref<Critter> critter) { return !critter || !Contains(names, critter->Name()); });
    // When no name matches, the critter chosen before stays current.
    if (enabledCritters.empty()) return;

    const Ref<Critter> previous = std::exchange(currentCritter, Random::Pick(enabledCritters));
    // A critter the new choice passes over would otherwise stay out, clickable, for the rest of the level.
    if (previous && previous != currentCritter && previous->visible) previous->Show(false, true);
}

void GameplayManager::CritterSetup(const std::set<std::string>& names, bool showAtOnce, bool neverHide)
{
    CritterSetup(std::vector<std::string>(names.begin(), names.end()), showAtOnce, neverHide);
}

void GameplayManager::CritterSetup(const std::string& names, bool showAtOnce, bool neverHide)
{
    // The names are split at spaces, so an object whose name contains one can't be chosen this
    // way.
    CritterSetup(Split(names, ' '), showAtOnce, neverHide);
}

void GameplayManager::Update()
{
    if (!active || critterFound || !currentCritter) return;
    // One timer serves both phases and is set back at each change. `visible` turns only when the
    // animation calls back, so the reset also keeps the next frames from firing the same trigger
    // again.
    critterTimer += Time::Delta();

    if (currentCritter->visible) {
        // With `dontHide` the critter stays out until it is found or the gameplay ends.
        if (dontHide || critterTimer < M::BM()->CritterShowTime()) return;
        critterTimer = 0;
        currentCritter->Show(false, true);
        // The next place is drawn as this one hides, and can be the same again.
        if (!enabledCritters.empty()) currentCritter = Random::Pick(enabledCritters);
    } else if (instantShow || critterTimer >= M::BM()->CritterHideTime()) {
        // Skips the first wait only; later appearances go by the hide time.
        instantShow = false;
        critterTimer = 0;
        currentCritter->Show(true, true);
        M::EM()->OnCritterShowed();
    }
}

void GameplayManager::OnCritterClicked()
{
    if (critterFound || !currentCritter) return;
    // Set first, so that a second click pays nothing; it also stops `Update`.
    critterFound = true;
    currentCritter->Show(false, true);
    EarnBonus(BonusType::Critter, "Critter Found", Whole(M::BM()->CritterBonus()), 1, currentCritter->Object());

    const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
    canvas->FlyItem(
        canvas->itemTemplate, FlyingCanvas::FlyingObjectType::Item, currentCritter->Object()->Position2D(),
        CurrentHUD()->GetCritterPosition(), M::UI()->GetDifficultyCritterSprite(currentDifficulty, false),
        [level = M::LM()->LevelID()] { M::EM()->OnCritterFound(level); }, FlyingObject::FadeType::None, false);
}

} // namespace qs
