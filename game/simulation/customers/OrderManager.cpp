/*
 * Keeps the level's lists of orders, customers and order targets, and answers filtered questions
 * about them. Init empties the lists and looks up the scene's order targets and register; later
 * queries work on what it found. Orders come and go through AddOrder and RemoveOrder, while Update
 * advances the timers of those whose customer is in the ordering step.
 */
#include "game/simulation/customers/OrderManager.h"

#include "engine/scene/Schema.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/operatives/CheckoutRegister.h"

namespace qs {
namespace {

const Registration<OrderManager> registration("OrderManager");

// Takes the list by value, so the erasing works on a copy and the manager's own list keeps its
// entries. Empty references are dropped before the test runs, which is why the tests can take a
// plain reference.
template <class T, class Test> std::vector<Ref<T>> ExistingWhere(std::vector<Ref<T>> list, Test test)
{
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || !test(*entry); });
    return list;
}

} // namespace

void OrderManager::Init()
{
    customers.clear();
    deliveredItems.clear();
    orders.clear();
    orderCount = 0;
    orderPoints = FindAll<OrderTarget>();
    checkoutRegister = Find<CheckoutRegister>();
}

void OrderManager::Update()
{
    for (const Ref<Order>& order : orders) {
        if (order && order->customer->CurrentAction() == Customer::Action::Order) order->timer += Time::Delta();
    }
}

void OrderManager::AddOrder(Ref<Order> order)
{
    // Adding an order twice must not list it twice, or Update would advance its timer twice per
    // frame.
    if (!Contains(orders, order)) orders.push_back(order);
}

void OrderManager::RemoveOrder(Ref<Order> order) { RemoveFirst(orders, order); }

std::vector<Ref<OrderTarget>> OrderManager::GetOrderTargetsByQueueTarget(Ref<QueueTarget> queueTarget) const
{
    return ExistingWhere(orderPoints, [&](const OrderTarget& target) {
        return !target.locked && target.QueueContainsTarget(queueTarget);
    });
}

std::vector<Ref<Order>> OrderManager::GetActiveOrders() const
{
    return ExistingWhere(orders, [](const Order& order) { return order.Active(); });
}

Ref<Order> OrderManager::FindActiveOrderContainingItem(Ref<Item> item) const
{
    for (const Ref<Order>& order : orders) {
        if (item && order && order->Active() && Contains(order->items, item)) return order;
    }
    return {};
}

std::vector<Ref<Customer>> OrderManager::GetHintableCustomers() const
{
    return ExistingWhere(customers, [](const Customer& customer) { return !customer.ignoreHint; });
}

} // namespace qs
