#pragma once

#include "engine/render/Picture.h"
#include "game/simulation/targets/OrderTarget.h"

namespace qs {

/// A spot where a customer waits for a service that needs no item, which the `SimpleServicePoint` beside it performs.
class OrderTargetSimple : public OrderTarget {
public:
    enum class SatisfactionMode { Drop, Freeze };

    static void Describe(Schema<OrderTargetSimple>& schema);

    void Init() override;
    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;
    std::vector<Ref<Item>> GetOrderItems() const override { return {}; }

    Routine Occupy(Ref<Customer> guest) override;
    Routine Order(Ref<Customer> guest) override;
    Routine TimeoutOrder(Ref<Customer> guest) override { return Order(guest); }
    void OnVisitCutShort(Ref<Customer> guest) override;

    /// Switch its pictures and colliders on and off.
    void Enable();
    void Disable();
    /// Gives the customer back the satisfaction it came with.
    void RenewSatisfaction();

    SatisfactionMode satisfactionMode = SatisfactionMode::Drop;
    Asset<Picture> serviceIcon;
    bool hideWhenNoOrder = false;
    /// A click that touches it picks it, whatever else is nearer.
    bool forceClickPriority = false;

private:
    void StartWaiting(Ref<Customer> guest);
    void StopWaiting();
    Routine OnServiceFinished(Ref<Customer> guest);
    void SendOn(Ref<Customer> guest);

    /// The guest's own satisfaction, put aside while the bubble counts down from full.
    float initialSatisfaction = 0;
    bool awaitingService = false;
};

} // namespace qs
