#pragma once

#include "game/menus/map/LocationPopup.h"

namespace qs {

enum class UISoundMarker;

/// One level in the location popup: its number, what has been won there, and whether it is locked, open or current.
///
/// Its animator, if any, reveals the rewards. "score" counts up a fresh result, calling each `Animate...` in turn and
/// then `OnScoreAnimationEnd`; "unlock" ends by calling `OnUnlockAnimationEnd`; "unlocked" and a reward's
/// "..._unlocked" show at once what was won earlier.
class LevelButton : public Component {
public:
    enum class Type { timeManagement, mysteryLocation };

    static void Describe(Schema<LevelButton>& schema);

    /// Also forgets its level, which may have been another player's.
    void Init();
    /// Shows `levelData`, and starts whichever animation is due.
    void RefreshLabel();
    void RefreshStarSprites();
    /// "Locked", "Unlocked", "Current" or "Selected".
    void SetButtonState(const std::string& state);
    void ChangeEnvironment(const std::string& enviro, bool instant);
    /// Plays the unlocking, once, for the current level.
    void HandleUnlock();
    void MarkUnlockAnimationAsPlayed();

    void UnlockStar1() { UnlockStar(0); }
    void UnlockStar2() { UnlockStar(1); }
    void UnlockStar3() { UnlockStar(2); }
    void UnlockCritter();
    void UnlockDiamond();

    // Animation events.
    void AnimateStar1() { AnimateStar(0); }
    void AnimateStar2() { AnimateStar(1); }
    void AnimateStar3() { AnimateStar(2); }
    void AnimateCritter();
    void AnimateDiamond();
    void OnScoreAnimationEnd();
    void OnUnlockAnimationEnd() { RefreshLabel(); }

    /// Whether its level is unlocked.
    bool IsActive() const { return isActive; }
    Ref<Root::SkinableButton> GetButton() const { return button; }

    Type type = Type::timeManagement;
    /// The popup's; null until it is given a level, and kept while it is hidden.
    LocationPopup::LevelData* levelData = nullptr;
    std::string levelName;

private:
    std::string StateToShow() const;
    bool IsScoreDue() const;
    void StartScoreAnimation();
    bool IsUnlockPending() const;
    /// Whether the button of the level just played is there to start the unlocking when its score is counted.
    bool WaitsForScore() const;
    void ShowEarlierResults();
    void UnlockStar(int index);
    void AnimateStar(int index);
    void Trigger(const std::string& trigger) const;
    void Celebrate(const std::string& trigger, UISoundMarker sound) const;

    Ref<Text> levelNumberLabel;
    Ref<Image> star1, star2, star3, diamond, critter;

    bool isActive = false;
    bool playingScoreAnimaton = false;
    Ref<Root::SkinableButton> button;
    Ref<Animator> animator;
    Ref<LocationPopup> popup;
};

} // namespace qs
