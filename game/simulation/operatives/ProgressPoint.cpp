/*
 * Fills a progress bar while an operative stays at the point, and keeps what was reached when it
 * leaves, so a later visit goes on from there. `Show` brings the point up and calls for attention
 * after a delay, `Interact` starts `Work`, and `Work` calls `Advance` each frame until the bar is
 * full or the operative is wanted elsewhere. `progress` and `currentStageIndex` move together: the
 * index tells which threshold comes next.
 */
#include "game/simulation/operatives/ProgressPoint.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/level/stage/Stageable.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/production/Mechanics.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<ProgressPoint, OperativeTarget> registration("ProgressPoint");

constexpr float attentionDelay = 1.1f;

} // namespace

void ProgressPoint::Describe(Schema<ProgressPoint>& schema)
{
    schema.Field("progress", &ProgressPoint::progress)
        .Field("progressSpeed", &ProgressPoint::progressSpeed)
        .Field("progressBar", &ProgressPoint::progressBar);
}

void ProgressPoint::Init()
{
    if (progressBar) progressBar->SetValue(0);
    ShowBar(false);
    if (Ref<Actor> actor = GetComponent<Actor>()) actor->Init();
    if (Ref<Stageable> stageable = GetComponent<Stageable>()) stageable->Init();
    currentStageIndex = 0;
    Show(false);
}

void ProgressPoint::Show(bool show)
{
    // A point that goes takes its mark along, and one that goes before its call makes none.
    HideBubble();
    Object()->SetActive(show);
    if (show) CallAfter(attentionDelay, &ProgressPoint::CallForAttention);
}

void ProgressPoint::CallForAttention()
{
    if (Ref<BubbleSpeaker> speaker = GetComponent<BubbleSpeaker>()) {
        M::UI()->bubbleCanvas->ShowBubble(speaker, M::UI()->exclamationMark());
    }
}

// Both steps are needed: the operative may arrive before the delayed call has made the bubble, or
// after.
void ProgressPoint::HideBubble()
{
    CancelCalls(&ProgressPoint::CallForAttention);
    HideBubbleOf(GetComponent<BubbleSpeaker>());
}

void ProgressPoint::ShowBar(bool show) const
{
    if (progressBar) progressBar->Object()->SetActive(show);
}

// Does not go through `Admit`, so `onFinish` may be empty here and is tested before each call. A
// full point ends the visit at once.
void ProgressPoint::Interact(Ref<PathWalker> walker, std::function<void()> onFinish)
{
    const Ref<Operative> worker = walker.As<Operative>();
    HideBubble();
    if (worker) StopBlinkingIfDone(*worker);

    if (worker && !working && progress < 1) worker->StartRoutine(Work(worker, std::move(onFinish)));
    else if (onFinish) onFinish();
}

Routine ProgressPoint::Work(Ref<Operative> worker, std::function<void()> onFinish)
{
    working = true;
    ShowBar(true);
    const Ref<Mechanics> mechanics = GetComponent<Mechanics>();
    const bool actionStarted = mechanics && mechanics->TryActionStart(worker);
    PlayWorkAnimation(worker);
    // `>=` lets the first stage step as soon as work begins, at progress 0 with threshold 0. On a
    // resumed visit the next threshold normally lies ahead, and nothing steps.
    if (progress >= NextStageThreshold()) StepStage();

    while (progress < 1 && IsWorkedOnBy(*worker)) {
        Advance();
        co_await NextFrame();
    }

    working = false;
    if (actionStarted) mechanics->OnActionEnd(worker);
    // The visit ends before `Complete`, so those who hear of the completion find the operative
    // released.
    if (onFinish) onFinish();
    if (progress >= 1) Complete();
}

// Asked before each advance, so a newly scheduled target ends the work at the next frame.
bool ProgressPoint::IsWorkedOnBy(const Operative& worker) const
{
    // A point hidden under the operative's hands lets it go, or it would fill, and complete, unseen.
    return Object()->IsActiveInScene() && !worker.HasyAnyTargetInSchedule() && !worker.Target();
}

void ProgressPoint::Advance()
{
    // At a speed of 0.1 the bar takes ten seconds to fill. The clamp keeps it from passing 1.
    progress = Clamp01(progress + Time::Delta() * progressSpeed);
    if (progressBar) progressBar->SetValue(progress);
    M::EM()->OnProgressPointValueChange(this);
    // At most one stage per frame; a long frame that crosses two thresholds catches up in the
    // next.
    if (progress > NextStageThreshold()) StepStage();
}

// With five stages three share the bar, so steps come at 0, 1/3 and 2/3. The next threshold is 1,
// which the clamped progress never exceeds; `Complete` sets the last stage. The lower limit of 1
// avoids a division by zero with two stages or fewer.
float ProgressPoint::NextStageThreshold() const
{
    // The first stage is before the work and the last one after it; the others share the bar.
    const Ref<Stageable> stageable = GetComponent<Stageable>();
    const int workStages = stageable ? std::max(Count(stageable->stages) - 2, 1) : 1;
    return static_cast<float>(currentStageIndex) / static_cast<float>(workStages);
}

void ProgressPoint::StepStage()
{
    PerformStageAction();
    ++currentStageIndex;
}

// Happens once per filling, since `Interact` starts no work on a full point.
void ProgressPoint::Complete()
{
    ShowBar(false);
    M::EM()->OnProgressPointComplete(this);
    if (Ref<Stageable> stageable = GetComponent<Stageable>()) stageable->SetStage(Count(stageable->stages) - 1);
}

} // namespace qs
