/*
 * Lets one operative collect from the waiting customers in a single visit. OnCreated gathers the
 * lines, Interact admits the cashier and starts Collect, and Collect calls TakePayment until
 * GetCustomersToCheckout comes back empty. The working flag covers the whole run, and
 * customerCounter carries the combo from one payment to the next.
 */
#include "game/simulation/operatives/CheckoutRegister.h"

#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

const Registration<CheckoutRegister, OperativeTarget> registration("CheckoutRegister");

} // namespace

void CheckoutRegister::Describe(Schema<CheckoutRegister>& schema)
{
    schema.Field("animate", &CheckoutRegister::animate);
}

void CheckoutRegister::OnCreated()
{
    if (Ref<Actor> actor = GetComponent<Actor>()) actor->Init();

    const Ref<OrderTarget> front = GetComponent<OrderTarget>();
    if (!front) return;
    for (const Ref<QueueTarget>& spot : front->queueTargets) {
        // Queue spots that are not order targets themselves form no line and are left out.
        if (Ref<OrderTarget> line = spot.As<OrderTarget>()) checkoutLines.push_back(line);
    }
}

std::vector<Ref<Customer>> CheckoutRegister::GetCustomersToCheckout() const
{
    std::vector<Ref<Customer>> waiting;
    for (const Ref<OrderTarget>& line : checkoutLines) {
        const Ref<Customer> customer = line ? line->customer : nullptr;
        // A customer already marked as paid is passed over even while still standing in the line.
        if (!customer || !customer->IsWaitingToPay() || customer->paid) continue;
        // The same customer may be found at more than one line, but must be charged once.
        if (!Contains(waiting, customer)) waiting.push_back(customer);
    }
    return waiting;
}

void CheckoutRegister::UpdateQueue()
{
    for (const Ref<OrderTarget>& line : checkoutLines) {
        if (line && line->Object()->IsActiveInScene()) line->CallCustomerFromQueue();
    }
}

void CheckoutRegister::Interact(Ref<PathWalker> walker, std::function<void()> onFinish)
{
    const Ref<Operative> cashier = walker.As<Operative>();
    if (!Admit(cashier, working, onFinish)) return;

    ReportInteraction(InteractionType::Checkout);
    cashier->SetVirtualItem(nullptr);
    cashier->StartRoutine(Collect(cashier, std::move(onFinish)));
}

Routine CheckoutRegister::Collect(Ref<Operative> cashier, std::function<void()> onFinish)
{
    working = true;
    customerCounter = 0;
    M::EM()->OnCheckout(cashier, this);

    // With nobody to charge, the cashier shakes its head first. The loop below checks again
    // afterwards, so someone who turned up in the meantime is still served.
    if (!AnyCustomersToCheckout()) co_await cashier->NoRoutine();
    // The list is built anew for each payment, so customers who arrive during the wait join this
    // visit and its combo.
    while (AnyCustomersToCheckout()) {
        TakePayment(cashier, GetCustomersToCheckout().front());
        co_await Seconds(M::BM()->CheckoutTime());
    }

    // Cleared before onFinish, which may send the cashier straight on to its next target.
    working = false;
    if (Ref<Actor> actor = GetComponent<Actor>(); actor && animate) actor->PlaySequence({"idle", "sleep"}, true);
    onFinish();
}

void CheckoutRegister::TakePayment(Ref<Operative> cashier, Ref<Customer> payer)
{
    PlayInteractionAnimation(cashier, "cash");
    if (Ref<Actor> actor = GetComponent<Actor>(); actor && animate) {
        actor->PlayAnimation(Actor::SkeletonType::Default, "work", false, false, 1, true);
    }
    payer->Pay();

    // The combo counts the customers paid before this one, while the label uses the raised
    // counter. With a CashComboBonus of 2.5, the first payer earns no bonus, the third shows
    // "Combo: 3" and earns 5, and the fourth earns 7, as 7.5 is cut down.
    const int combo = customerCounter++;
    if (combo == 0) return;
    const int amount = static_cast<int>(static_cast<float>(combo) * M::BM()->CashComboBonus());
    M::GM()->EarnBonus(BonusType::Combo, "Combo: " + std::to_string(customerCounter), amount, combo, nullptr);
}

std::vector<Ref<SkeletonAnimation>> CheckoutRegister::GetMeshRenderersToBlink() const
{
    std::vector<Ref<SkeletonAnimation>> figures;
    for (const Ref<Customer>& payer : GetCustomersToCheckout())
        figures.push_back(payer->GetComponent<SkeletonAnimation>());
    if (Ref<SkeletonAnimation> own = GetComponent<SkeletonAnimation>()) figures.push_back(own);
    return figures;
}

} // namespace qs
