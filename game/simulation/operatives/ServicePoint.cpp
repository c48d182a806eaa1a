#include "game/simulation/operatives/ServicePoint.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/KeySetter.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

const Registration<ServicePoint, OperativeTarget> registration("ServicePoint");
const Registration<CheckoutPoint, ServicePoint> checkoutRegistration("CheckoutPoint");

/// The pile of the setter that gives out this key, if there is one.
Ref<Stocker> PileOfKey(Ref<Item> key)
{
    return key && key->GetComponent<KeySetter>() ? key->GetComponent<Stocker>() : nullptr;
}

} // namespace

void ServicePoint::Describe(Schema<ServicePoint>& schema)
{
    schema.Field("autoBill", &ServicePoint::autoBill)
        .Field("cleaner", &ServicePoint::cleaner)
        .Field("workAnimation", &ServicePoint::workAnimation)
        .Field("cleanAnimation", &ServicePoint::cleanAnimation)
        .Field("customerBeingServedAnimation", &ServicePoint::customerBeingServedAnimation);
}

Ref<OperativeTarget> ServicePoint::GetTarget()
{
    const Ref<CheckoutRegister> checkout = M::LM()->GetCheckoutRegister();
    if (!autoBill || !checkout || checkout->operativeRole != operativeRole) return this;
    if (!customer || !customer->IsWaitingToPay() || orderTarget->NeedsCleaning()) return this;
    // The last guest may still be paying when the next one wants to be served.
    if (orderTarget->customer && orderTarget->customer != customer) return this;
    return ReferToRegister(checkout);
}

Ref<OperativeTarget> ServicePoint::ReferToRegister(Ref<CheckoutRegister> checkout) const
{
    // Being scheduled froze its patience, and the register only ends the wait of those in its lines.
    if (!checkout->IsCheckoutLine(customer->orderTarget)) customer->AllowSatisfactionDrop(true);
    return checkout;
}

bool ServicePoint::TryAutoBill() { return autoBill && customer && !std::exchange(customer->paid, true); }

void ServicePoint::Interact(Ref<PathWalker> walker, std::function<void()> onFinish)
{
    const Ref<Operative> worker = walker.As<Operative>();
    const Ref<OrderTarget> place = GetComponent<OrderTarget>();
    if (!place) M::DM()->LogWarning("Service point " + Path() + " has no order target");
    // A second operative that arrives during a cleaning would clean, count and free the place once more.
    if (!Admit(worker, working || !place || place->isBeingCleaned, onFinish)) return;

    orderTarget = place;
    customer = place->customer;
    worker->SetVirtualItem(nullptr);
    worker->StartRoutine(Attend(worker, std::move(onFinish)));
}

Routine ServicePoint::Attend(Ref<Operative> worker, std::function<void()> onFinish)
{
    const bool attending = customer && !orderTarget->served;

    if (attending && customer->IsWaitingToPay()) {
        Bill(worker);
    } else if (attending && IsCustomerOrdering() && customer->order->CanBeServed(worker)) {
        ReportInteraction(InteractionType::Service);
        PlayInteractionAnimation(worker, workAnimation);
        co_await Interaction(worker);
    } else if (!attending && orderTarget->NeedsCleaning()) {
        co_await Clean(worker);
    } else {
        if (attending && IsCustomerOrdering()) customer->order->HandleServiceResult(0);
        co_await Refuse(worker);
    }
    onFinish();
}

bool ServicePoint::IsCustomerOrdering() const
{
    return customer && customer == orderTarget->customer && customer->CurrentAction() == Customer::Action::Order;
}

void ServicePoint::Bill(Ref<Operative> worker)
{
    const Ref<CheckoutRegister> checkout = M::LM()->GetCheckoutRegister();
    // Without a register to send it to, the customer pays here, or it would wait to pay for ever.
    if (autoBill && checkout) {
        ReportInteraction(InteractionType::NoNo);
        worker->AddTarget(ReferToRegister(checkout), true);
        return;
    }
    ReportInteraction(InteractionType::Checkout);
    if (autoBill && !customer->paid) customer->Pay();
    customer->paid = true;
}

Routine ServicePoint::Refuse(Ref<Operative> worker)
{
    ReportInteraction(InteractionType::NoNo);
    // The one that came shakes its head: the operative of the point's role may be walking or working elsewhere.
    co_await worker->NoRoutine();
    HandlePostInteractionTarget(InteractionType::NoNo, false);
}

Routine ServicePoint::Interaction(Ref<Operative>)
{
    working = true;
    orderTarget->PlayGroupAnimation(customer, customerBeingServedAnimation);
    co_await Seconds(M::BM()->GetValue("serveTime", Object()));

    working = false;
    // A guest who went during the service is not served; the operative keeps what it carried.
    if (IsCustomerOrdering()) {
        Serve();
        if (customer->order->Complete()) PerformStageAction();
        else orderTarget->PlayGroupAnimation(customer, orderTarget->orderAnimation);
    }
    HandlePostInteractionTarget(InteractionType::Default, false);
    // The customer moves on to its next step in this frame, and the operative's next visit should find it there.
    co_await NextFrame();
}

void ServicePoint::Serve() { customer->order->Serve(Operative::ForRole(operativeRole)); }

Routine ServicePoint::Clean(Ref<Operative> worker)
{
    const Ref<Item> needed = orderTarget->cleaningItem;
    const InteractionType kind = needed ? InteractionType::Service : InteractionType::Cleaning;
    ReportInteraction(kind);

    if (!needed || worker->HasInventoryItem(needed)) {
        orderTarget->isBeingCleaned = true;
        worker->RemoveInventoryItem(needed);
        PlayInteractionAnimation(worker, cleanAnimation);
        co_await Seconds(M::BM()->CleaningTime());
        FinishCleaning();
        M::GM()->CheckSeriesBonus(kind);
    }
    HandlePostInteractionTarget(InteractionType::Default, false);
}

void ServicePoint::FinishCleaning()
{
    M::GM()->SetCleaningFlag();
    orderTarget->SetDirty(false);
    orderTarget->isBeingCleaned = false;

    if (Ref<Stocker> pile = PileOfKey(orderTarget->key)) ReturnKey(pile);
    else if (orderTarget->key || !orderTarget->IsReserved()) orderTarget->CallCustomerFromQueue();
}

void ServicePoint::ReturnKey(Ref<Stocker> pile)
{
    FlyItem(*orderTarget->key, Object()->Position(), pile->Object()->Position(), [pile] {
        if (!pile) return;
        pile->Increment();
        pile->RefreshDisplay();
    });

    Object()->SetActive(false);
    RemoveFirst(M::OM()->orderPoints, orderTarget);
    operative->DeleteTargetFromSchedule(this);
    Destroy(Object());
    M::EM()->OnServicePointDespawned(this);
}

} // namespace qs
