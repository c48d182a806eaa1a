/*
 * Sends operatives to places and counts their visits. A button release goes through OnButtonUp to
 * Send, which locks the operative and starts a walk; the arrival callback starts the routine
 * Visit, and the last visit to end finishes the minigame. Several visits can overlap, one for each
 * operative, so they share busyOperatives and the two counters. The lock is held from Send until
 * Release or OnStopped, and runNumber makes arrivals from a stopped run harmless.
 */
#include "game/minigames/action/MinigameGoTo.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/menus/IngameMenu.h"
#include "game/minigames/MinigameElement.h"
#include "game/minigames/MinigamePopup.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/hud/ObjectivesUI.h"

#include <fmt/format.h>

namespace qs {
namespace {
const Registration<MinigameGoTo, Minigame> registration("MinigameGoTo");
}

void MinigameGoTo::Target::Describe(Schema<Target>& schema)
{
    schema.Field("button", &Target::button)
        .Field("operativeTarget", &Target::operativeTarget)
        .Field("onReachDelay", &Target::onReachDelay)
        .Field("onReachAnimation", &Target::onReachAnimation)
        .Field("minigamePopup", &Target::minigamePopup)
        .Field("bubbleText", &Target::bubbleText);
}

void MinigameGoTo::Describe(Schema<MinigameGoTo>& schema)
{
    schema.Field("targets", &MinigameGoTo::targets)
        .Field("useStorySpeed", &MinigameGoTo::useStorySpeed)
        .Field("movementAnimationName", &MinigameGoTo::movementAnimationName)
        .Field("movementSpeed", &MinigameGoTo::movementSpeed)
        .Field("OnFinishAnimationName", &MinigameGoTo::OnFinishAnimationName)
        .Field("displayProgress", &MinigameGoTo::displayProgress);
}

void MinigameGoTo::OnMinigameStart()
{
    Minigame::OnMinigameStart();
    placesReached = placesDone = 0;
    // Visit hides the button of a place that has been reached, so a new run has to show them
    // again.
    for (const Target& place : targets) place.button->Object()->SetActive(true);
}

void MinigameGoTo::OnStopped()
{
    // The new number makes walks that are still under way stale: when such an operative arrives,
    // it idles and no visit is counted.
    ++runNumber;
    for (const Ref<Operative>& operative : std::exchange(busyOperatives, {})) {
        if (operative) operative->targetLock = false;
    }
    for (const Target& place : targets) {
        if (place.minigamePopup && place.minigamePopup->IsRunning()) place.minigamePopup->Object()->SetActive(false);
    }
}

void MinigameGoTo::OnButtonUp(Ref<MinigameElementButton> button)
{
    const auto place = std::ranges::find(targets, button, &Target::button);
    if (place == targets.end()) return;
    // The role serves as the index into the level's operatives. A release is ignored while that
    // operative is locked, so an operative works off one place at a time.
    const Ref<Operative> operative = M::LM()->operatives[int(place->operativeTarget->operativeRole)];
    if (operative && !operative->targetLock) Send(operative, *place);
}

void MinigameGoTo::Send(Ref<Operative> operative, const Target& place)
{
    operative->targetLock = true;
    busyOperatives.push_back(operative);

    // The place is captured by copy and the run number as it is now, because the walk ends long
    // after Send has returned.
    const auto onArrival = Callback([this, operative, place, run = runNumber] {
        if (run != runNumber) return operative->Idle();
        place.operativeTarget->Interact(operative, [operative] { operative->Idle(); });
        StartRoutine(Visit(operative, place));
    });
    // A failed walk leaves the button showing and the place uncounted, so the player can send the
    // operative again.
    const auto onFailure = Callback([this, operative] { Release(operative); });
    // With the name "walk" and a speed of 2.5 the animation string becomes "walk@spd:2.5".
    operative->WalkTo(place.operativeTarget, onArrival, onFailure, useStorySpeed,
                      fmt::format("{}@spd:{}", movementAnimationName, movementSpeed));
}

// The target is taken by value: the routine outlives the callback that started it, and a reference
// could dangle after the first wait.
Routine MinigameGoTo::Visit(Ref<Operative> operative, Target place)
{
    // Until now the lock kept a second release from sending the operative here again. From here on
    // the hidden button does, as the lock ends with the visit.
    place.button->Object()->SetActive(false);
    ++placesReached;
    if (displayProgress) {
        // Progress counts arrivals, not finished visits: the first of four places shows 0.25 while
        // its work is still going on.
        M::UI()->gamePlayMenu->ingameBriefing->SetProgress(float(placesReached) / float(targets.size()));
    }

    const Ref<Actor> actor = operative->GetActor();
    place.operativeTarget->PlayInteractionAnimation(operative, place.operativeTarget->interactionAnimation);
    co_await Seconds(place.onReachDelay);
    if (actor) actor->PlayAnimation(Actor::SkeletonType::Default, place.onReachAnimation, true);

    if (place.minigamePopup) {
        place.minigamePopup->OnMinigameStart();
        while (place.minigamePopup->Object()->IsActiveSelf()) co_await NextFrame();
    }

    // The wait below is for any story bubble of the level, so a place without a text also holds
    // its operative while another bubble is showing.
    const Ref<BubbleSpeaker> speaker = operative->GetComponent<BubbleSpeaker>();
    if (speaker && !place.bubbleText.empty())
        M::UI()->bubbleCanvas->ShowStoryBubble(speaker, Translate(place.bubbleText));
    while (M::LM()->storyBubble) co_await NextFrame();

    if (actor) actor->PlayAnimation(Actor::SkeletonType::Default, OnFinishAnimationName, false);
    Release(operative);
    if (++placesDone == Count(targets)) OnMinigameFinish();
}

void MinigameGoTo::Release(Ref<Operative> operative)
{
    if (RemoveFirst(busyOperatives, operative)) operative->targetLock = false;
}

} // namespace qs
