/*
 * Leads an object through the node graph one leg at a time. `WalkTo` only records the walk;
 * `Update` then ends it at the target's node or asks the target for a direction and starts a leg.
 * During a leg `previous` and `next` differ, so `Update` has nothing to do until `OnLegFinished`
 * makes them equal.
 */
#include "game/simulation/paths/PathWalker.h"

#include "engine/base/Console.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/paths/PathTarget.h"

namespace qs {
namespace {

const Registration<PathWalker> registration("PathWalker");

bool ShareGraph(Ref<Node> a, Ref<Node> b) { return a && b && a->Object()->Parent() == b->Object()->Parent(); }

} // namespace

Ref<Actor> PathWalker::GetActor() const { return GetComponent<Actor>(); }

Ref<Movement> PathWalker::GetMovement() const { return GetComponent<Movement>(); }

void PathWalker::SetNodes(Ref<Node> newPrevious, Ref<Node> newNext)
{
    previous = newPrevious;
    next = newNext;
    target = nullptr;
}

void PathWalker::MoveToCurrentTarget()
{
    if (const Ref<Node> node = Current()) Object()->SetPosition(node->Position());
}

void PathWalker::WalkTo(Ref<PathTarget> destination, std::function<void()> success, std::function<void()> failure,
                        bool atStorySpeed, const std::string& animation)
{
    // Checks `next`, which is known even between two nodes. A refused walk does not replace the
    // one under way.
    if (!destination || !ShareGraph(destination->node, next)) {
        if (failure) failure();
        Console::Error("WalkTo failure");
        return;
    }
    target = destination;
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    useStorySpeed = atStorySpeed;
    const bool named = !C::GetTimelineParams(animation, "animation").at("animation").empty();
    // A text without a name may still hold parameters, so it is appended to the default name.
    animationName = named ? animation : destination->defaultAnimation + animation;
}

bool PathWalker::ReachedTarget() const { return !target || Current() == target->node; }

void PathWalker::Idle()
{
    if (const Ref<Actor> actor = GetActor()) actor->Idle();
}

void PathWalker::Halt()
{
    if (const Ref<Movement> movement = GetMovement()) movement->Stop();
    // Halted in mid-leg, `previous` and `next` stay different, and there is no current node until
    // the nodes are set again.
    target = nullptr;
}

void PathWalker::ManageMovement()
{
    if (!target || !Current()) return;
    if (Current() == target->node) {
        // Raised while `target` is still set, as `EndWalk` clears it.
        M::EM()->OnPathWalkerReachedTarget(this, target);
        EndWalk(onSuccess);
    } else {
        StartLeg();
    }
}

void PathWalker::StartLeg()
{
    const std::optional<Node::Dir> dir = target->Guide(previous);
    const Ref<Node> neighbour = dir ? previous->Neighbour(*dir) : nullptr;
    if (!neighbour) {
        EndWalk(onFailure);
        return;
    }
    // From here on the walker is between nodes, which keeps `Update` from starting the leg again.
    next = neighbour;
    const bool direct = previous->type == Node::Type::Flexible && next->type == Node::Type::Flexible;
    GetMovement()->GoTo(next->Position(), *dir, Callback([this] { OnLegFinished(); }), direct, useStorySpeed,
                        next == target->node, animationName);
}

void PathWalker::OnLegFinished()
{
    previous = next;
    // At once, so that the next leg starts without a frame's pause.
    Update();
}

/// Takes the callback by value, since it may well start the next walk.
void PathWalker::EndWalk(std::function<void()> callback)
{
    // Cleared first, or a walk started by the callback would lose its target.
    target = nullptr;
    if (callback) callback();
}

} // namespace qs
