#pragma once

#include "engine/scene/Component.h"

namespace qs {

class CustomerTarget;
class Node;
class OrderTarget;
class QueueTarget;

/// A prepared position for an order target that appears or moves during the level. The `ServicePoint` and the follower
/// targets on its object only hold settings for the target to take over.
class OrderTargetSlot : public Component {
public:
    static void Describe(Schema<OrderTargetSlot>& schema);

    /// Whether it is free.
    bool Enabled() const { return !orderTarget; }
    /// Takes the target in, and gives it, its service point and its group this slot's nodes and queue.
    void Receive(Ref<OrderTarget> target);
    void OnSpawnAnimationEnd();

    Ref<OrderTarget> orderTarget;
    Ref<CustomerTarget> spawnPoint, despawnPoint;
    std::vector<Ref<QueueTarget>> queueTargets;
    Ref<Node> node;
    /// New targets are made here, so it is free again as soon as its guest consumes.
    bool factorySlot = false;

private:
    void Update() override;
};

} // namespace qs
