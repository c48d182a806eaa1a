/*
 * Brings waiting targets back into the slot, at most one per update. Update picks a target and
 * takes it out of the line; CallOrderTarget moves it to the queue spot, hands it to the slot,
 * waits for a boat to row in, and then resumes its customer or calls one from the queue.
 */
#include "game/simulation/targets/OrderTargetParking.h"

#include "engine/scene/Schema.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/targets/OrderTargetBoat.h"
#include "game/simulation/targets/OrderTargetSlot.h"

namespace qs {
namespace {

const Registration<OrderTargetParking> registration("OrderTargetParking");

} // namespace

void OrderTargetParking::Describe(Schema<OrderTargetParking>& schema)
{
    schema.Field("orderTargetSlot", &OrderTargetParking::orderTargetSlot)
        .Field("queueSpot", &OrderTargetParking::queueSpot);
}

void OrderTargetParking::Update()
{
    // Must come before the search: a slot with an empty orderTarget would otherwise match an empty
    // entry.
    std::erase(orderTargets, nullptr);
    // A boat that set out from this very slot still holds it, and must not wait for itself.
    const auto next = orderTargetSlot->Enabled() ? orderTargets.begin()
                                                 : std::ranges::find(orderTargets, orderTargetSlot->orderTarget);
    if (next == orderTargets.end()) return;

    const Ref<OrderTarget> target = *next;
    // Taken out before the routine starts, so that the next update does not call it again.
    orderTargets.erase(next);
    StartRoutine(CallOrderTarget(target));
}

Routine OrderTargetParking::CallOrderTarget(Ref<OrderTarget> target)
{
    target->Translate(queueSpot->Position() - target->Object()->Position());
    orderTargetSlot->Receive(target);
    if (Ref<OrderTargetBoat> boat = target.As<OrderTargetBoat>()) {
        const Vec3 mooring = orderTargetSlot->Object()->Position();
        co_await boat->Return(mooring);
    }

    // Consume on a boat ends without asking for the next action, so a guest still aboard is moved
    // on here.
    if (target->customer) target->customer->PerformNextAction();
    else target->CallCustomerFromQueue();
}

} // namespace qs
