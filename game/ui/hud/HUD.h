#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;
class Button;
class Clock;
class Image;
class InventoryView;
class RectTransform;
class SideObjective;
class Slider;
class Text;

/// The bar beside a level: the score and its stars, the critter and diamond, the clock, the inventory and the menu
/// button. The in-game menu holds a horizontal and a vertical one.
class HUD : public Component {
public:
    static void Describe(Schema<HUD>& schema);

    void Init();
    /// Shows star 1, 2 or 3 as reached.
    void DisplayStar(int starNumber);
    /// Counts the shown score up by that many points. Several may count at once.
    Routine UpdateScore(int score);
    void UpdateScoreLabel(int score) { StartRoutine(UpdateScore(score)); }

    // World positions for things to fly to.
    Vec3 GetProgressBarEndPosition() const;
    Vec3 GetCritterPosition() const;
    /// The origin for a number other than 1, 2 or 3.
    Vec3 GetStarPosition(int starNumber) const;

    /// None when the HUD has no clock of the skin's type.
    Ref<Clock> GetClock() const { return clock; }
    Ref<RectTransform> Rectangle() const;
    // Its size when it was first initialised.
    float OriginalWidth() const { return originalSize.value_or(Vec2(0)).x; }
    float OriginalHeight() const { return originalSize.value_or(Vec2(0)).y; }

    Ref<Button> menuButton;
    Ref<InventoryView> inventory;
    Ref<Image> critterRawImage, diamondRawImage;
    Ref<Image> star1Image, star2Image, star3Image;
    Ref<Slider> progressSlider;
    Ref<Text> scoreLabel, levelLabel;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnCritterFound();
    void OnSideObjectiveComplete(Ref<SideObjective> so, bool success);
    void ChooseClock();
    void ShowScore(int score);
    void ShowLevelName();
    float ProgressFor(int score) const;
    Ref<Image> StarImage(int starNumber) const;

    Ref<Animator> star1Animator, star2Animator, star3Animator;
    // Where the three thresholds sit on the bar.
    float star1Progress = 0.6f, star2Progress = 0.75f, star3Progress = 0.9f;
    /// Seconds over which one addition counts up.
    float scoreUpdateTime = 2;

    Ref<Clock> clock;
    int displayedScore = 0;
    std::optional<Vec2> originalSize;
};

} // namespace qs
