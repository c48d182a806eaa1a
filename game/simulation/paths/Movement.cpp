/*
 * Carries an object to one target point per leg, a step per frame. `GoTo` records the leg,
 * `Update` first squares up the corner left by the previous leg and then steps, either in a
 * straight line or along one axis, and `FinishMovement` ends the leg and runs the callback. That
 * callback may call `GoTo` again, which is how legs join into a walk without a stop between them.
 * Whether the object was at rest before a leg decides which point the corner is measured from.
 */
#include "game/simulation/paths/Movement.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/simulation/actors/Actor.h"

namespace qs {
namespace {

const Registration<Movement> registration("Movement");

constexpr float displacementTolerance = 0.05f;

/// The displacement for one unit of a step that way.
Vec3 Heading(Node::Dir dir)
{
    // In the order of `Node::Dir`, which is the index. Depth goes with height: a step of 0.1 north
    // adds 0.1 to both y and z.
    constexpr std::array<Vec3, Node::DIR_COUNT> headings{{{0, 1, 1}, {1, 0, 0}, {0, -1, -1}, {-1, 0, 0}}};
    return headings[int(dir)];
}

} // namespace

void Movement::Describe(Schema<Movement>& schema)
{
    schema.Field("animationToMovementRatio", &Movement::animationToMovementRatio)
        .Field("gameplaySpeed", &Movement::gameplaySpeed)
        .Field("storySpeed", &Movement::storySpeed);
}

void Movement::Attach(Ref<Movement> master, Ref<SceneObject> slave)
{
    // A slave listed twice would be moved twice by each displacement.
    if (!Contains(master->attachedTransforms, slave)) master->attachedTransforms.push_back(slave);
    if (const Ref<Movement> movement = slave->GetComponent<Movement>()) movement->masterMovement = master;
}

void Movement::Detach(Ref<Movement> slave)
{
    if (slave->masterMovement) RemoveFirst(slave->masterMovement->attachedTransforms, slave->Object());
    slave->masterMovement = nullptr;
}

Node::Dir Movement::GetDir(Vec3 point) const
{
    // A tie counts as vertical, so a way of (2, 2) gives north, and no way at all gives south.
    const Vec3 way = point - Object()->Position();
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? Node::Dir::E : Node::Dir::W;
    return way.y > 0 ? Node::Dir::N : Node::Dir::S;
}

void Movement::GoTo(Vec3 point, Node::Dir direction, std::function<void()> onArrival, bool straight, bool atStorySpeed,
                    bool isFinal, const std::string& animation)
{
    // Walking on its own ends being carried, or the master's steps would be added to its own.
    Detach(this);
    // Read before `target` is overwritten. Within a walk the corner lies at the last leg's target,
    // not where the object stopped short of it; from rest it is the object's own position.
    previousTarget = isFirstMovement ? Object()->Position() : target;
    // A straight leg has no axis to be put on, so it starts without a corner.
    previousDir = straight ? direction : dir;
    dir = direction;
    target = point;
    callback = std::move(onArrival);
    direct = straight;
    isFinalTarget = isFinal;
    animationName = animation;
    isMoving = true;
    isFirstMovement = false;
    // Tells a `FinishMovement` whose callback led here that a new leg has begun, so that it does
    // not stop it.
    legEnded = false;
    // Needs `animationName` from above, and the animation in turn takes its time scale from this
    // speed.
    currentSpeed = ChooseSpeed(atStorySpeed);
    PlayWalkAnimation();
}

void Movement::GoTo(Vec3 point, std::function<void()> onArrival, bool atStorySpeed, const std::string& animation)
{
    GoTo(point, GetDir(point), std::move(onArrival), false, atStorySpeed, true, animation);
}

void Movement::Stop()
{
    isMoving = false;
    isFirstMovement = true;
}

float Movement::ChooseSpeed(bool atStorySpeed) const
{
    // The balance value is added to the component's own speed and does not replace it.
    if (!atStorySpeed) return gameplaySpeed + M::BM()->GetValue("gameplaySpeed", C::GetDecustomizedName(Object()));

    const auto params = C::GetTimelineParams(animationName, "animation");
    const auto speed = params.find(C::SPEED_ID);
    // A speed written in the animation text wins; one that is missing or cannot be parsed falls
    // back to `storySpeed`.
    return speed == params.end() ? storySpeed : ParseFloat(speed->second).value_or(storySpeed);
}

void Movement::PlayWalkAnimation()
{
    if (const Ref<Actor> actor = GetComponent<Actor>()) {
        actor->PlayAnimation(dir, animationName, true, WalkAnimationTimescale());
    }
}

void Movement::Update()
{
    if (!isMoving) return;
    if (dir != previousDir) TurnCorner();

    const float step = Time::Delta() * currentSpeed;
    if (step <= 0) return;
    if (direct) StepDirect(step);
    else StepAlongAxis(step);
}

/// A leg that is not final ends a little short of its node; this puts the object on the axis of the next one.
void Movement::TurnCorner()
{
    // With `direct` set during an axis leg, the object has already turned towards the target, and
    // measuring from the previous corner would pull it back. Otherwise, an object that stopped at
    // x = 2.95 on its way east to x = 3 is moved by 0.05 before it goes north.
    const Vec3 offset = (direct ? target : previousTarget) - Object()->Position();
    if (Node::IsHorizontal(previousDir) && !Node::IsHorizontal(dir)) Displace({offset.x, 0, 0});
    if (!Node::IsHorizontal(previousDir) && Node::IsHorizontal(dir)) Displace({0, offset.y, offset.z});
    PlayWalkAnimation();
    previousDir = dir;
}

void Movement::StepDirect(float step)
{
    const Vec3 way = target - Object()->Position();
    if (glm::length(Vec2(way)) < step) FinishMovement();
    else Displace(Normalized(way) * step);
}

void Movement::StepAlongAxis(float step)
{
    const Vec2 way = target - Object()->Position();
    const bool horizontal = Node::IsHorizontal(dir);
    // Both are without sign, so `dir` has to point towards the target, or the steps lead away from
    // it.
    const float along = std::abs(horizontal ? way.x : way.y), across = std::abs(horizontal ? way.y : way.x);

    if (along >= step) {
        // With a step of 0.1 and 0.05 left along the axis, 0.13 across still counts as arrived,
        // since the whole way is about 0.14 and within the tolerance of one step. With 2 across,
        // the object turns instead.
        Displace(Heading(dir) * step);
    } else if (across <= step || std::abs(glm::length(way) - step) <= displacementTolerance) {
        FinishMovement();
    } else {
        // The target lies off this axis: line up with it, and walk the rest straight.
        if (horizontal) dir = way.y < 0 ? Node::Dir::S : Node::Dir::N;
        else dir = way.x < 0 ? Node::Dir::W : Node::Dir::E;
        // Holds until the leg ends; the changed `dir` makes the next `Update` play the walk
        // animation for the new direction.
        direct = true;
        Displace(horizontal ? Vec3(way.x, 0, 0) : Vec3(0, way.y, 0));
    }
}

void Movement::Displace(Vec3 offset)
{
    Object()->SetPosition(Object()->Position() + offset);
    for (const Ref<SceneObject>& attached : attachedTransforms) {
        if (attached) attached->SetPosition(attached->Position() + offset);
    }
}

void Movement::FinishMovement()
{
    // Only the last leg is put exactly on its target. Others keep their small remainder, which
    // `TurnCorner` takes out when the axis changes.
    if (isFinalTarget) {
        Stop();
        Object()->SetPosition(target);
    }
    direct = false;
    // Set before the callback, because `GoTo` clears it. If it is still set afterwards, no new leg
    // was started.
    legEnded = true;
    // A copy, since the callback usually starts the next leg.
    if (const std::function<void()> onArrival = callback) onArrival();
    // A walk can end at any node, when it fails or is given another target on the way.
    if (legEnded) Stop();
}

} // namespace qs
