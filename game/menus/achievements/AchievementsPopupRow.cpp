/*
 * Shows one achievement as a row with icons, texts and up to three stars. Init takes copies of the
 * stages to show, UpdateState draws the resting state, and HandleUnlock plays a new unlock: the
 * stars first, then the icon. Animator callbacks link the steps, and where there is no animator
 * the code calls the end step itself. Only the end of the icon's unlock marks the achievement as
 * seen.
 */
#include "game/menus/achievements/AchievementsPopupRow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/LangManager.h"

#include <fmt/format.h>

namespace qs {

namespace {

const Registration<AchievementStar> starRegistration("AchievementStar");
const Registration<AchievementsPopupRow> rowRegistration("AchievementsPopupRow");

constexpr Color white{1, 1, 1}, black{0, 0, 0}, transparent{1, 1, 1, 0};

/// False when the component has no animator beside it.
bool Trigger(const Component& owner, const std::string& trigger)
{
    const Ref<Animator> animator = owner.GetComponent<Animator>();
    if (animator) animator->SetTrigger(trigger);
    return static_cast<bool>(animator);
}

} // namespace

void AchievementStar::Describe(Schema<AchievementStar>& schema)
{
    schema.Operation("OnUnlockAnimationEnd", &AchievementStar::OnUnlockAnimationEnd);
}

void AchievementStar::Unlock(bool instant)
{
    // A hidden star (a row of one stage) never plays its animation, and the unlock would wait for it for ever.
    isAnimating = !instant && Object()->IsActiveInScene() && Trigger(*this, "unlock");
    if (!isAnimating) OnUnlockAnimationEnd();
}

void AchievementStar::OnUnlockAnimationEnd()
{
    Trigger(*this, "unlocked");
    isAnimating = false;
}

void AchievementsPopupRow::Describe(Schema<AchievementsPopupRow>& schema)
{
    schema.Field("previousStageIcon", &AchievementsPopupRow::previousStageIcon)
        .Field("currentStageIcon", &AchievementsPopupRow::currentStageIcon)
        .Field("title", &AchievementsPopupRow::title)
        .Field("description", &AchievementsPopupRow::description)
        .Field("untitledMessage", &AchievementsPopupRow::untitledMessage)
        .Field("progress", &AchievementsPopupRow::progress)
        .Field("star1", &AchievementsPopupRow::star1)
        .Field("star2", &AchievementsPopupRow::star2)
        .Field("star3", &AchievementsPopupRow::star3)
        .Field("selectionFrame", &AchievementsPopupRow::selectionFrame)
        .Operation("OnUnlockAnimationEnd", &AchievementsPopupRow::OnUnlockAnimationEnd);
}

// With goals 10, 50 and 100 and a count of 60, the current stage is 50, the previous 10 and the
// next 100, so the list shows 60 / 100 and the toast 60 / 50. At a count of 4 nothing is reached:
// the stage of 10 becomes current and also stands in as the previous one. With all goals reached
// there is no next, and the current goal is shown.
void AchievementsPopupRow::Init(Ref<Achievement> shown, bool showCurrentStageGoalAsTarget)
{
    achievement = shown;
    const Achievement::Stage reached = achievement->GetHighestUnlockedStageByProgress();
    const Achievement::Stage previous = achievement->GetPreviousUnlockedStage();
    const Achievement::Stage next = achievement->GetTargetStageByProgress();
    const Achievement::Stage current = reached ? reached : next;

    unlocked = reached != nullptr;
    hasPreviousStage = previous != nullptr;
    currentStageIndex = achievement->GetStageIndex(current);
    currentStage = current ? *current : Achievement::AchievementStage();
    previousStage = previous ? *previous : currentStage;
    shownGoal = next && !showCurrentStageGoalAsTarget ? next->goal : currentStage.goal;

    const bool staged = achievement->stages.size() > 1;
    for (const Ref<AchievementStar>& star : Stars()) {
        star->Object()->SetActive(staged);
        if (staged) star->Init(this);
    }
}

void AchievementsPopupRow::UpdateState(bool forceUnlocked)
{
    currentStageIcon->SetPicture(currentStage.icon);
    previousStageIcon->SetPicture(previousStage.icon);
    previousStageIcon->SetColor(hasPreviousStage ? white : black);
    ShowTexts();

    if (forceUnlocked || (unlocked && Seen())) ShowAsUnlocked();
    else currentStageIcon->SetColor(transparent);
}

void AchievementsPopupRow::ShowTexts()
{
    // A story moment has no name to show.
    const std::string titleKey = achievement->MessageTitle();
    title->SetText(titleKey.empty() ? "" : Translate(titleKey));
    description->SetText(Translate(achievement->description));
    progress->SetText(fmt::format("{} / {}", achievement->Count(), shownGoal));
    if (!untitledMessage) return;
    // Takes over the text translated above. With this field set, only one of the two texts is
    // active at a time.
    untitledMessage->SetText(description->GetText());
    untitledMessage->Object()->SetActive(titleKey.empty());
    description->Object()->SetActive(!titleKey.empty());
}

// Leaves the seen mark alone, so an achievement shown in the toast still gets its turn in the
// list.
void AchievementsPopupRow::ShowAsUnlocked()
{
    UnlockStars(true);
    if (!Trigger(*this, "unlocked")) ShowCurrentIcon();
}

void AchievementsPopupRow::ShowCurrentIcon()
{
    currentStageIcon->SetColor(white);
    previousStageIcon->SetColor(transparent);
}

// At a stage index of 1, the first star is set at once, the second plays unless forced, and the
// third is left as it is. While no stage is reached the index is that of the next one, so a call
// for a locked row would light a star not yet earned.
void AchievementsPopupRow::UnlockStars(bool forceInstant)
{
    const auto stars = Stars();
    for (int i = 0; i <= currentStageIndex && i < Count(stars); ++i) {
        stars[i]->Unlock(forceInstant || i < currentStageIndex);
    }
}

// Returns once the icon's unlock has been started. The seen mark is set in OnUnlockAnimationEnd,
// which the animator calls or, without one, Unlock.
Routine AchievementsPopupRow::HandleUnlock()
{
    UnlockStars(false);
    for (const Ref<AchievementStar>& star : Stars()) {
        while (star->IsAnimating()) co_await NextFrame();
    }
    Unlock();
}

void AchievementsPopupRow::Unlock()
{
    if (!Trigger(*this, "unlock")) OnUnlockAnimationEnd();
}

void AchievementsPopupRow::OnUnlockAnimationEnd()
{
    achievement->MarkSeen();
    ShowCurrentIcon();
}

float AchievementsPopupRow::GetHeight() const { return RectTransform::Of(Object())->Height(); }

} // namespace qs
