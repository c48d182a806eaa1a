/*
 * Runs the waiting line as a graph of spots, each of which knows the spots directly behind it.
 * `IncrementQueueDepth` numbers them from the front, and the searches for a free or last spot
 * compare those numbers, so the numbering has to come first. Most methods recurse through
 * `queueTargets` without marking visited spots, which ends only because queues never loop.
 * Arriving customers start to lose patience here and show the key they want, and `GetWaitingSpot`
 * later matches them to a caller.
 */
#include "game/simulation/targets/QueueTarget.h"

#include "engine/scene/Schema.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/production/Item.h"

namespace qs {
namespace {

const Registration<QueueTarget, CustomerTarget> registration("QueueTarget");

/// A target for one takes the head of any group, whose followers then stay behind.
bool CanTake(const OrderTarget& caller, const Customer& customer)
{
    // Capacity counts the head too: a caller with two follower places takes a group of three but
    // not of four.
    const bool fits = !caller.FollowersAllowed() || caller.Capacity() >= customer.GroupSize();
    // A caller without a key takes anyone; one with a key takes only customers who want that very
    // key.
    return fits && (!caller.key || caller.key == customer.key);
}

} // namespace

void QueueTarget::Describe(Schema<QueueTarget>& schema) { schema.Field("queueTargets", &QueueTarget::queueTargets); }

// The finish callback is not called: waiting has no end of its own, and the customer stays until
// it is called or gives up.
void QueueTarget::Interact(Ref<PathWalker> walker, std::function<void()>)
{
    if (Ref<Customer> waiting = walker.As<Customer>()) {
        waiting->AllowSatisfactionDrop(true);
        // Only a customer who wants a key has something to show while still in the queue; its
        // order starts here as well.
        if (waiting->key) {
            waiting->ShowBubble({waiting->key->GetInventorySprite()}, Bubble::BubbleType::Hearts);
            if (waiting->order) waiting->order->Activate();
        }
    }
    WaitHere(walker);
}

void QueueTarget::WaitHere(Ref<PathWalker> walker) const
{
    walker->Idle();
    // A figure at rest looks to the right: where the queue works to the west, its waiter would stand with its back to
    // the counter it waits for.
    const Ref<Actor> actor = walker->GetActor();
    if (actor && workDirection == Node::Dir::W)
        actor->PlayAnimation(Actor::SkeletonType::Default, "ambient", true, true, 1, true);
}

std::vector<Ref<Item>> QueueTarget::GetOrderItems() const
{
    if (!customer) return {};
    // Holds one entry even if the customer wants no key, so the entry itself can be none.
    return {customer->key};
}

int QueueTarget::Capacity() const { return Count(GetFollowerTargets()) + 1; }

void QueueTarget::IncrementQueueDepth()
{
    for (const Ref<QueueTarget>& spot : queueTargets) {
        if (!spot) continue;
        // A spot reached by several ways keeps the shortest: one numbered 2 through its neighbour
        // drops to 1 if it also stands directly behind the front. Zero means not numbered yet, so
        // it is always overwritten.
        if (spot->depth == 0 || depth + 1 < spot->depth) spot->depth = depth + 1;
        spot->IncrementQueueDepth();
    }
}

Ref<QueueTarget> QueueTarget::GetFreeQueueTarget(bool includeSelf)
{
    // A free spot ends the search of its branch, as those behind it are no nearer to the front.
    if (includeSelf && Object()->IsActiveInScene() && IsFree()) return this;

    Ref<QueueTarget> best;
    for (const Ref<QueueTarget>& spot : queueTargets) {
        const Ref<QueueTarget> found = spot ? spot->GetFreeQueueTarget(true) : nullptr;
        // On equal depth the earlier branch wins.
        if (found && (!best || best->depth == 0 || found->depth < best->depth)) best = found;
    }
    return best;
}

Ref<QueueTarget> QueueTarget::GetWaitingSpot(const OrderTarget& caller)
{
    // A spot that is itself an order target is passed over, since its customer is being served
    // rather than waiting, but the spots behind it are still searched.
    if (customer && !GetComponent<OrderTarget>() && CanTake(caller, *customer)) return this;

    for (const Ref<QueueTarget>& spot : queueTargets) {
        if (Ref<QueueTarget> found = spot ? spot->GetWaitingSpot(caller) : nullptr) return found;
    }
    return {};
}

Ref<QueueTarget> QueueTarget::GetLastQueueTarget()
{
    Ref<QueueTarget> deepest = this;
    for (const Ref<QueueTarget>& spot : queueTargets) {
        const Ref<QueueTarget> found = spot ? spot->GetLastQueueTarget() : nullptr;
        // Ties go to the later find, so even a queue without numbers, all at depth 0, yields a
        // spot at its end and not the front.
        if (found && found->depth >= deepest->depth) deepest = found;
    }
    return deepest;
}

bool QueueTarget::QueueContainsTarget(Ref<QueueTarget> target) const
{
    const auto leadsToTarget = [&](Ref<QueueTarget> spot) { return spot && spot->QueueContainsTarget(target); };
    // A spot counts as part of its own queue.
    return target == this || std::ranges::any_of(queueTargets, leadsToTarget);
}

void QueueTarget::ClearQueueTarget(Ref<QueueTarget> spot)
{
    // The spot must exist, but may be empty.
    if (spot->customer) spot->customer->GiveUp();
}

} // namespace qs
