/*
 * Presents the result of a level and leads on to the next timeline, a replay or the map. `Open`
 * checks the level, resets the state and fills in the texts, pictures and buttons. The stars,
 * coins and sounds are then staged through the operations registered in `Describe`, which take
 * score and rewards from the gameplay manager and fire animator triggers. Stars, critter and
 * diamond share one reward order, on which the coin triggers, the profile record and `CoinsEarned`
 * must agree. `leaving` lets only the first press of a button through.
 */
#include "game/menus/SummaryPopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/menus/achievements/AchievementsMessagePopup.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace qs {

namespace {

const Registration<SummaryPopup, Popup> registration("SummaryPopup");

constexpr float appearDelay = 0.2f;
constexpr float leaveTime = 0.5f;

/// In the order of `GameplayManager::CoinsEarned`.
constexpr std::array coinTriggers{"CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"};

/// 0 for star 0.
int Threshold(int star)
{
    // Takes 0 to 3. The entry for 0 gives the first star a lower bound, so that `FillTrigger` can
    // treat all three alike.
    return std::array{0, M::GM()->star1Treshold, M::GM()->star2Treshold, M::GM()->star3Treshold}[star];
}

void Sound(UISoundMarker marker) { M::AM()->OnPlayUISoundDelegate(marker, M::AM()->Object()); }

} // namespace

// The star is a template argument so that each star has an operation of its own that needs no
// parameter.
template <int star> void SummaryPopup::ShowStar() { Trigger(fmt::format("Star{}_show", star)); }

template <int star> void SummaryPopup::AnimateFillStar()
{
    // No trigger means that the score has not got into this star's range, or that the animator has
    // no step low enough; the star then stays as it is.
    const std::string trigger = FillTrigger(star);
    if (!trigger.empty()) Trigger(trigger);
}

// Stars count from 1 and rewards from 0: star 2 is reward 1, whose trigger is "CoinStar2".
template <int star> void SummaryPopup::CoinStar() { DropCoin(star - 1); }

template <auto marker> void SummaryPopup::PlaySound() { M::AM()->PlaySound(marker, M::AM()->Object()); }

void SummaryPopup::Describe(Schema<SummaryPopup>& schema)
{
    schema.Field("star1ThresholdText", &SummaryPopup::star1ThresholdText)
        .Field("star2ThresholdText", &SummaryPopup::star2ThresholdText)
        .Field("star3ThresholdText", &SummaryPopup::star3ThresholdText)
        .Field("star1", &SummaryPopup::star1)
        .Field("star2", &SummaryPopup::star2)
        .Field("star3", &SummaryPopup::star3)
        .Field("critter", &SummaryPopup::critter)
        .Field("diamond", &SummaryPopup::diamond)
        .Field("scoreCount", &SummaryPopup::scoreCount)
        .Field("buttonSuccContinue", &SummaryPopup::buttonSuccContinue)
        .Field("buttonSuccReplay", &SummaryPopup::buttonSuccReplay)
        .Field("buttonFailMap", &SummaryPopup::buttonFailMap)
        .Field("buttonFailReplay", &SummaryPopup::buttonFailReplay)
        .Field("winFrames", &SummaryPopup::winFrames)
        .Operation("Confirmation", &SummaryPopup::Confirmation)
        .Operation("ShowStar1", &SummaryPopup::ShowStar<1>)
        .Operation("ShowStar2", &SummaryPopup::ShowStar<2>)
        .Operation("ShowStar3", &SummaryPopup::ShowStar<3>)
        .Operation("AnimateFillStar1", &SummaryPopup::AnimateFillStar<1>)
        .Operation("AnimateFillStar2", &SummaryPopup::AnimateFillStar<2>)
        .Operation("AnimateFillStar3", &SummaryPopup::AnimateFillStar<3>)
        .Operation("CoinStar1", &SummaryPopup::CoinStar<1>)
        .Operation("CoinStar2", &SummaryPopup::CoinStar<2>)
        .Operation("CoinStar3", &SummaryPopup::CoinStar<3>)
        .Operation("CoinCritter", &SummaryPopup::CoinCritter)
        .Operation("CoinDiamond", &SummaryPopup::CoinDiamond)
        .Operation("AnimateCritter", &SummaryPopup::AnimateCritter)
        .Operation("AnimateDiamond", &SummaryPopup::AnimateDiamond)
        .Operation("AnimateLevelComplete", &SummaryPopup::AnimateLevelComplete)
        .Operation("PlaySoundStar1", &SummaryPopup::PlaySound<UISoundMarker::summaryStar1>)
        .Operation("PlaySoundStar2", &SummaryPopup::PlaySound<UISoundMarker::summaryStar2>)
        .Operation("PlaySoundStar3", &SummaryPopup::PlaySound<UISoundMarker::summaryStar3>)
        .Operation("PlaySoundCritter", &SummaryPopup::PlaySound<UISoundMarker::summaryCritter>)
        .Operation("PlaySoundDiamond", &SummaryPopup::PlaySound<UISoundMarker::summaryDiamond>)
        .Operation("PlaySoundCoin", &SummaryPopup::PlaySound<UISoundMarker::summaryCoin>)
        .Operation("PlaySoundLevelComplete", &SummaryPopup::PlaySound<UISoundMarker::summaryLevelComplete>)
        .Operation("StarAnimationFinished", &SummaryPopup::StarAnimationFinished);
}

void SummaryPopup::OnFirstFrame()
{
    buttonSuccContinue->onClick.Add(this, [this] { Leave(false); });
    buttonSuccReplay->onClick.Add(this, [this] { Leave(true); });
    buttonFailReplay->onClick.Add(this, [this] { Leave(true); });
    buttonFailMap->onClick.Add(this, &SummaryPopup::GoToMap);
}

void SummaryPopup::Open(const std::string& location, const std::string& level)
{
    // Rows are keyed by location and level joined with an underscore, such as "forest_3" for
    // "forest" and "3". For an unknown key the popup stays closed and nothing is changed.
    if (!M::MM()->LevelSheet()->rows.Find(location + "_" + level)) {
        M::DM()->Log("Ended invalid level");
        return;
    }
    const Ref<GameplayManager> result = M::GM();
    result->seenSummary = true;
    // The popup can be opened again; without this reset its buttons would stay dead after the
    // first use.
    leaving = false;
    Open();
    // The achievements message makes room here and is brought back by `OnAnimationFinish`.
    if (M::UI()->achievementsMessagePopup) M::UI()->achievementsMessagePopup->StepAside();
    StartRoutine(Appear());
    InitDiamonds();
    ShowButtons(result->starsReached > 0);
    OpenArt(result->currentDifficulty);
    const Ref<SideObjective> objective = result->currentSideObjective;
    // A level without a side objective counts as one whose diamond was not won.
    OpenAnimation(result->score, result->CritterFound(), objective && objective->Success());
}

void SummaryPopup::OnAnimationFinish()
{
    // Read before the base call, which may change it.
    const bool wasOpen = isOpen;
    Popup::OnAnimationFinish();
    if (wasOpen && M::UI()->achievementsMessagePopup) M::UI()->achievementsMessagePopup->Open();
}

// The popup is already open but stays transparent for the delay. The wait is in real time, so it
// also ends while game time is halted.
Routine SummaryPopup::Appear()
{
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    group->SetAlpha(0);
    co_await RealSeconds(appearDelay);
    group->SetAlpha(1);
}

void SummaryPopup::InitDiamonds()
{
    const LevelData* record = M::PP()->GetLevelData(M::LM()->LevelID());
    if (!record) {
        M::DM()->LogWarning("The profile has no record of level " + M::LM()->LevelID());
        return;
    }
    // The order must be that of `coinTriggers`, because one index serves this array, the triggers
    // and `CoinsEarned`.
    const std::array wonAt{record->stars[0], record->stars[1], record->stars[2], record->critter, record->diamond};
    for (std::size_t reward = 0; reward < wonAt.size(); ++reward) {
        // Marks rewards that the profile holds but that brought no coin this time. With 0 recorded
        // for star 1, -1 for star 2 and no coins earned, only "CoinStar1_complete" fires. Rewards
        // earned now are left to `DropCoin`.
        if (wonAt[reward] >= 0 && !M::GM()->CoinsEarned()[reward])
            Trigger(fmt::format("{}_complete", coinTriggers[reward]));
    }
}

// One pair of buttons is active at a time, and `Escape` relies on that to tell which way out
// applies.
void SummaryPopup::ShowButtons(bool won)
{
    buttonFailMap->Object()->SetActive(!won);
    buttonFailReplay->Object()->SetActive(!won);
    buttonSuccContinue->Object()->SetActive(won);
    buttonSuccReplay->Object()->SetActive(won);
    for (const Ref<SceneObject>& frame : winFrames) frame->SetActive(won);
}

void SummaryPopup::OpenArt(int difficulty)
{
    for (const Ref<Image>& star : {star1, star2, star3}) {
        // A vertically filled image can show just the lower or upper part of its picture, as a
        // partly reached star needs.
        star->SetType(Image::Type::Filled);
        star->SetFillMethod(Image::FillMethod::Vertical);
        star->SetPicture(M::UI()->GetDifficultyStarSprite(difficulty, false));
        star->SetColor({});
    }
    critter->SetPicture(M::UI()->GetDifficultyCritterSprite(difficulty, false));
    diamond->SetPicture(M::UI()->GetDifficultyDiamondSprite(difficulty, false));
}

void SummaryPopup::OpenAnimation(int score, bool critterFoundNow, bool diamondWonNow)
{
    // Kept for `AnimateCritter` and `AnimateDiamond`, which run later and do nothing when their
    // flag is false.
    critterFound = critterFoundNow;
    diamondWon = diamondWonNow;
    star1ThresholdText->SetText(std::to_string(Threshold(1)));
    star2ThresholdText->SetText(std::to_string(Threshold(2)));
    star3ThresholdText->SetText(std::to_string(Threshold(3)));
    scoreCount->SetText(std::to_string(score));
}

// Picks the animation that fits how far the score lies between the previous threshold and this
// star's. With thresholds 100 and 200, a score of 150 gives 50 percent for star 2 and asks for
// "Star2_fill_50". If the animator only has steps 25 and 40, the search goes down and settles on
// 40.
std::string SummaryPopup::FillTrigger(int star) const
{
    const int score = M::GM()->score, from = Threshold(star - 1), to = Threshold(star);
    // Tested first, so that equal thresholds never reach the division: a score below `to` and
    // above `from` means that `to` is the larger.
    if (score >= to) return fmt::format("Star{}_fill_full", star);
    if (score <= from || !animator) return {};
    const float progress = static_cast<float>(score - from) / static_cast<float>(to - from);
    // The cap at 99 keeps the number to two digits even if the division rounds up to 1. Zero is
    // not tried, so a score just above the lower threshold may give no trigger.
    for (int percent = std::min(static_cast<int>(progress * 100), 99); percent > 0; --percent) {
        const std::string trigger = fmt::format("Star{}_fill_{:02}", star, percent);
        if (animator->HasTrigger(trigger)) return trigger;
    }
    return {};
}

// Tells the caller whether a coin fell, so that the critter and the diamond sound only for a coin
// earned. The stars ignore the answer; their coin sound is an operation of its own.
bool SummaryPopup::DropCoin(int reward)
{
    const bool earned = M::GM()->CoinsEarned()[reward];
    if (earned) Trigger(coinTriggers[reward]);
    return earned;
}

void SummaryPopup::CoinCritter()
{
    if (DropCoin(GameplayManager::CRITTER_DIAMOND_INDEX)) Sound(UISoundMarker::summaryCoin);
}

void SummaryPopup::CoinDiamond()
{
    if (DropCoin(GameplayManager::SIDE_OBJECTIVE_DIAMOND_INDEX)) Sound(UISoundMarker::summaryCoin);
}

void SummaryPopup::AnimateCritter()
{
    if (!critterFound) return;
    Trigger("Critter");
    Sound(UISoundMarker::summaryCritter);
}

void SummaryPopup::AnimateDiamond()
{
    if (!diamondWon) return;
    Trigger("Diamond");
    Sound(UISoundMarker::summaryDiamond);
}

void SummaryPopup::AnimateLevelComplete()
{
    // Without a star the level was not won, and the trigger is left out.
    if (M::GM()->starsReached > 0) Trigger("LevelComplete");
}

void SummaryPopup::StarAnimationFinished(const std::string& name) { M::DM()->Log(std::string(34, '-') + name); }

bool SummaryPopup::Escape()
{
    // Raises the click of the button on show, so the key takes the same path as a press, including
    // the check of `leaving`.
    if (buttonSuccContinue->Object()->IsActiveInScene()) buttonSuccContinue->onClick.Raise();
    else if (buttonFailMap->Object()->IsActiveInScene()) buttonFailMap->onClick.Raise();
    else Close();
    return true;
}

void SummaryPopup::Leave(bool replay)
{
    // `exchange` returns the old value, so only the first call starts the routine; a second press
    // during the fade does nothing.
    if (!std::exchange(leaving, true)) StartRoutine(FadeAndLeave(replay));
}

Routine SummaryPopup::FadeAndLeave(bool replay)
{
    M::UI()->FadeOut(leaveTime);
    // Waits as long as the fade lasts, so that the popup closes behind a dark screen.
    co_await RealSeconds(leaveTime);
    Close();
    if (!replay) {
        M::LM()->StartNextTimeline(false);
        co_return;
    }
    // Set before the replay is requested, so that the target is in place when the content starts
    // again.
    M::LM()->targetTimelineType = TimelineType::Intro;
    M::MM()->ReplayContent();
}

void SummaryPopup::GoToMap()
{
    // Shares the flag with `Leave`, so the map cannot be opened while a replay is already fading
    // out.
    if (std::exchange(leaving, true)) return;
    Close();
    M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay, true);
}

void SummaryPopup::Confirmation()
{
    M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay, true);
    Close();
}

} // namespace qs
