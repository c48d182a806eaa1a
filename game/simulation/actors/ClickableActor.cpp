/*
 * Moves a story figure through a list of stops, one walk at a time. `TryReachTarget` starts a
 * walk, and arrival runs `OnReachTarget`, which poses the figure, waits and calls `TryReachTarget`
 * again until the last stop is reached or the level's timeline has finished. A click breaks this
 * cycle and sends the figure home, where the same arrival routine starts it again from the first
 * stop. `Init` has to come before the setters for stops and associated actors, because it empties
 * both lists.
 */
#include "game/simulation/actors/ClickableActor.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/input/navigation/SelectableStation.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/paths/PathWalker.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<ClickableActor> registration("ClickableActor");

bool ScriptIsOver()
{
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    return !timeline || timeline->AllEventsFinished();
}

} // namespace

void ClickableActor::Init(Ref<PathTarget> home, bool ignoreClicksWhileWalking)
{
    const Ref<BoxCollider> collider = Object()->AddComponent<BoxCollider>();
    if (const Ref<Renderer> figure = GetComponent<Renderer>()) {
        // The size is in the object's own units, so the scale is divided out: bounds 2 high at
        // scale 0.5 give a box 4 high. `abs` keeps the size positive on a mirrored figure.
        collider->size = figure->Bounds().Size() / glm::abs(Object()->WorldScale());
    }
    collider->offset = {0, collider->size.y / 2};

    homeTarget = home;
    ignoreClicksBetweenStops = ignoreClicksWhileWalking;
    targets.clear();
    associatedActors.clear();
}

void ClickableActor::TryReachTarget()
{
    LeaveStop();
    if (currentTargetIndex >= Count(targets)) return;
    walks = true;
    WalkTo(targets[currentTargetIndex], true, walkAnimationName);
}

void ClickableActor::OnClick()
{
    // The last stop is final, so clicks no longer count there.
    if (targetReached || (walks && ignoreClicksBetweenStops)) return;
    // Without this, the wait at the old stop would run out during the walk home and send the
    // figure onwards.
    waitingAtStop.Stop();
    LeaveStop();
    currentTargetIndex = 0;
    WalkTo(homeTarget, false, {});
}

void ClickableActor::WalkTo(Ref<PathTarget> stop, bool atStorySpeed, const std::string& animation)
{
    const auto onArrival = Callback([this, stop] { waitingAtStop = StartRoutine(OnReachTarget(stop)); });
    C::GetEnabledComponent<PathWalker>(Object())->WalkTo(stop, onArrival, {}, atStorySpeed, animation);
}

Routine ClickableActor::OnReachTarget(Ref<PathTarget> stop)
{
    walks = false;
    StrikePoses(stop);
    if (!targets.empty() && stop == targets.back()) {
        targetReached = true;
        M::EM()->OnClickableActorReachedTarget(this, stop);
        co_return;
    }

    currentlyOccupiedSelectableStation = stop->GetComponent<SelectableStation>();
    if (currentlyOccupiedSelectableStation) currentlyOccupiedSelectableStation->SetOverrideObject(Object());
    // Home doesn't advance the index, so after a click the next walk leads to `targets[0]`.
    if (const Ref<BubbleSpeaker> speaker = GetComponent<BubbleSpeaker>(); speaker && stop != homeTarget) {
        ++currentTargetIndex;
        bubble = M::UI()->bubbleCanvas->ShowBubble(speaker, M::UI()->exclamationMark());
    }

    co_await Seconds(M::BM()->SimpleServiceRenewDelay());
    // The script may have ended during the wait, and then the figure stays where it is.
    if (!ScriptIsOver()) TryReachTarget();
}

void ClickableActor::StrikePoses(Ref<PathTarget> stop)
{
    const Ref<Actor> actor = GetComponent<Actor>();
    if (!actor) return;
    const Ref<OrderTarget> orderTarget = stop->GetComponent<OrderTarget>();
    actor->PlayAnimation(stop->workDirection, orderTarget ? orderTarget->consumeAnimation : "ambient", true);
    for (const Ref<Actor>& other : associatedActors) {
        if (other) other->PlayAnimation(orderTarget ? orderTarget->storyCustomerNotServedAnimation : "ambient", true);
    }
}

void ClickableActor::LeaveStop()
{
    // A bubble that something else has closed may be another speaker's by now.
    const Ref<Bubble> own = std::exchange(bubble, nullptr);
    if (own && own == ShownBubbleOf(GetComponent<BubbleSpeaker>())) own->HideBubble();
    if (const auto station = std::exchange(currentlyOccupiedSelectableStation, nullptr)) station->ResetOverrideObject();
}

} // namespace qs
