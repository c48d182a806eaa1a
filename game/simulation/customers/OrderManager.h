#pragma once

#include "engine/scene/Component.h"

namespace qs {

class CheckoutRegister;
class Customer;
class Item;
class Order;
class OrderTarget;
class QueueTarget;

/// The level's open orders, customers and order targets. It also times how long each order is waited for.
class OrderManager : public Component {
public:
    /// Starts afresh, as each timeline does.
    void Init();
    void AddOrder(Ref<Order> order);
    void RemoveOrder(Ref<Order> order);

    /// The unlocked order targets that the spot queues for.
    std::vector<Ref<OrderTarget>> GetOrderTargetsByQueueTarget(Ref<QueueTarget> queueTarget) const;
    std::vector<Ref<Order>> GetActiveOrders() const;
    Ref<Order> FindActiveOrderContainingItem(Ref<Item> item) const;
    std::vector<Ref<Customer>> GetHintableCustomers() const;

    std::vector<Ref<Order>> orders;
    /// Orders created since `Init`.
    int orderCount = 0;
    std::vector<Ref<Customer>> customers;
    /// Each item that has been served since `Init`, once.
    std::vector<Ref<Item>> deliveredItems;
    std::vector<Ref<OrderTarget>> orderPoints;
    Ref<CheckoutRegister> checkoutRegister;

private:
    void Update() override;
};

} // namespace qs
