/*
 * Keeps the items a customer still waits for and settles the order once they are delivered or the
 * visit fails. Serving takes what the operative can hand over, shortens `items` and passes to
 * `HandleServiceResult`, which either completes the order or shows the rest. `CompleteOrder` is
 * the common end for success and failure: it takes the order off the manager's list, reports it
 * and awards bonuses. `Renew` fills the same object again for another round.
 */
#include "game/simulation/customers/Order.h"

#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/events/TimelineEventORDER.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/customers/StoryCustomer.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

bool CanHandOver(const Operative& operative, Ref<Item> item)
{
    // Items of type `Service` can be handed over without being carried.
    return operative.HasInventoryItem(item) || item->type == Item::Type::Service;
}

} // namespace

Order::Order(Ref<Customer> owner) : customer(owner)
{
    M::OM()->AddOrder(this);
    ++M::OM()->orderCount;
}

void Order::Populate(const std::vector<std::string>& itemGroups)
{
    items.clear();
    for (const std::string& group : itemGroups) AddItemFromGroup(group);
    // Groups without an available item are only logged, so the size can be smaller than the number
    // of groups.
    orderSize = Count(items);
}

void Order::AddItemFromGroup(const std::string& group)
{
    if (Ref<Item> item = M::LM()->GetOrderItem(group)) AddItem(item);
    else M::DM()->LogTimelineError("Item not available", group);
}

int Order::GetItemCount(Ref<Item> item) const { return static_cast<int>(std::ranges::count(items, item)); }

void Order::Renew()
{
    // Needs the customer's `orderEvent`; `Customer::DelayedOrder` checks it before calling.
    Populate(customer->orderEvent->GetOrderFromSequence());
    customer->SetSatisfaction(Customer::MAX_SATISFACTION);
    complete = false;
    M::OM()->AddOrder(this);
}

void Order::DisplayOrderBubble(Bubble::BubbleType type)
{
    std::vector<Asset<Picture>> pictures;
    for (const Ref<Item>& item : items) pictures.push_back(item->GetInventorySprite());
    customer->ShowBubble(std::move(pictures), type);
}

void Order::Activate()
{
    if (bubbleType == Bubble::BubbleType::Fill) {
        // An order of type `Fill` borrows the satisfaction bar: the real value is kept here and
        // put back by `CompleteOrder`.
        customerOriginalSatisfaction = customer->satisfaction;
        customer->satisfactionDropSpeed = M::BM()->SimpleServiceDropSpeed();
        customer->SetSatisfaction(Customer::MAX_SATISFACTION);
    }
    active = true;
}

void Order::Deactivate()
{
    active = false;
    timer = 0;
}

bool Order::CanBeServed(Ref<Operative> servingOperative) const
{
    const auto available = [&](Ref<Item> item) { return CanHandOver(*servingOperative, item); };
    // One available item is enough, because an order can be served in parts. An empty order can be
    // served by anyone.
    return items.empty() || std::ranges::any_of(items, available);
}

void Order::Serve(Ref<Operative> servingOperative)
{
    const std::vector<Ref<Item>> found = TakeItemsToServe(servingOperative);
    if (firstService && !found.empty()) {
        // Compared before `Deliver` shortens `items`. Only the first service that hands something
        // over counts: three of three earns the bonus, two and then one doesn't, and a single-item
        // order is full but earns none.
        fullOrder = found.size() == items.size();
        giveFullOrderBonus = fullOrder && items.size() > 1;
        firstService = false;
    }
    for (const Ref<Item>& item : found) Deliver(item);
    HandleServiceResult(Count(found));
    M::EM()->OnOrderService(servingOperative, this, found);
}

void Order::ServeItem(Ref<Operative> servingOperative, Ref<Item> item)
{
    Deliver(item);
    HandleServiceResult(1);
    M::EM()->OnOrderService(servingOperative, this, {item});
}

std::vector<Ref<Item>> Order::TakeItemsToServe(Ref<Operative> servingOperative) const
{
    std::vector<Ref<Item>> found;
    for (const Ref<Item>& item : items) {
        if (!CanHandOver(*servingOperative, item)) continue;
        found.push_back(item);
        // Removed at once, so that a second equal entry in the order is checked against what is
        // left in the inventory.
        servingOperative->RemoveInventoryItem(item);
    }
    return found;
}

void Order::Deliver(Ref<Item> item)
{
    std::vector<Ref<Item>>& delivered = M::OM()->deliveredItems;
    if (!Contains(delivered, item)) delivered.push_back(item);
    // Removes a single entry, so an item ordered twice has to be delivered twice.
    RemoveFirst(items, item);
}

void Order::HandleServiceResult(int servedItems)
{
    if (items.empty()) {
        // Refilling rounds up, from 3.4 to 4 hearts. An order served whole while the current heart
        // is still full earns an extra heart instead.
        if (fullOrder && customer->CurrentHeartIsFull()) customer->AddHeart();
        else customer->RefillCurrentHeart();
        CompleteOrder(true);
        return;
    }
    DisplayOrderBubble(customer.As<StoryCustomer>() ? Bubble::BubbleType::Fill : bubbleType);
    if (servedItems > 0) customer->RefillCurrentHeart();
    if (!complete) customer->AllowSatisfactionDrop(true);
}

void Order::CompleteOrder(bool succeeded)
{
    // The visit can fail an order more than once on its way out; only the first call counts until
    // `Renew` clears the flag.
    if (complete) return;
    complete = true;
    active = false;
    success = succeeded;
    M::OM()->RemoveOrder(this);
    M::EM()->OnOrderComplete(this, success);

    if (success) {
        if (customer->orderEvent) customer->orderEvent->Success();
        if (customer->orderTarget) EarnBonuses();
    }
    if (customerOriginalSatisfaction) {
        // The exchange empties the stored value, so it is restored once, and hearts gained while
        // serving such an order are overwritten.
        customer->SetSatisfaction(*std::exchange(customerOriginalSatisfaction, {}));
        customer->satisfactionDropSpeed = M::BM()->SatisfactionDropSpeed();
    }
}

void Order::EarnBonuses() const
{
    const Ref<OrderTarget> place = customer->orderTarget;
    const Ref<BalanceManager> balance = M::BM();
    const auto earn = [&](BonusType type, const char* message, float amount) {
        M::GM()->EarnBonus(type, message, static_cast<int>(amount), 1, place->Object());
    };

    if (place->giveInARowBonus) M::GM()->CheckSeriesBonus(InteractionType::Service);
    if (giveFullOrderBonus) earn(BonusType::FullOrder, "Full order", balance->FullOrderBonus());
    // A service exactly at the time limit still counts as quick.
    if (place->giveQuickServiceBonus && timer <= balance->QuickServiceTime()) {
        earn(BonusType::QuickService, "Quick Service", balance->QuickServiceBonus());
    }
}

std::string Order::ToString() const
{
    std::string text = "ORDER:";
    for (const Ref<Item>& item : items) text += " " + item->Name();
    return text;
}

} // namespace qs
