#pragma once

#include "game/simulation/targets/CustomerTarget.h"

namespace qs {

class OrderTarget;

/// A spot in a queue, with the spots directly behind it. Queues may branch and share spots, but never loop.
class QueueTarget : public CustomerTarget {
public:
    static void Describe(Schema<QueueTarget>& schema);

    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;
    /// The key that the waiting customer wants, which may be none.
    std::vector<Ref<Item>> GetOrderItems() const override;

    /// The largest group that fits.
    int Capacity() const;
    bool FollowersAllowed() const { return Capacity() > 1; }

    /// Numbers the spots behind this one by their distance.
    void IncrementQueueDepth();
    /// The free spot nearest to the front.
    Ref<QueueTarget> GetFreeQueueTarget(bool includeSelf);
    /// The first spot, depth first, where a customer waits that `caller` can take.
    Ref<QueueTarget> GetWaitingSpot(const OrderTarget& caller);
    /// The deepest spot; this one when there is no queue.
    Ref<QueueTarget> GetLastQueueTarget();
    bool QueueContainsTarget(Ref<QueueTarget> target) const;
    /// Sends the spot's customer away.
    static void ClearQueueTarget(Ref<QueueTarget> spot);

    std::vector<Ref<QueueTarget>> queueTargets;
    /// Steps from the front of the queue; 0 when not numbered.
    int depth = 0;

protected:
    void WaitHere(Ref<PathWalker> walker) const;
    virtual bool IsFree() const { return !IsReserved(); }
};

} // namespace qs
