/*
 * Each frame lowers the bar and each press of the right button raises it, both through ChangeBar,
 * which also detects the win, moves on to the next digit and sets the animation speed.
 * UpdateButtons rewires the buttons whenever the digit changes. A win advances the sequence index,
 * which outlasts the run, so the next start takes up the next sequence.
 */
#include "game/minigames/action/MinigameQTE.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Slider.h"

namespace qs {
namespace {

const Registration<MinigameQTE, Minigame> registration("MinigameQTE");

constexpr float finishDelay = 0.5f;
constexpr float segmentsPerPress = 0.7f;

} // namespace

void MinigameQTE::Describe(Schema<MinigameQTE>& schema)
{
    schema.Field("secondsToCompleteFall", &MinigameQTE::secondsToCompleteFall)
        .Field("minimalValue", &MinigameQTE::minimalValue)
        .Field("progressBar", &MinigameQTE::progressBar)
        .Field("buttons", &MinigameQTE::buttons)
        .Field("rightButtonSkin", &MinigameQTE::rightButtonSkin)
        .Field("wrongButtonSkin", &MinigameQTE::wrongButtonSkin)
        .Field("sequences", &MinigameQTE::sequences)
        .Field("maximumAnimationSpeed", &MinigameQTE::maximumAnimationSpeed);
}

void MinigameQTE::OnInit(const Names& actorNames, const std::string& animationName, const std::string& rowText)
{
    Minigame::OnInit(actorNames, animationName, rowText);
    animName = animationName;
    actors.clear();
    // Without an animation the list of actors stays empty, and the loops over it do nothing.
    if (animName.empty()) return;
    for (const std::string& name : actorNames) {
        const Ref<SceneObject> spawned = M::LM()->SpawnedActor(name);
        if (const Ref<Actor> actor = spawned ? spawned->GetComponent<Actor>() : nullptr) actors.push_back(actor);
    }
}

void MinigameQTE::OnMinigameStart()
{
    progressBar->SetValue(minimalValue);
    complete = false;
    Minigame::OnMinigameStart();

    // Past the last sequence the string keeps its value. With no sequences at all it stays "0",
    // which lights button 0 throughout.
    if (currentSequenceIx < Count(sequences)) currentSequence = sequences[currentSequenceIx];
    highestSegmentIx = 0;
    // A press is worth 0.7 of a segment, so one press cannot cross a whole segment. With a minimum
    // of 0.2 and four digits a segment is 0.2 wide and a press adds 0.14.
    increment = (1 - minimalValue) * segmentsPerPress / float(std::max(Count(currentSequence), 1));
    UpdateButtons();
    for (const Ref<Actor>& actor : actors) actor->PlayAnimation(animName, true);
}

void MinigameQTE::PressRightButton() { ChangeBar(increment); }

void MinigameQTE::Update() { ChangeBar(-Time::Delta() / secondsToCompleteFall); }

void MinigameQTE::ChangeBar(float change)
{
    if (complete) return;
    progressBar->SetValue(std::max(progressBar->Value() + change, minimalValue));
    const float bar = progressBar->Value();
    if (bar >= 1) {
        StartRoutine(Win());
        return;
    }

    const int length = Count(currentSequence);
    // With a minimum of 0.2 and four digits, a bar at 0.5 is 0.375 of the way, times 4 is 1.5, so
    // segment 1.
    const int segment = std::min(int(InverseLerp(minimalValue, 1, bar) * float(length)), length - 1);
    // The index does not fall when the bar sinks back, so the lit button stays lit until a higher
    // segment is reached.
    if (segment > highestSegmentIx) {
        highestSegmentIx = segment;
        UpdateButtons();
    }
    // The bar itself is the weight, not its part above the minimum: with a maximum speed of 2, a
    // bar at 0.2 already plays at 1.2.
    SetAnimationSpeed(Lerp(1.0f, maximumAnimationSpeed, bar));
}

void MinigameQTE::UpdateButtons()
{
    for (int i = 0; i < Count(buttons); ++i) {
        const Ref<Root::SkinableButton> button = buttons[i];
        const char digit = char('0' + i);
        const bool used = currentSequence.find(digit) != std::string::npos;
        button->Object()->SetActive(used);
        if (!used) continue;

        const bool right = currentSequence[highestSegmentIx] == digit;
        // The buttons are wired anew for each digit. Without clearing, old handlers would pile up
        // and a button that is now wrong could still raise the bar.
        button->onClick.Clear();
        button->onClick.Add(this, right ? &MinigameQTE::PressRightButton : &MinigameQTE::PressWrongButton);
        button->skinType = right ? rightButtonSkin : wrongButtonSkin;
        button->UIGameSkin();
    }
}

void MinigameQTE::SetAnimationSpeed(float speed) const
{
    for (const Ref<Actor>& actor : actors) {
        if (actor) actor->SetCurrentAnimationTimescale(speed);
    }
}

Routine MinigameQTE::Win()
{
    // ChangeBar returns early once this is set, so the bar neither sinks nor wins again during the
    // delay.
    complete = true;
    co_await Seconds(finishDelay);
    ++currentSequenceIx;
    OnMinigameFinish();
}

} // namespace qs
