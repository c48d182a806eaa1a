#pragma once

#include "game/simulation/paths/Node.h"

namespace qs {

class Actor;
class Movement;
class PathTarget;

/// Walks its object from node to node towards a path target, asking the target for the way at each node. Customers,
/// followers and operatives are walkers. The legs themselves are the work of the object's `Movement`.
class PathWalker : public Component {
public:
    /// The node it stands on; none between two nodes.
    Ref<Node> Current() const { return previous == next ? next : nullptr; }
    Ref<Node> Previous() const { return previous; }
    Ref<Node> Next() const { return next; }
    /// None unless it is walking.
    Ref<PathTarget> Target() const { return target; }
    Ref<Actor> GetActor() const;
    Ref<Movement> GetMovement() const;

    /// Places it on the graph without moving its object, and ends the walk. The same node twice is standing on it.
    void SetNodes(Ref<Node> newPrevious, Ref<Node> newNext);
    /// Puts its object on the node it stands on.
    void MoveToCurrentTarget();
    /// Takes effect at the next node. An animation text without a name takes the target's default animation.
    void WalkTo(Ref<PathTarget> destination, std::function<void()> success = {}, std::function<void()> failure = {},
                bool atStorySpeed = false, const std::string& animation = {});
    bool ReachedTarget() const;

    void Update() override { ManageMovement(); }
    virtual void Idle();
    /// Ends the walk where it is, without callbacks.
    virtual void Halt();

protected:
    void ManageMovement();

    Ref<Node> previous, next;
    Ref<PathTarget> target;

private:
    void StartLeg();
    void OnLegFinished();
    void EndWalk(std::function<void()> callback);

    std::function<void()> onSuccess, onFailure;
    bool useStorySpeed = false;
    std::string animationName;
};

} // namespace qs
