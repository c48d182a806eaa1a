/*
 * Finds the one thing to click that helps the least satisfied customer. `Find` picks the customer,
 * and `GetObjectToHint` decides by their current action: serve the order, go to the checkout,
 * clear the way to a place, or turn to another customer. Turning to another is recursive, and the
 * lists of checked and unchecked customers, filled anew by each search, bring it to an end. For an
 * order, every wanted item is traced to its first production step and the highest priority wins.
 */
#include "game/objectives/hints/HintSearch.h"

#include "engine/base/Lists.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/KeySetter.h"
#include "game/simulation/targets/OrderTargetOccupiable.h"
#include "game/simulation/targets/OrderTargetVariantSwitch.h"

namespace qs {

namespace {

bool CustomerIsLeaving(Ref<Customer> customer) { return customer->satisfaction <= 0; }

/// The earlier of two equals. One that is leaving is beyond help.
Ref<Customer> LeastSatisfied(const std::vector<Ref<Customer>>& customers)
{
    Ref<Customer> least;
    for (const Ref<Customer> customer : customers) {
        if (!CustomerIsLeaving(customer) && (!least || customer->satisfaction < least->satisfaction)) least = customer;
    }
    return least;
}

/// The customer at the place, or the one whose group has not quite left it.
Ref<Customer> Holder(Ref<OrderTarget> place)
{
    if (place->customer) return place->customer;
    const Ref<OrderTargetOccupiable> seats = place.As<OrderTargetOccupiable>();
    const Ref<Follower> follower = seats && !seats->occupants.empty() ? seats->occupants[0].As<Follower>() : nullptr;
    return follower ? follower->customer : nullptr;
}

// No maker, no `KeySetter` and no variant switch all count as no free slot.
bool HasFreeSlot(Ref<ItemMaker> keyMaker)
{
    const Ref<KeySetter> setter = keyMaker ? keyMaker->GetComponent<KeySetter>() : nullptr;
    return setter && setter->variantSwitch && setter->variantSwitch->GetSlot();
}

// The customer's own place comes first; before there is one, the current target is asked. With
// neither, the list is empty.
std::vector<Ref<Item>> WantedItems(Ref<Customer> customer)
{
    if (customer->orderTarget) return customer->orderTarget->GetOrderItems();
    return customer->currentTarget ? customer->currentTarget->GetOrderItems() : std::vector<Ref<Item>>();
}

// Services are not carried, so they never hold an order back. An item wanted twice needs two in
// hand. The main operative must exist, which `GetOperativeTarget` checks beforehand.
bool IsAllInHand(Ref<Order> order)
{
    const Ref<Operative> main = M::LM()->GetMainOperative();
    return std::ranges::all_of(order->items, [&](Ref<Item> item) {
        return item->type == Item::Type::Service || main->GetItemCount(item) >= order->GetItemCount(item);
    });
}

bool CheckIfOperativeHasAWorkingServicePointNode(Ref<Operative> operative, Ref<ServicePoint> point)
{
    return point->IsWorking() && operative->Current() == point->node;
}

// Refuses a point that is already scheduled or being worked at, so the hint does not ask for a
// click that has been made.
bool CheckIfOperativeCanScheduleTargetServicePoint(Ref<Operative> operative, Ref<ServicePoint> point)
{
    return !operative->HasTargetInSchedule(point) && !CheckIfOperativeHasAWorkingServicePointNode(operative, point);
}

Ref<ServicePoint> GetServicePoint(Ref<Order> order)
{
    const Ref<OrderTarget> place = order->customer->orderTarget;
    const Ref<ServicePoint> point = place ? place->GetComponent<ServicePoint>() : nullptr;
    if (!point) return {};
    const Ref<Operative> operative = Operative::ForRole(point->operativeRole);
    return CheckIfOperativeCanScheduleTargetServicePoint(operative, point) ? point : nullptr;
}

// Inventory indices start at 0 and slot names at 1: index 2 is "Slot_03". An item that is not held
// has a negative index and gives no button.
Ref<Button> GetInventoryButtonToFree(Ref<Operative> operative, Ref<Item> item)
{
    const int index = operative->GetItemIndexInInventory(item);
    const Ref<SceneObject> slot = index < 0 ? nullptr : FindObject("Slot_0" + std::to_string(index + 1));
    return slot ? slot->GetComponent<Button>() : nullptr;
}

/// For a full inventory: someone who wants one of the items in the way, or else that item's slot, to throw it away.
Ref<Component> WayToMakeRoom(Ref<Operative> operative, const std::vector<Ref<Item>>& wanted)
{
    const Ref<Item> spare = operative->GetFirstInventoryItemNotInList(wanted);
    // The order of someone who queues for a key is active too, but cannot be served yet.
    const Ref<Order> taker = M::OM()->FindActiveOrderContainingItem(spare);
    if (taker && taker->customer->orderTarget) return taker->customer->orderTarget;
    return GetInventoryButtonToFree(operative, spare);
}

} // namespace

// The threshold itself counts: at 2 hearts a customer with 2 gets a hint and one with 2.5 does
// not. The main operative is required here because later steps use it unchecked.
HintSearch::Hint HintSearch::Find(std::vector<Ref<Customer>> customers, float threshold)
{
    const Ref<Customer> first = LeastSatisfied(customers);
    if (!first || first->satisfaction > threshold || !M::LM()->GetMainOperative()) return {};
    uncheckedCustomers = std::move(customers);
    checkedCustomers.clear();
    return GetObjectToHint(first);
}

// The first place found wins; an empty chore means that nothing needs cleaning.
HintSearch::Chore HintSearch::GetTargetToClean()
{
    for (const Ref<OrderTarget> place : FindAll<OrderTarget>()) {
        if (place->NeedsCleaning()) return {place->servicePoint, place->cleaningItem};
    }
    return {};
}

HintSearch::Hint HintSearch::GetObjectToHint(Ref<Customer> customer)
{
    if (!customer) return {};
    // Marked as checked before anything else, so that the recursion below cannot come back to this
    // customer.
    RemoveFirst(uncheckedCustomers, customer);
    checkedCustomers.push_back(customer);

    switch (customer->CurrentAction()) {
    case Customer::Action::Occupy:
    case Customer::Action::ProceedToCheckout:
        // Someone whose current target is already their own place is not held up by anything, so
        // the search moves on.
        return customer->currentTarget == customer->orderTarget ? HelpNextCustomer() : HelpToAPlace(customer);
    case Customer::Action::Order:
        // An order that is not active yet ends the search without a hint; no other customer is
        // tried.
        if (!customer->order || !customer->order->Active()) return {};
        return {GetOperativeTargetByPriority(customer->order), customer};
    case Customer::Action::Checkout: return {M::LM()->GetCheckoutRegister(), customer};
    default:
        // It needs nothing just now, which leaves time for cleaning.
        for (const Ref<OrderTarget> place : M::OM()->orderPoints) {
            if (const Ref<Component> target = GetFirstStepCleaningTarget(place)) return {target, customer};
        }
        return HelpNextCustomer();
    }
}

// With nobody left to check, `LeastSatisfied` gives none and `GetObjectToHint` returns an empty
// hint, which ends the recursion.
HintSearch::Hint HintSearch::HelpNextCustomer() { return GetObjectToHint(LeastSatisfied(uncheckedCustomers)); }

HintSearch::Hint HintSearch::HelpToAPlace(Ref<Customer> customer)
{
    // A customer who needs a key is helped by making it, provided there is a slot to put it in.
    if (customer->key) {
        if (const Ref<ItemMaker> maker = GetFirstStepItemMaker(customer->key); HasFreeSlot(maker))
            return {maker, customer};
        // Cleaning a used place away gives its key and its slot back.
        for (const Ref<OrderTarget> place : M::OM()->orderPoints) {
            // The search ends here even if that place is already being cleaned. The hint then has
            // no target, and the key is waited for.
            if (place && place->key && place->isDirty) return {GetFirstStepCleaningTarget(place), customer};
        }
    }
    return HelpThoseAhead(customer);
}

HintSearch::Hint HintSearch::HelpThoseAhead(Ref<Customer> customer)
{
    const Ref<CustomerTarget> spot = customer->currentTarget;
    const Ref<QueueTarget> queueSpot = spot ? spot->GetComponent<QueueTarget>() : nullptr;
    std::vector<Ref<Customer>> ahead;
    for (const Ref<OrderTarget> place : M::OM()->GetOrderTargetsByQueueTarget(queueSpot)) {
        // An empty dirty place is the quickest way forward, so it wins over helping any customers
        // gathered so far.
        if (!place->customer && place->isDirty) return {GetFirstStepCleaningTarget(place), customer};
        if (const Ref<Customer> holder = Holder(place)) ahead.push_back(holder);
    }
    if (uncheckedCustomers.empty()) return {};

    // A story customer between two orders stands in its own way, so nobody is looked at twice.
    const auto checked =
        std::erase_if(ahead, [this](Ref<Customer> other) { return Contains(checkedCustomers, other); });
    // If A and B are ahead and A is checked, B is helped. If A alone is ahead and checked, the
    // search goes on to the next customer overall. If nobody was ahead at all, the hint is empty.
    return checked > 0 && ahead.empty() ? HelpNextCustomer() : GetObjectToHint(LeastSatisfied(ahead));
}

// Without a cleaning item the place itself is clicked. Otherwise the item's first production step
// comes first, and the place is the target only once the item is in hand. A place that is already
// being cleaned gives none.
Ref<Component> HintSearch::GetFirstStepCleaningTarget(Ref<OrderTarget> place)
{
    if (!place || !place->isDirty || place->isBeingCleaned) return {};
    if (!place->cleaningItem) return place;
    if (const Ref<ItemMaker> maker = GetFirstStepItemMaker(place->cleaningItem)) return maker;
    return M::LM()->GetMainOperative()->HasInventoryItem(place->cleaningItem) ? place : nullptr;
}

Ref<Component> HintSearch::GetOperativeTargetByPriority(Ref<Order> order)
{
    const std::vector<Ref<Item>> items = WantedItems(order->customer);
    if (items.empty()) return order->customer->orderTarget;

    // Starts below zero so that a priority of 0 can still be chosen.
    Priority best{-1, false};
    Ref<OperativeTarget> chosen;
    for (const Ref<Item> item : items) {
        Priority priority;
        const Ref<OperativeTarget> target = GetOperativeTarget(order, item, priority);
        const Ref<Operative> operative = Operative::ForRole(target ? target->operativeRole : Operative::Role::Main);
        // A full inventory blocks an item that still has work to do, so making room is returned at
        // once, before the remaining items are compared. If there is no way to make room, the item
        // competes as usual.
        if (!operative->HasRoom() && priority.value > 0) {
            if (const Ref<Component> way = WayToMakeRoom(operative, items)) return way;
        }
        // The top flag outweighs the value: a top item with 1 beats an ordinary one with 5. Equal
        // items leave the earlier one in place. The winner's target may be null, and then nothing
        // is pointed at.
        if (std::tie(priority.top, priority.value) > std::tie(best.top, best.value)) {
            best = priority;
            chosen = target;
        }
    }
    return chosen;
}

Ref<OperativeTarget> HintSearch::GetOperativeTarget(Ref<Order> order, Ref<Item> item, Priority& priority)
{
    if (!M::LM()->GetMainOperative()) return {};
    const Ref<ItemMaker> maker = GetFirstStepItemMaker(item, priority, order->GetItemCount(item));
    // Nothing is left to make for this item, but the service point is offered only when the whole
    // order is in hand.
    if (!maker) return IsAllInHand(order) ? GetServicePoint(order) : nullptr;

    const Ref<ItemCooker> cooker = maker.As<ItemCooker>();
    // A cooker that is cooking or burned gives no target, though the priority already written for
    // the caller stands.
    const bool busy =
        cooker && (cooker->currentSate == CookerState::Cooking || cooker->currentSate == CookerState::Burned);
    return busy ? nullptr : maker->GetComponent<OperativeTarget>();
}

} // namespace qs
