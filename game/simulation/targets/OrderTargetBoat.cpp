/*
 * Sends its seated group on a trip instead of letting it consume on the spot. Consume only
 * launches Voyage, which rows the boat out, runs the distant crossing and lines the boat up in the
 * parking. The parking later calls Return and then moves the guest on. From the start of Voyage to
 * the end of Return, the away flag keeps the boat reserved, even if its guest is gone.
 */
#include "game/simulation/targets/OrderTargetBoat.h"

#include "engine/base/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/targets/Chair.h"
#include "game/simulation/targets/OrderTargetParking.h"

namespace qs {
namespace {

const Registration<OrderTargetBoat, OrderTargetOccupiable> registration("OrderTargetBoat");

constexpr Vec3 wayOut{-5, 0, 0};

Ref<SceneObject> FindMarker(std::string_view tag, std::string_view what)
{
    const std::vector<Ref<SceneObject>> markers = FindTagged(tag);
    if (!markers.empty()) return markers.front();
    Console::Error("Could not find distant boat {} object", what);
    return {};
}

} // namespace

void OrderTargetBoat::Describe(Schema<OrderTargetBoat>& schema)
{
    schema.Field("speed", &OrderTargetBoat::speed).Field("distantBoat", &OrderTargetBoat::distantBoat);
}

// Puts the walker exactly on the chair, without the depth offset of the base version, and adds
// nothing to occupiedChairs.
void OrderTargetBoat::SitDown(int chairIndex, Ref<PathWalker> walker)
{
    const Ref<Chair> chair = chairs[chairIndex];
    walker->Object()->SetPosition(chair->Object()->Position());
    if (Ref<Actor> actor = walker->GetActor()) {
        actor->PlayAnimation(Actor::SkeletonType::Boat, "ambient", true, chair->MirrorsSitter());
    }
}

Routine OrderTargetBoat::Occupy(Ref<Customer> guest)
{
    for (const Ref<Actor>& actor : guest->GroupActors()) {
        if (actor->sitLegs) actor->sitLegs->SetEnabled(false);
    }
    co_await OrderTargetOccupiable::Occupy(guest);
}

Routine OrderTargetBoat::Consume(Ref<Customer> guest)
{
    guest->HideBubble();
    guest->GroupPlayAnimation("row", false);
    // The boat makes the trip by itself, so that it comes back even if its guest is taken out of the level. The
    // parking ends this step.
    StartRoutine(Voyage());
    co_return;
}

Routine OrderTargetBoat::Voyage()
{
    away = true;
    // The goal is worked out once, before moving: from a mooring at x = 3 the boat rows to x = -2.
    co_await Move(Object()->Position() + wayOut);
    co_await DistantBoatMove();
    if (Ref<OrderTargetParking> parking = Find<OrderTargetParking>()) parking->orderTargets.push_back(this);
}

Routine OrderTargetBoat::Return(Vec3 mooring)
{
    co_await Move(mooring);
    // Must come before the parking calls the next customer, as IsReserved reports the boat as
    // taken until then.
    away = false;
    // Also when its guest goes on to another order rather than to pay: only cleaning frees the parking for the next.
    if (cleanable) SetDirty(true);
}

// Stops stepping once the rest is no longer than one step, so it cannot overshoot. At speed 2 and
// a frame of 0.02 s a step is 0.04. Any difference in y or z is made up in the final jump.
Routine OrderTargetBoat::Move(Vec3 target)
{
    isMoving = true;
    for (;;) {
        const float step = speed * Time::Delta();
        const float remaining = target.x - Object()->Position().x;
        if (std::abs(remaining) <= step) break;
        Translate({std::copysign(step, remaining), 0, 0});
        co_await NextFrame();
    }
    Translate(target - Object()->Position());
    isMoving = false;
}

Routine OrderTargetBoat::DistantBoatMove()
{
    const Ref<SceneObject> launcher = FindMarker("DistantBoatLauncher", "launcher");
    const Ref<SceneObject> catcher = launcher ? FindMarker("DistantBoatCatcher", "catcher") : nullptr;
    // Giving up here ends only the crossing; Voyage goes on and still parks the boat.
    if (!catcher) co_return;
    if (!distantBoat) {
        M::DM()->LogWarning(Path() + " has no distant boat to cross with");
        co_return;
    }

    distantBoatIsMoving = true;
    distantBoat->SetActive(true);
    const float duration = M::BM()->BoatAwayTime();
    // Only x changes: from -10 to 10 in 4 s, it is at -5 after 1 s. A duration of zero skips the
    // loop, and with it the division.
    for (float time = 0; time < duration; time += Time::Delta()) {
        Vec3 position = launcher->Position();
        position.x = Lerp(position.x, catcher->Position().x, time / duration);
        distantBoat->SetPosition(position);
        co_await NextFrame();
    }
    distantBoat->SetActive(false);
    distantBoatIsMoving = false;
}

Routine OrderTargetBoat::ProceedToCheckout(Ref<Customer> guest)
{
    if (!TakesPayment()) FollowersRelease(guest->followers);
    co_await OrderTargetOccupiable::ProceedToCheckout(guest);
}

void OrderTargetBoat::StandUp(Ref<PathWalker> walker)
{
    if (Ref<Actor> actor = walker->GetActor()) actor->PlayAnimation(Actor::SkeletonType::Default, "ambient", true);
    OrderTargetOccupiable::StandUp(walker);
}

} // namespace qs
