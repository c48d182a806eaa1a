/*
 * Shows the running game's score, stars, rewards and level name, and picks the clock that suits
 * the skin. Init prepares the bar for a level, and OnEnabled then catches up with the state in the
 * GameplayManager. Score additions run as routines that all feed displayedScore, and ShowScore
 * keeps the number and the slider in step with it. Critter and diamond pictures follow events from
 * the EventManager. The position getters give flying rewards their targets.
 */
#include "game/ui/hud/HUD.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/localisation/LangManager.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/InventoryView.h"
#include "game/ui/skin/UIConfig.h"

namespace qs {

namespace {

const Registration<HUD> registration("HUD");

// An image that this HUD lacks is skipped.
void ShowReward(Ref<Image> image, Asset<Picture> picture, bool shown)
{
    if (!image) return;
    image->SetPicture(std::move(picture));
    image->SetEnabled(shown);
}

} // namespace

void HUD::Describe(Schema<HUD>& schema)
{
    schema.Field("menuButton", &HUD::menuButton)
        .Field("inventory", &HUD::inventory)
        .Field("critterRawImage", &HUD::critterRawImage)
        .Field("diamondRawImage", &HUD::diamondRawImage)
        .Field("star1Image", &HUD::star1Image)
        .Field("star2Image", &HUD::star2Image)
        .Field("star3Image", &HUD::star3Image)
        .Field("star1Animator", &HUD::star1Animator)
        .Field("star2Animator", &HUD::star2Animator)
        .Field("star3Animator", &HUD::star3Animator)
        .Field("progressSlider", &HUD::progressSlider)
        .Field("star1Progress", &HUD::star1Progress)
        .Field("star2Progress", &HUD::star2Progress)
        .Field("star3Progress", &HUD::star3Progress)
        .Field("scoreLabel", &HUD::scoreLabel)
        .Field("levelLabel", &HUD::levelLabel)
        .Field("scoreUpdateTime", &HUD::scoreUpdateTime);
}

void HUD::Init()
{
    // Init may run again after the bar has been resized, so only the first size is kept.
    if (!originalSize) originalSize = Rectangle()->Size();
    M::EM()->CritterFound.AddOnce(this, &HUD::OnCritterFound);
    M::EM()->SideObjectiveComplete.AddOnce(this, &HUD::OnSideObjectiveComplete);
    scoreLabel->SetText(std::to_string(displayedScore));
    progressSlider->SetValue(0);
    ShowReward(critterRawImage, nullptr, false);
    ShowReward(diamondRawImage, nullptr, false);
    inventory->Clear();
    ChooseClock();
}

void HUD::ChooseClock()
{
    const Ref<UIConfig> skin = M::UI()->gameSkin();
    // Without a skin the ordinary clock is wanted. Clocks of another type are hidden.
    const Clock::ClockType wanted = skin ? skin->clockType : Clock::ClockType::Clock;
    for (const Ref<Clock>& candidate : FindAllInChildren<Clock>()) {
        if (candidate->clockType == wanted) clock = candidate;
        else candidate->Object()->SetActive(false);
    }
}

void HUD::OnEnabled()
{
    if (!M::GM()) return;
    ShowScore(M::GM()->score);
    // Repeats the stars already reached, so a HUD that is enabled partway through a level shows
    // them too.
    for (int star = 1; star <= M::GM()->starsReached; ++star) DisplayStar(star);
    ShowLevelName();
}

void HUD::OnFirstFrame()
{
    menuButton->onClick.Add(this, [] {
        if (M::UI()->settingsPopup) M::UI()->settingsPopup->Open();
    });
}

void HUD::ShowLevelName()
{
    const auto sheet = M::MM()->LevelSheet();
    const LevelSheetData* row = sheet ? sheet->rows.Find(M::MM()->LevelID()) : nullptr;
    // Without a sheet or a row for this level the label keeps its text.
    if (!row) return;
    levelLabel->SetText(M::LANG()->ReplaceInTranslation("hud_level_name", LangManager::MARKER_LEVEL_ORDER,
                                                        std::to_string(row->levelOrder)));
}

Ref<Image> HUD::StarImage(int starNumber) const
{
    return starNumber >= 1 && starNumber <= 3 ? std::array{star1Image, star2Image, star3Image}[starNumber - 1]
                                              : nullptr;
}

void HUD::DisplayStar(int starNumber)
{
    // Keeps the index into the animators below within the array.
    if (starNumber < 1 || starNumber > 3) return;
    if (const Ref<Image> image = StarImage(starNumber))
        image->SetPicture(M::UI()->GetDifficultyStarSprite(M::GM()->currentDifficulty, true));
    const Ref<Animator> animator = std::array{star1Animator, star2Animator, star3Animator}[starNumber - 1];
    if (animator) animator->SetTrigger("unlock");
}

// Adds only the points that have come due since the last frame, so routines running together each
// add their share to displayedScore. For 100 points over 2 seconds it has counted 1 at the start,
// 51 after 1 second and 100 at the end. A score of zero or less does nothing, and a
// scoreUpdateTime of zero adds everything at once.
Routine HUD::UpdateScore(int score)
{
    // By the clock, so that an addition of more points than there are frames takes no longer than any other.
    float elapsed = 0;
    for (int counted = 0; counted < score; elapsed += Time::Delta()) {
        const float share = scoreUpdateTime > 0 ? Clamp01(elapsed / scoreUpdateTime) : 1;
        // The extra 1 shows the first point at once, and the limit stops it from counting past the
        // score.
        const int due = std::min(static_cast<int>(share * static_cast<float>(score)) + 1, score);
        if (due > counted) ShowScore(displayedScore + due - counted);
        counted = due;
        if (counted < score) co_await NextFrame();
    }
}

void HUD::ShowScore(int score)
{
    displayedScore = score;
    scoreLabel->SetText(std::to_string(score));
    progressSlider->SetValue(ProgressFor(score));
}

// Each stretch between two thresholds is filled evenly between their marks. With thresholds of
// 1000, 2000 and 3000 and the default marks, 500 points give 0.3 and 1500 give 0.675. Beyond the
// third the last stretch simply goes on, so 3500 gives 0.975, and the clamp holds the bar at 1
// from there.
float HUD::ProgressFor(int score) const
{
    const auto along = [score](int from, int to, float fromMark, float toMark) {
        return Clamp01(fromMark +
                       static_cast<float>(score - from) / static_cast<float>(to - from) * (toMark - fromMark));
    };
    const int first = M::GM()->star1Treshold, second = M::GM()->star2Treshold, third = M::GM()->star3Treshold;
    if (score < first) return first > 0 ? along(0, first, 0, star1Progress) : 0;
    // Getting here means that first is at most the score and second is above it, so the span that
    // divides is never zero.
    if (score < second) return along(first, second, star1Progress, star2Progress);
    if (third == second) return 0;
    return along(second, third, star2Progress, star3Progress);
}

Vec3 HUD::GetProgressBarEndPosition() const
{
    // Along the diagonal, which meets the end of the fill in a bar that lies or stands.
    const Rect bar = progressSlider->GetRect()->WorldRect();
    // The rectangle is flat, so the depth comes from the slider's object.
    return {Lerp(bar.min, bar.max, progressSlider->Value()), progressSlider->Object()->Position().z};
}

// A HUD without a critter image gives its own position instead.
Vec3 HUD::GetCritterPosition() const { return (critterRawImage ? critterRawImage->Object() : Object())->Position(); }

Vec3 HUD::GetStarPosition(int starNumber) const
{
    const Ref<Image> image = StarImage(starNumber);
    return image ? image->Object()->Position() : Vec3(0);
}

Ref<RectTransform> HUD::Rectangle() const { return RectTransform::Of(Object()); }

void HUD::OnCritterFound()
{
    ShowReward(critterRawImage, M::UI()->GetDifficultyCritterSprite(M::PP()->GetCurrentDifficulty(), true), true);
}

void HUD::OnSideObjectiveComplete(Ref<SideObjective>, bool success)
{
    // A failed objective hides the diamond, even one shown before.
    ShowReward(diamondRawImage, M::UI()->GetDifficultyDiamondSprite(M::PP()->GetCurrentDifficulty(), true), success);
}

} // namespace qs
