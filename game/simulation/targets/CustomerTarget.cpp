/*
 * Gives an arriving customer's followers a place: one of the follower targets on the same object,
 * by index, or this target itself.
 */
#include "game/simulation/targets/CustomerTarget.h"

#include "engine/scene/Schema.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/production/Item.h"

namespace qs {
namespace {

const Registration<CustomerTarget, PathTarget> registration("CustomerTarget");

} // namespace

void CustomerTarget::Describe(Schema<CustomerTarget>& schema) { schema.Field("key", &CustomerTarget::key); }

std::vector<Ref<FollowerTarget>> CustomerTarget::GetFollowerTargets() const { return GetComponents<FollowerTarget>(); }

Ref<PathTarget> CustomerTarget::FollowerPlace(int followerIndex)
{
    const std::vector<Ref<FollowerTarget>> places = GetFollowerTargets();
    // With two places, followers 0 and 1 get their own, and follower 2 comes here. The index must
    // not be negative.
    if (followerIndex < Count(places)) return places[followerIndex];
    return this;
}

void CustomerTarget::FollowerInteract(Ref<Follower> follower, Ref<FollowerTarget>) { follower->Idle(); }

} // namespace qs
