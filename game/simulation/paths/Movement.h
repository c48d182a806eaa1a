#pragma once

#include "game/simulation/paths/Node.h"

namespace qs {

/// Moves its object over one leg at a time, turning its actor the way it goes and carrying attached objects along.
/// Depth changes with height, so that what is higher on the screen lies further back.
class Movement : public Component {
public:
    static void Describe(Schema<Movement>& schema);
    static void Attach(Ref<Movement> master, Ref<SceneObject> slave);
    static void Detach(Ref<Movement> slave);

    bool IsMoving() const { return isMoving; }
    float WalkAnimationTimescale() const { return currentSpeed / animationToMovementRatio; }
    /// Along the longer axis of the way there.
    Node::Dir GetDir(Vec3 point) const;

    /// One leg of a walk: along `direction` and then across, or in a straight line when `straight`.
    void GoTo(Vec3 point, Node::Dir direction, std::function<void()> onArrival, bool straight, bool atStorySpeed,
              bool isFinal, const std::string& animation);
    /// A move of one leg.
    void GoTo(Vec3 point, std::function<void()> onArrival, bool atStorySpeed, const std::string& animation);
    /// Stays where it is, without the callback.
    void Stop();
    void Skip() { FinishMovement(); }

    /// The speed, in units a second, at which the walk animation's feet do not slide at time scale 1.
    float animationToMovementRatio = 1;
    float gameplaySpeed = 2;
    float storySpeed = 2;
    std::vector<Ref<SceneObject>> attachedTransforms;
    Ref<Movement> masterMovement;

private:
    void Update() override;
    float ChooseSpeed(bool atStorySpeed) const;
    void PlayWalkAnimation();
    void TurnCorner();
    void StepDirect(float step);
    void StepAlongAxis(float step);
    void Displace(Vec3 offset);
    void FinishMovement();

    Node::Dir dir = Node::Dir::N, previousDir = Node::Dir::N;
    Vec3 target{0}, previousTarget{0};
    bool direct = false;
    bool isMoving = false;
    bool isFinalTarget = false;
    bool isFirstMovement = true;
    bool legEnded = false;
    float currentSpeed = 0;
    std::function<void()> callback;
    std::string animationName;
};

} // namespace qs
