/*
 * Lets an order target that is made or moved in mid-level take over a position laid out
 * beforehand. `Receive` writes the slot's nodes, queue and end points into the target, then
 * re-seats a group that is already there, while `OnSpawnAnimationEnd` wakes a new target and calls
 * its first customer. `orderTarget` is the only record of whether the slot is taken, and `Update`
 * clears it for factory slots.
 */
#include "game/simulation/targets/OrderTargetSlot.h"

#include "engine/scene/Schema.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/operatives/ServicePoint.h"

namespace qs {
namespace {

const Registration<OrderTargetSlot> registration("OrderTargetSlot");

void MoveToNode(Ref<PathTarget> target, Ref<Node> node)
{
    // The target is also listed with the nearest graph above its new node. Without a node, or a
    // graph above it, only the node changes.
    target->node = node;
    if (Ref<NodeGraph> graph = node ? node->FindInParents<NodeGraph>() : nullptr) graph->SetGuides(target);
}

void MoveGroupToItsNodes(Ref<OrderTarget> target)
{
    const Ref<Customer> guest = target->customer;
    // Needs a customer and the target's final nodes, so `Receive` calls this last and only for an
    // occupied target.
    guest->SetNodes(target->node, target->node);
    for (int i = 0; i < Count(guest->followers); ++i) {
        const Ref<Node> node = target->FollowerPlace(i)->node;
        if (guest->followers[i]) guest->followers[i]->SetNodes(node, node);
    }
}

} // namespace

void OrderTargetSlot::Describe(Schema<OrderTargetSlot>& schema)
{
    schema.Field("orderTarget", &OrderTargetSlot::orderTarget)
        .Field("spawnPoint", &OrderTargetSlot::spawnPoint)
        .Field("despawnPoint", &OrderTargetSlot::despawnPoint)
        .Field("queueTargets", &OrderTargetSlot::queueTargets)
        .Field("node", &OrderTargetSlot::node)
        .Field("factorySlot", &OrderTargetSlot::factorySlot)
        .Operation("OnSpawnAnimationEnd", &OrderTargetSlot::OnSpawnAnimationEnd);
}

void OrderTargetSlot::Update()
{
    const Ref<Customer> guest = orderTarget ? orderTarget->customer : nullptr;
    // This relies on the order of `Customer::Action`: anything after `Consume` frees the slot. The
    // target itself lives on; the slot merely forgets it.
    if (factorySlot && guest && guest->nextAction > Customer::Action::Consume) orderTarget = nullptr;
}

void OrderTargetSlot::Receive(Ref<OrderTarget> target)
{
    orderTarget = target;
    target->spawnPoint = spawnPoint;
    target->despawnPoint = despawnPoint;
    target->queueTargets = queueTargets;
    MoveToNode(target, node);

    const std::vector<Ref<FollowerTarget>> own = GetComponents<FollowerTarget>(), its = target->GetFollowerTargets();
    // Places left over share the slot's own node: with one follower target here and three on the
    // target, the second and third both go to `node`.
    for (int i = 0; i < Count(its); ++i) MoveToNode(its[i], i < Count(own) ? own[i]->node : node);

    const Ref<ServicePoint> settings = GetComponent<ServicePoint>(), point = target->GetComponent<ServicePoint>();
    if (settings && point) {
        // The target's service point must exist by now, or neither the role nor the node is handed
        // over.
        point->operativeRole = settings->operativeRole;
        MoveToNode(point, settings->node);
    }
    if (target->customer) MoveGroupToItsNodes(target);
}

void OrderTargetSlot::OnSpawnAnimationEnd()
{
    if (!factorySlot || !orderTarget) return;
    // Activated first, so that the customer is called to a target that is already live.
    orderTarget->Object()->SetActive(true);
    orderTarget->CallCustomerFromQueue();
}

} // namespace qs
