#pragma once

#include "game/simulation/targets/QueueTarget.h"

namespace qs {

class BubbleSpeaker;
class ServicePoint;
class SpriteRenderer;

/// A place where customers are served, at the front of its own queue. It supplies a routine for each step of a visit,
/// which the customer runs on itself, and it may be left dirty. This plain kind has no seats and is consumed at in no
/// time: a counter, say.
class OrderTarget : public QueueTarget {
public:
    enum class Type { Default, Table, ChangingRoom, Boat };

    static void Describe(Schema<OrderTarget>& schema);

    /// Prepares it for a level.
    virtual void Init();
    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;
    std::vector<Ref<Item>> GetOrderItems() const override;

    // The steps of a visit. Each ends by asking `guest` for its next.
    virtual Routine Occupy(Ref<Customer> guest);
    virtual Routine Think(Ref<Customer> guest);
    virtual Routine Order(Ref<Customer> guest);
    /// The order step of story customers.
    virtual Routine TimeoutOrder(Ref<Customer> guest);
    virtual Routine Consume(Ref<Customer> guest);
    virtual Routine ProceedToCheckout(Ref<Customer> guest);
    virtual Routine Checkout(Ref<Customer> guest);
    /// The guest's visit is cut short in its current step, whose routine will not go on.
    virtual void OnVisitCutShort(Ref<Customer> guest);
    /// Whether the guest has run out of patience while waiting here to pay. Listeners hear of it once it has left.
    bool TimesOut(const Customer& guest) const;

    /// Where a newly sent customer goes: this target, the best spot in its queue, or none.
    Ref<QueueTarget> GetCustomerTarget() { return GetFreeQueueTarget(true); }
    /// When neither it nor its queue has a free spot, sends away the customer deepest in the queue.
    void MakeRoomFor(Ref<Customer> newcomer);
    /// Moves the queue up as far as it will go.
    void CallCustomerFromQueue();
    void Release();
    virtual void StandUp(Ref<PathWalker> walker);
    /// Frees the walker's seat without moving it.
    virtual void VirtualStandUp(Ref<PathWalker> /*walker*/) {}
    /// Each follower gets up from wherever it has settled.
    static void FollowersRelease(const std::vector<Ref<Follower>>& followers);
    virtual void DisplayConsumeEffects(bool /*show*/) {}

    void SetDirty(bool dirty);
    bool NeedsCleaning() const { return cleanable && isDirty; }
    /// Moves its parent object, and its customer's group with it.
    void Translate(Vec3 translation);
    /// Plays a group animation, with the mood or without as this target wants it.
    void PlayGroupAnimation(Ref<Customer> guest, const std::string& animation) const;

    Ref<BubbleSpeaker> bubbleSpeaker;
    Ref<ServicePoint> servicePoint;
    Ref<CustomerTarget> spawnPoint, despawnPoint, forcedDespawnPoint;
    Type type = Type::Default;
    /// Whether it numbers its queue. In a checkout queue only the register's own target does.
    bool queueDestination = false;
    /// Closed for this level: it calls nobody, and is not chosen by category.
    bool locked = false;
    bool payHere = true;
    /// Set by a simple service point when its service is done.
    bool served = false;
    bool giveInARowBonus = true;
    bool giveQuickServiceBonus = true;

    bool cleanable = false;
    bool isDirty = false;
    bool isBeingCleaned = false;
    Ref<SpriteRenderer> dirtySpriteRenderer;
    /// One of these is drawn as `cleaningItem` each time it gets dirty.
    std::vector<Ref<Item>> cleaningItems;
    Ref<Item> cleaningItem;

    std::string thinkAnimation = "thinkabout";
    std::string orderAnimation = "order";
    std::string consumeAnimation;
    std::string afterConsumeAnimation = "ambient";
    std::string storyCustomerNotServedAnimation = "ambient";
    bool useCustomerMoodForAnimations = true;

    /// Its last guest of the level goes on consuming into the outro.
    bool stayConsumingOnFinish = false;
    bool stayedConsuming = false;
    /// A story customer that renews its order thinks first.
    bool renewableThinking = false;

protected:
    void OnCreated() override;
    bool IsFree() const override;

    Routine ThinkItOver(Ref<Customer> guest);
    /// Whether the guest pays here, which it also does in a level without a register.
    bool TakesPayment() const;
    virtual void GoToCheckoutPoint(Ref<Customer> guest);

private:
    Ref<OrderTarget> GetCheckoutTarget() const;
    void StayHereForCheckout(Ref<Customer> guest);
    void FaceWorkDirection(Ref<Customer> guest) const;
    void ShowDirt();
};

/// The order target on the register's object, at the front of all checkout lines.
class CheckoutTarget : public OrderTarget {};

} // namespace qs
