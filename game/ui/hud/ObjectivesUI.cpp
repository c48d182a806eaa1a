/*
 * Drives a badge that shows an objective's icon, progress and description by switching scene parts
 * and setting animator parameters. Init takes the objective, fills the parts, opens the badge and
 * sets the progress. After that the count is read again only when SetProgress is called, as Update
 * does nothing but run the autoclose timer. Open, Close, Toggle and Update share the open flag,
 * and Open restarts the timer. SetCompleted swaps the objective's icon for a result, while
 * HideObjective drops the objective.
 */
#include "game/ui/hud/ObjectivesUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/skin/SkinableManager.h"

namespace qs {

namespace {

const Registration<ObjectivesUI> registration("ObjectivesUI");

// Accepts a missing part, so a badge laid out without some of them can use the same code.
void Show(Ref<SceneObject> part, bool shown)
{
    if (part) part->SetActive(shown);
}

} // namespace

void ObjectivesUI::Describe(Schema<ObjectivesUI>& schema)
{
    schema.Field("body", &ObjectivesUI::body)
        .Field("progressText", &ObjectivesUI::progressText)
        .Field("progressTextContainer", &ObjectivesUI::progressTextContainer)
        .Field("progressBar", &ObjectivesUI::progressBar)
        .Field("progressBarCounterFrames", &ObjectivesUI::progressBarCounterFrames)
        .Field("iconObjective", &ObjectivesUI::iconObjective)
        .Field("iconSuccess", &ObjectivesUI::iconSuccess)
        .Field("iconFail", &ObjectivesUI::iconFail)
        .Field("iconBackgroundProgress", &ObjectivesUI::iconBackgroundProgress)
        .Field("iconBackgroundNoProgress", &ObjectivesUI::iconBackgroundNoProgress)
        .Field("descriptionFrame", &ObjectivesUI::descriptionFrame)
        .Field("arrow", &ObjectivesUI::arrow)
        .Field("autocloseDelay", &ObjectivesUI::autocloseDelay)
        .Operation("Hide", &ObjectivesUI::Hide);
}

void ObjectivesUI::Init(Ref<SideObjective> sideObjective, bool, bool showProgressBar)
{
    // Init may run again on a badge that has shown a result, so the result icons are taken off
    // first.
    Show(iconFail, false);
    Show(iconSuccess, false);
    objective = sideObjective;
    if (objective) Fill(showProgressBar);
    Object()->SetActive(static_cast<bool>(objective));
    if (objective) Open(true);
    if (arrow) arrow->onClick.AddOnce(this, &ObjectivesUI::Toggle);
    SetProgress();
}

void ObjectivesUI::Fill(bool showProgressBar)
{
    ShowDescription();
    const Ref<Image> icon = iconObjective->GetComponent<Image>();
    // In the badge's own box: at their native size the larger props spill over the badge's ring.
    if (objective->icon) icon->SetPicture(objective->icon);
    // Without a picture of its own it would show a blank square, or the icon of the level before.
    Show(iconObjective, static_cast<bool>(objective->icon));
    if (progressBar) Show(progressBar->Object(), showProgressBar);
    Show(iconBackgroundNoProgress, !showProgressBar);
    Show(iconBackgroundProgress, showProgressBar);
    // Has to come before HandleProgressFrame, which shows the text again when no frame fits the
    // goal.
    Show(progressTextContainer, false);
    Show(descriptionFrame, true);
    ColourPlate();
    if (showProgressBar) HandleProgressFrame(objective->goal);
}

void ObjectivesUI::ShowDescription()
{
    if (objective) body->SetText(objective->GetObjectiveDescription());
}

// Picks the picture whose index equals the number of segments. With six frames, indices 0 to 5, a
// goal of 4 takes element 4, while a goal of 8 is out of range and takes element 1, with the count
// shown as text. An element without a picture is treated like one out of range.
void ObjectivesUI::HandleProgressFrame(int segments)
{
    const Ref<SkinableManager> skin = M::UI()->GetSkinableManager();
    Root::AnimationSkin frames = skin->GetAnimationFrames(Root::AnimationSkinType::objectivesProgressFrames);
    if (frames.empty()) frames = progressBarCounterFrames;
    const auto frame = [&](int index) { return index >= 0 && index < Count(frames) ? frames[index] : nullptr; };

    Asset<Picture> picture = frame(segments);
    if (!picture) {
        picture = frame(1);
        Show(progressTextContainer, true);
    }
    if (!picture) M::DM()->LogWarning("Objectives UI or skin for objectivesProgressFrames must contain element 1");

    ColourPlate();
    const Ref<Image> background = iconBackgroundProgress->GetComponent<Image>();
    background->SetPicture(picture);
    // Disabled when even element 1 is missing, so that no blank image is drawn.
    background->SetEnabled(static_cast<bool>(picture));
}

void ObjectivesUI::ColourPlate()
{
    iconBackgroundProgress->GetComponent<Image>()->SetColor(
        M::UI()->GetSkinableManager()->GetColor(Root::ImageSkinType::ObjectiveCounterPlateIn));
}

void ObjectivesUI::SetProgress()
{
    if (!objective || !progressText || !progressBar) return;
    const int count = objective->Count(), goal = objective->goal;
    progressText->SetText(std::to_string(count) + "/" + std::to_string(goal));
    // A count of 3 with a goal of 4 writes "3/4" and fills 0.75 of the bar. A goal of 0 gives an
    // empty bar instead of a division by zero.
    SetProgress(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0);
}

void ObjectivesUI::SetProgress(float targetProgress)
{
    if (progressBar) progressBar->SetFillAmount(targetProgress);
}

// The objective is kept, so Toggle can still ask whether it is complete.
void ObjectivesUI::SetCompleted(bool success)
{
    Show(progressTextContainer, false);
    Show(descriptionFrame, false);
    Show(iconBackgroundNoProgress, true);
    Show(iconFail, !success);
    Show(iconSuccess, success);
    Show(iconObjective, false);
    if (const Ref<Image> reward = iconSuccess ? iconSuccess->GetComponent<Image>() : nullptr) {
        reward->SetPicture(M::UI()->GetDifficultyDiamondSprite(M::GM()->currentDifficulty, false));
    }
    GetAnimator()->SetTrigger(success ? "SuccessAnimation" : "FailedAnimation");
}

// Opening a badge that is already open gives it the full delay again. With autoclose false it
// stays open until something calls Close.
void ObjectivesUI::Open(bool autoclose)
{
    ShowObjectives();
    allowAutoclose = autoclose;
    autocloseDelayTimer = 0;
    isOpen = true;
    GetAnimator()->SetBool("open", true);
}

void ObjectivesUI::Close()
{
    isOpen = false;
    GetAnimator()->SetBool("open", false);
}

// A press closes an open badge whatever its objective's state, but does not reopen one whose
// objective is complete. The sound plays either way.
void ObjectivesUI::Toggle()
{
    if (isOpen) Close();
    else if (!objective || !objective->IsComplete()) Open(true);
    M::AM()->OnPlayUISoundDelegate(UISoundMarker::sideObjectivePopupToggle, M::AM()->Object());
}

void ObjectivesUI::Update()
{
    if (!isOpen || !allowAutoclose) return;
    autocloseDelayTimer += Time::Delta();
    // Close clears the open flag, so this fires once per opening, after 5 seconds unless the scene
    // sets another delay.
    if (autocloseDelayTimer >= autocloseDelay) Close();
}

void ObjectivesUI::OnPointerDown(PointerEvent&) { Toggle(); }

void ObjectivesUI::OnPointerClick(PointerEvent&) { M::IN()->InputServedUI(Object()); }

void ObjectivesUI::ShowObjectives()
{
    Object()->SetActive(true);
    GetAnimator()->SetTrigger("show");
}

// The object stays active so that its animator can play the slide. Hide, which the scene can call
// as an operation, is what switches it off.
void ObjectivesUI::HideObjective()
{
    objective = nullptr;
    GetAnimator()->SetTrigger("hide");
}

void ObjectivesUI::Hide() { Object()->SetActive(false); }

Ref<Animator> ObjectivesUI::GetAnimator() const { return GetComponent<Animator>(); }

} // namespace qs
