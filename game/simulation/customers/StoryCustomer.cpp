/*
 * Runs the order cycle of a customer that stays in the scene. PerformNextAction starts the step
 * named by nextAction at the order target, and after the last one EndOrder plays the outcome and
 * either repeats the order there or resets the customer for a new one. GiveUp forces that same
 * ending, while InstantLeave clears the place without it.
 */
#include "game/simulation/customers/StoryCustomer.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"

namespace qs {
namespace {

const Registration<StoryCustomer, Customer> registration("StoryCustomer");

} // namespace

void StoryCustomer::Init()
{
    EndStep();
    nextAction = Action::Occupy;
    actor = GetActor();
    orders.clear();
    satisfaction = MAX_SATISFACTION;
}

void StoryCustomer::Init(float)
{
    mood = GetMood();
    // This runs again for later orders, so the customer is listed just once.
    if (!Contains(M::OM()->customers, this)) M::OM()->customers.push_back(this);
    // An order that the script replaces is no longer waited for.
    if (order) M::OM()->RemoveOrder(order);
    Init();
}

void StoryCustomer::Update()
{
    if (satisfactionDropAllowed) {
        LoseSatisfaction(M::BM()->SimpleServiceDropSpeed());
        // Zero satisfaction only matters while an order is open; once it is complete, the customer
        // can no longer run out of patience.
        if (satisfaction <= 0 && order && !order->Complete()) RunOutOfPatience();
    }
    ManageMovement();
}

void StoryCustomer::PerformNextAction()
{
    switch (nextAction) {
    case Action::Occupy: BeginStep(orderTarget->Occupy(this), false); break;
    case Action::Think: BeginStep(orderTarget->Think(this), false); break;
    case Action::Order:
        order->Activate();
        BeginStep(orderTarget->TimeoutOrder(this), true);
        break;
    case Action::Consume: BeginStep(orderTarget->Consume(this), false); break;
    default: EndOrder(IsRenewable());
    }
}

void StoryCustomer::GiveUp()
{
    CutVisitShort();
    FailOpenOrder();
    Vacate();
    // With the target cleared, PlayOutcome falls back to the held ambient animation and
    // WaitForNextOrder vacates the place. EndOrder must then get false, because renewing reads
    // orderTarget.
    orderTarget = nullptr;
    nextAction = Action::ForcedLeave;
    EndOrder(false);
}

void StoryCustomer::InstantLeave()
{
    ReleaseTimeline();
    orderEvent = nullptr;
    HideBubble();
    CutVisitShort();
    Vacate();
    orderTarget = nullptr;
}

void StoryCustomer::EndOrder(bool renew)
{
    PlayOutcome();
    if (renew) BeginStep(DelayedOrder(orderTarget->renewableThinking ? Action::Think : Action::Order), false);
    else RunAsStep(WaitForNextOrder(), false);
}

void StoryCustomer::PlayOutcome()
{
    if (!orderTarget) return GroupPlayAnimation("ambient_held", false);

    // An unserved or failed order comes first; a success then shows the consume effects if the
    // customer stays consuming and has not done so yet, and otherwise the animation for
    // afterwards.
    if (!order || !order->Success())
        orderTarget->PlayGroupAnimation(this, orderTarget->storyCustomerNotServedAnimation);
    else if (orderTarget->stayConsumingOnFinish && !orderTarget->stayedConsuming)
        orderTarget->DisplayConsumeEffects(true);
    else orderTarget->PlayGroupAnimation(this, orderTarget->afterConsumeAnimation);
}

Routine StoryCustomer::WaitForNextOrder()
{
    co_await NextFrame();
    HideBubble();
    ReleaseTimeline();
    orderEvent = nullptr;
    nextAction = Action::Occupy;
    satisfaction = MAX_SATISFACTION;
    // An order target stays reserved, so that the next order finds the same place; a spot in a queue is given up.
    if (!orderTarget) Vacate();
    // Cleared last, since the check above still needs to know whether there was a target.
    orderTarget = nullptr;
}

} // namespace qs
