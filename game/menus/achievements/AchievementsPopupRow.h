#pragma once

#include "game/menus/achievements/Achievement.h"

namespace qs {

class AchievementsPopupRow;
class Image;
class Text;

/// One stage's star in an achievement's row. Its animator, which is optional, gets "unlock" and "unlocked".
class AchievementStar : public Component {
public:
    static void Describe(Schema<AchievementStar>& schema);

    /// Joins the row that shows it.
    void Init(Ref<AchievementsPopupRow> shownIn) { row = std::move(shownIn); }
    void Unlock(bool instant);
    void OnUnlockAnimationEnd();
    bool IsAnimating() const { return isAnimating; }

private:
    Ref<AchievementsPopupRow> row;
    bool isAnimating = false;
};

/// An achievement in the list or the toast. The icon of the stage before, or a silhouette, stands in for the current
/// one until its unlock has been shown. Its animator, which is optional, gets "unlock" and "unlocked".
class AchievementsPopupRow : public Component {
public:
    static void Describe(Schema<AchievementsPopupRow>& schema);

    /// The progress is shown against the next goal, or with `showCurrentStageGoalAsTarget` the one just reached.
    void Init(Ref<Achievement> shown, bool showCurrentStageGoalAsTarget);
    void UpdateState(bool forceUnlocked);
    /// The newest star, then the icon; in the end the achievement is seen.
    Routine HandleUnlock();
    void OnUnlockAnimationEnd();

    bool Seen() const { return achievement->Seen(); }
    bool Unlocked() const { return unlocked; }
    float GetHeight() const;

    /// Shown while a controller has the row selected.
    Ref<SceneObject> selectionFrame;

private:
    std::vector<Ref<AchievementStar>> Stars() const { return {star1, star2, star3}; }
    void UnlockStars(bool forceInstant);
    void Unlock();
    void ShowTexts();
    void ShowAsUnlocked();
    void ShowCurrentIcon();

    Ref<Image> previousStageIcon, currentStageIcon;
    Ref<Text> title, description, progress;
    /// Optional: shows the description in the place of both texts, for an achievement without a name.
    Ref<Text> untitledMessage;
    Ref<AchievementStar> star1, star2, star3;

    Ref<Achievement> achievement;
    /// Stand-ins where there is no such stage, so that each has something to show.
    Achievement::AchievementStage previousStage, currentStage;
    int shownGoal = 0;
    int currentStageIndex = 0;
    bool unlocked = false, hasPreviousStage = false;
};

} // namespace qs
