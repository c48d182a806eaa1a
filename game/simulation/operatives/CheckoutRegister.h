#pragma once

#include "game/simulation/operatives/OperativeTarget.h"

namespace qs {

class Customer;
class OrderTarget;

/// Where an operative takes payment, in one visit, from everyone waiting in a checkout line; each after the first earns
/// a combo bonus. The lines are the order targets directly behind the order target on the same object.
class CheckoutRegister : public OperativeTarget {
public:
    static void Describe(Schema<CheckoutRegister>& schema);

    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;

    /// Those waiting to pay, in the order of the lines.
    std::vector<Ref<Customer>> GetCustomersToCheckout() const;
    bool AnyCustomersToCheckout() const { return !GetCustomersToCheckout().empty(); }
    const std::vector<Ref<OrderTarget>>& CheckoutLines() const { return checkoutLines; }
    bool IsCheckoutLine(Ref<OrderTarget> target) const { return Contains(checkoutLines, target); }
    /// Each line moves its queue up.
    void UpdateQueue();

    /// Customers paid in the current visit.
    int customerCounter = 0;

private:
    void OnCreated() override;
    std::vector<Ref<SkeletonAnimation>> GetMeshRenderersToBlink() const override;

    Routine Collect(Ref<Operative> cashier, std::function<void()> onFinish);
    void TakePayment(Ref<Operative> cashier, Ref<Customer> payer);

    /// Whether the register's own actor works and rests.
    bool animate = false;
    std::vector<Ref<OrderTarget>> checkoutLines;
};

} // namespace qs
