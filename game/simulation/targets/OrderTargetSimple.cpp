/*
 * Serves a guest with one simple service that ends when served is set from outside or satisfaction
 * runs out. Interact stores the guest's satisfaction and fills it up, Order waits, and
 * OnServiceFinished restores the stored value before SendOn picks the next step. The
 * awaitingService flag marks the open wait, so that a failure is reported only during it.
 */
#include "game/simulation/targets/OrderTargetSimple.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/level/events/TimelineEventSIMPLESERVICE.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/targets/Chair.h"

namespace qs {
namespace {

const Registration<OrderTargetSimple, OrderTarget> registration("OrderTargetSimple");

} // namespace

void OrderTargetSimple::Describe(Schema<OrderTargetSimple>& schema)
{
    schema.Field("satisfactionMode", &OrderTargetSimple::satisfactionMode)
        .Field("serviceIcon", &OrderTargetSimple::serviceIcon)
        .Field("hideWhenNoOrder", &OrderTargetSimple::hideWhenNoOrder)
        .Field("forceClickPriority", &OrderTargetSimple::forceClickPriority);
}

void OrderTargetSimple::Init()
{
    OrderTarget::Init();
    StopWaiting();
}

void OrderTargetSimple::Enable() { SetShownAndClickable(Object(), true); }

void OrderTargetSimple::Disable() { SetShownAndClickable(Object(), false); }

// Gives back what the guest arrived with, so the time spent waiting here costs it nothing.
void OrderTargetSimple::RenewSatisfaction()
{
    if (customer) customer->SetSatisfaction(initialSatisfaction);
}

void OrderTargetSimple::Interact(Ref<PathWalker> walker, std::function<void()> onFinish)
{
    if (Ref<Customer> guest = walker.As<Customer>()) {
        // Stored before the next line overwrites it. Walkers that are not customers leave the
        // stored value alone.
        initialSatisfaction = guest->satisfaction;
        guest->SetSatisfaction(Customer::MAX_SATISFACTION);
    }
    OrderTarget::Interact(walker, std::move(onFinish));
}

Routine OrderTargetSimple::Occupy(Ref<Customer> guest)
{
    if (Ref<Actor> actor = guest->GetActor(); actor && seat) {
        actor->SetSkeleton(Actor::SkeletonType::Sit, seat->MirrorsSitter());
        seat->Sit(actor);
    }
    co_await OrderTarget::Occupy(guest);
}

Routine OrderTargetSimple::Order(Ref<Customer> guest)
{
    StartWaiting(guest);
    while (!served && guest->satisfaction > 0) co_await NextFrame();

    // Checked first, so a service finished in the same frame as satisfaction reaches zero still
    // counts.
    if (served) {
        // Ends the wait before the consume animation; a visit cut short during that animation then
        // reports no failure.
        StopWaiting();
        co_await OnServiceFinished(guest);
    } else {
        OnVisitCutShort(guest);
        guest->PerformAction(Customer::Action::ForcedLeave);
    }
}

void OrderTargetSimple::StartWaiting(Ref<Customer> guest)
{
    // A value left over from the previous guest would end the wait at once.
    served = false;
    awaitingService = true;
    if (hideWhenNoOrder) Enable();

    const bool frozen = satisfactionMode == SatisfactionMode::Freeze;
    // With satisfaction held still, the wait is left to end through served.
    if (frozen) guest->AllowSatisfactionDrop(false);
    guest->ShowBubble({serviceIcon}, frozen ? Bubble::BubbleType::Simple : Bubble::BubbleType::Fill);
    PlayGroupAnimation(guest, orderAnimation);
}

void OrderTargetSimple::StopWaiting()
{
    awaitingService = false;
    if (hideWhenNoOrder) Disable();
}

void OrderTargetSimple::OnVisitCutShort(Ref<Customer> guest)
{
    OrderTarget::OnVisitCutShort(guest);
    // Also reached for visits cut short before or after the wait, which have no open service to
    // report.
    if (!awaitingService) return;
    StopWaiting();
    M::EM()->OnSimpleServiceComplete(guest, this, false);
}

Routine OrderTargetSimple::OnServiceFinished(Ref<Customer> guest)
{
    RenewSatisfaction();
    guest->HideBubble();
    // Without an actor or a consume animation there is no pause, and the guest is sent on at once.
    if (Ref<Actor> actor = guest->GetActor(); actor && !consumeAnimation.empty()) {
        actor->PlayAnimation(consumeAnimation, !useCustomerMoodForAnimations);
        co_await Seconds(M::BM()->GetValue("serviceConsumeTime", Object()));
    }
    guest->order->Deactivate();
    SendOn(guest);
    M::EM()->OnSimpleServiceComplete(guest, this, true);
}

// Chooses among three ways on. A renewable order comes first, even if the event also names a
// following target, and starts again with full satisfaction. Otherwise the guest goes to that
// following target, or completes its order and leaves.
void OrderTargetSimple::SendOn(Ref<Customer> guest)
{
    const Ref<TimelineEventSIMPLESERVICE> event = guest->orderEvent.As<TimelineEventSIMPLESERVICE>();

    if (guest->orderEvent && guest->orderEvent->Renewable()) {
        PlayGroupAnimation(guest, "ambient");
        guest->SetSatisfaction(Customer::MAX_SATISFACTION);
        guest->PerformNextAction();
    } else if (event && event->afterServiceOrderTarget) {
        guest->satisfactionDropSpeed = M::BM()->SatisfactionDropSpeed();
        // Set before the walk, so that the guest's next step at the new target is to occupy it.
        guest->nextAction = Customer::Action::Occupy;
        served = false;
        guest->Vacate();
        guest->GoToOrderPoint(event->afterServiceOrderTarget, true);
    } else {
        guest->order->CompleteOrder(true);
        guest->PerformAction(Customer::Action::Leave);
    }
}

} // namespace qs
