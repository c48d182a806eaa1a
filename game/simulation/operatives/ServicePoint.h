#pragma once

#include "game/simulation/operatives/OperativeTarget.h"

namespace qs {

class CheckoutRegister;
class Customer;
class OrderTarget;
class Stocker;

/// The operative's side of the order target on the same object. It serves a customer that is ordering, bills one that
/// waits to pay, cleans up after one that has gone, and refuses at any other time.
class ServicePoint : public OperativeTarget {
public:
    static void Describe(Schema<ServicePoint>& schema);

    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;
    /// The register, while the customer last met here waits to pay there.
    Ref<OperativeTarget> GetTarget() override;
    /// With `autoBill`, marks the customer last met here as paid; tells whether it had not been.
    bool TryAutoBill();

    /// Payment is taken at the register. Otherwise the customer is let go here, and scores nothing.
    bool autoBill = true;
    Operative::Role cleaner = Operative::Role::Main;
    std::string workAnimation = "work";
    std::string cleanAnimation = "clean";
    std::string customerBeingServedAnimation = "ambient";

protected:
    virtual Routine Interaction(Ref<Operative> worker);
    void Serve();
    /// Whether the customer last met here is still here, and ordering.
    bool IsCustomerOrdering() const;

    Ref<OrderTarget> orderTarget;
    Ref<Customer> customer;

private:
    Routine Attend(Ref<Operative> worker, std::function<void()> onFinish);
    void Bill(Ref<Operative> worker);
    Ref<OperativeTarget> ReferToRegister(Ref<CheckoutRegister> checkout) const;
    Routine Refuse(Ref<Operative> worker);
    Routine Clean(Ref<Operative> worker);
    void FinishCleaning();
    void ReturnKey(Ref<Stocker> pile);
};

/// The service point of a checkout line.
class CheckoutPoint : public ServicePoint {};

} // namespace qs
