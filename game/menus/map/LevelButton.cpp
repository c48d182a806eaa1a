/*
 * Shows one level in the location popup and plays its score or unlock animation when due.
 * `RefreshLabel` drives it all: it sets the skin from `StateToShow`, then starts the score
 * animation, the unlocking or the display of earlier results. The animations report back through
 * the events, and the end of the unlocking runs `RefreshLabel` again. `playingScoreAnimaton` and
 * the level's `unlockAnimationPlayed` keep these passes from repeating or overtaking one another.
 * `levelData` must be set before a refresh.
 */
#include "game/menus/map/LevelButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/menus/map/LevelMenuBackground.h"
#include "game/menus/map/MapLevels.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"

#include <fmt/format.h>

namespace qs {

namespace {

const Registration<LevelButton> registration("LevelButton");

bool IsBackFromLevel() { return M::MM()->GetSourceContentType() == ContentType::GamePlay; }

} // namespace

void LevelButton::Describe(Schema<LevelButton>& schema)
{
    // The operations are called by name from the animations, so a name changed here has to change
    // there too.
    schema.Field("type", &LevelButton::type)
        .Field("levelNumberLabel", &LevelButton::levelNumberLabel)
        .Field("star1", &LevelButton::star1)
        .Field("star2", &LevelButton::star2)
        .Field("star3", &LevelButton::star3)
        .Field("diamond", &LevelButton::diamond)
        .Field("critter", &LevelButton::critter)
        .Operation("AnimateStar1", &LevelButton::AnimateStar1)
        .Operation("AnimateStar2", &LevelButton::AnimateStar2)
        .Operation("AnimateStar3", &LevelButton::AnimateStar3)
        .Operation("AnimateCritter", &LevelButton::AnimateCritter)
        .Operation("AnimateDiamond", &LevelButton::AnimateDiamond)
        .Operation("OnScoreAnimationEnd", &LevelButton::OnScoreAnimationEnd)
        .Operation("OnUnlockAnimationEnd", &LevelButton::OnUnlockAnimationEnd);
}

void LevelButton::Init()
{
    // Inactive objects are included in both searches, so the button and the popup are found while
    // they are hidden.
    button = FindInChildren<Root::SkinableButton>(Include::Inactive);
    animator = GetComponent<Animator>();
    popup = FindInParents<LocationPopup>(Include::Inactive);
    levelData = nullptr;
    levelName.clear();
}

void LevelButton::RefreshLabel()
{
    // Comes first, because the state, the score test and the unlocking below all go by
    // `levelName`.
    levelName = levelData->levelId;
    if (levelNumberLabel) {
        levelNumberLabel->SetText(std::to_string(levelData->levelOrder));
        levelNumberLabel->Object()->SetActive(true);
    }
    RefreshStarSprites();
    isActive = levelData->active;
    const std::string state = StateToShow();
    const bool looksLocked = state == "Locked";
    SetButtonState(state);

    playingScoreAnimaton = false;
    if (IsScoreDue()) StartScoreAnimation();
    // While a score is being shown, the next level has to wait; `OnScoreAnimationEnd` then reports
    // to the popup.
    if (popup && !playingScoreAnimaton) popup->UnlockNextLevel(levelName);

    // The popup is tested before `WaitsForScore`, which uses it unchecked. A level that is still
    // locked shows no earlier results, except the default level.
    if (IsUnlockPending() && popup && !WaitsForScore()) HandleUnlock();
    else if (animator && (!looksLocked || levelName == PlayerProfile::GetDefaultLevelName())) ShowEarlierResults();

    const int requestedLocation = MainManager::SplitLevelID(MainManager::SceneName()).locationNo;
    if (LocationOf(levelName) == std::to_string(requestedLocation)) button->SetEnabled(true);
    // The state is worked out again, not taken from `state`: the steps above may have marked the
    // unlocking as played, which turns "Locked" into "Current" and keeps the button on show.
    if (levelData->type == "ML" && StateToShow() == "Locked") Object()->SetActive(false);
}

void LevelButton::RefreshStarSprites()
{
    const auto show = [](Ref<Image> image, Asset<Picture> picture) {
        if (image) image->SetPicture(std::move(picture));
    };
    const Ref<UIManager> ui = M::UI();
    show(star1, ui->GetDifficultyStarSprite(levelData->stars[0], true));
    show(star2, ui->GetDifficultyStarSprite(levelData->stars[1], true));
    show(star3, ui->GetDifficultyStarSprite(levelData->stars[2], true));
    show(critter, ui->GetDifficultyCritterSprite(levelData->critter, true));
    show(diamond, ui->GetDifficultyDiamondSprite(levelData->diamond, true));
}

/// A level that has just been reached keeps its lock until its unlocking plays.
std::string LevelButton::StateToShow() const
{
    if (!levelData->active) return "Locked";
    if (!levelData->current) return "Unlocked";
    // Applies only while a level id is set in the level manager. Without one, or after the
    // unlocking has been played, the current level shows as "Current" at once, and the default
    // level is never held back.
    const bool justReached = !levelData->unlockAnimationPlayed && !M::LM()->LevelID().empty();
    return justReached && levelName != PlayerProfile::GetDefaultLevelName() ? "Locked" : "Current";
}

void LevelButton::SetButtonState(const std::string& state)
{
    // The skin is looked up by a joined name such as "levelButtonLocked", and has to be set before
    // `UIGameSkin` applies it.
    button->skinType = UIManager::GetButtonSkinType("levelButton" + state);
    button->UIGameSkin();
    if (animator) animator->SetBool("current", state == "Current");
}

void LevelButton::ChangeEnvironment(const std::string& enviro, bool instant)
{
    if (const auto background = Find<LevelMenuBackground>())
        background->ChangeEnvironment(enviro, levelData->chapter, instant);
}

bool LevelButton::IsScoreDue() const
{
    // All of these must hold: this is the level just played, it is completed, the popup has not
    // shown its score yet, and the player has come from the game after seeing the summary.
    return levelName == M::LM()->LevelID() && HasCompleted(levelName) && popup && !popup->scoreAnimated &&
           IsBackFromLevel() && M::GM()->seenSummary;
}

void LevelButton::StartScoreAnimation()
{
    if (!animator) {
        OnScoreAnimationEnd();
        // The call above clears the flag, so it is set afterwards. `RefreshLabel` then takes the
        // score as dealt with and does not unlock the next level a second time.
        playingScoreAnimaton = true;
        return;
    }
    if (IsServiceType(levelData->type)) animator->SetTrigger("score");
    ChangeEnvironment(levelData->enviroAfter, true);
    // Only a service level sets the trigger here. For another type, or if the animator lacks it,
    // the flag stays false and `RefreshLabel` goes on to the next level itself.
    playingScoreAnimaton = animator->IsTriggerSet("score");
}

void LevelButton::OnScoreAnimationEnd()
{
    if (popup) popup->OnScoreAnimationEnd(levelName);
    playingScoreAnimaton = false;
}

bool LevelButton::IsUnlockPending() const
{
    return levelData && levelData->current && !levelData->unlockAnimationPlayed;
}

bool LevelButton::WaitsForScore() const
{
    // The level played may have no button in this popup, or a hidden one; then there is no score
    // to wait for.
    const Ref<LevelButton> played = popup->GetLevelButton(M::LM()->LevelID());
    return played && played->Object()->IsActiveSelf() && IsBackFromLevel();
}

void LevelButton::HandleUnlock()
{
    if (!IsUnlockPending()) return;
    // First, or the refresh below would come straight back here.
    MarkUnlockAnimationAsPlayed();
    ChangeEnvironment(levelData->enviroBefore, false);
    if (animator) Celebrate("unlock", UISoundMarker::levelButtonUnlock);
    else RefreshLabel();
    // `RefreshLabel` chose the skin while the level still counted as just reached and so looked
    // locked. This replaces it.
    SetButtonState("Current");
}

void LevelButton::MarkUnlockAnimationAsPlayed()
{
    // The exchange returns the old value, so the profile is told only the first time.
    if (!std::exchange(levelData->unlockAnimationPlayed, true)) M::PP()->SetUnlockAnimationPlayed(levelData->levelId);
}

void LevelButton::ShowEarlierResults()
{
    Trigger("unlocked");
    MarkUnlockAnimationAsPlayed();
    UnlockStar1();
    UnlockStar2();
    UnlockStar3();
    UnlockCritter();
    UnlockDiamond();
}

void LevelButton::UnlockStar(int index)
{
    // A star counts as won from 0 upwards: `stars[0]` at 0 sets "star1_unlocked", and -1 sets
    // nothing. While the score animation plays, it reveals the stars one by one, so they must not
    // appear beforehand.
    if (levelData->stars[index] >= 0 && !playingScoreAnimaton) Trigger(fmt::format("star{}_unlocked", index + 1));
}

void LevelButton::UnlockCritter()
{
    if (levelData->critter >= 0) Trigger("critter_unlocked");
}

void LevelButton::UnlockDiamond()
{
    if (levelData->diamond >= 0) Trigger("diamond_unlocked");
}

void LevelButton::AnimateStar(int index)
{
    // The score animation calls this for every star, so one that was not won has to pass without
    // movement or sound.
    if (levelData->stars[index] >= 0) Celebrate(fmt::format("star{}", index + 1), UISoundMarker::locationPopupStar);
}

void LevelButton::AnimateCritter()
{
    if (levelData->critter >= 0) Celebrate("critter", UISoundMarker::locationPopupCritter);
}

void LevelButton::AnimateDiamond()
{
    if (levelData->diamond >= 0) Celebrate("diamond", UISoundMarker::locationPopupDiamond);
}

void LevelButton::Trigger(const std::string& trigger) const
{
    if (animator) animator->SetTrigger(trigger);
}

void LevelButton::Celebrate(const std::string& trigger, UISoundMarker sound) const
{
    // Does nothing without an animator, but the sound below is played all the same.
    Trigger(trigger);
    M::AM()->OnPlayUISoundDelegate(sound, Object());
}

} // namespace qs
