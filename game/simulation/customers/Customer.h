#pragma once

#include "engine/render/Picture.h"
#include "game/simulation/paths/PathWalker.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/bubbles/Bubble.h"

#include <deque>
#include <memory>

namespace qs {

class Actor;
class Follower;
class Item;
class Order;
class TimelineEventORDER;

/// A figure that visits the level with its followers: it takes a place, orders, waits, consumes, pays and leaves.
///
/// The customer knows which step of the visit comes next, and its order target knows how each step is acted out: a step
/// is a routine of the target that runs on the customer and ends by asking for the next. Beginning a step ends the
/// routine of the one before, so a routine never outlives its step or touches another customer.
class Customer : public PathWalker {
public:
    enum class Action { Occupy, Think, Order, Consume, ProceedToCheckout, Checkout, Leave, Despawn, ForcedLeave };
    enum class Mood { Happy, Neutral, Annoyed, Angry };

    static constexpr float MAX_SATISFACTION = 5;

    Customer();
    ~Customer() override;

    /// Starts a visit. The followers must have joined before.
    virtual void Init(float initialSatisfaction);
    /// Does nothing once the customer is on its way out.
    virtual void PerformNextAction();
    void PerformAction(Action action);
    /// The step in progress; `Occupy` while the first is still to come.
    Action CurrentAction() const;
    bool IsWaitingToPay() const { return nextAction == Action::Leave; }

    /// Reserves the place, or else the best spot in its queue, and walks there. When there is no room the customer
    /// deepest in the queue is sent away, and when that does not help either this one gives up.
    void GoToOrderPoint(Ref<OrderTarget> place, bool withFollowers);
    /// Gets up with its group and frees the place it holds.
    void Vacate();
    /// Ends the visit unserved, even one that would renew its order.
    virtual void GiveUp();
    /// Takes the customer out of the level at once.
    virtual void InstantLeave();
    void Despawn();
    void Pay();

    /// A new, empty order, which lives as long as the customer. It is not yet part of `orders`.
    Ref<Order> CreateOrder();
    /// Moves on in `orders`; none past the end.
    Ref<Order> GetNextOrder();

    int Hearts() const;
    bool CurrentHeartIsFull() const;
    Mood GetMood() const;
    void SetSatisfaction(float value);
    void AddHeart() { SetSatisfaction(satisfaction + 1); }
    void RefillCurrentHeart() { SetSatisfaction(static_cast<float>(Hearts())); }
    void AllowSatisfactionDrop(bool allow) { satisfactionDropAllowed = allow; }

    int GroupSize() const { return Count(followers) + 1; }
    /// The customer's actor, then those of its followers.
    std::vector<Ref<Actor>> GroupActors() const;
    /// Loops the animation on the whole group, in its variant for the current mood unless `hardcodedMood`.
    void GroupPlayAnimation(const std::string& name, bool hardcodedMood);
    /// Without a name, each member eats, drinks or reads as the next of the ordered items calls for.
    void GroupConsume(const std::string& consumeAnimation);
    /// Queues one consume animation for each item of the current order.
    void GetConsumeAnimations();

    /// Shows a bubble that follows the customer's satisfaction.
    void ShowBubble(std::vector<Asset<Picture>> pictures, Bubble::BubbleType type,
                    Bubble::TipType tip = Bubble::TipType::Simple);
    void HideBubble();
    /// What it would pay at its present hearts; none with no heart left.
    Asset<Picture> PaymentPicture() const;

    /// The spot it walks to or holds.
    Ref<CustomerTarget> currentTarget;
    /// None while it waits in a queue.
    Ref<OrderTarget> orderTarget;
    Ref<Order> order;
    std::vector<Ref<Order>> orders;
    int currentOrderIndex = 0;
    std::vector<Ref<Follower>> followers;
    Ref<Actor> actor;
    Ref<Bubble> bubble;
    Ref<TimelineEventORDER> orderEvent;
    /// The item that a place must have been set up with before this customer takes it.
    Ref<Item> key;

    Action nextAction = Action::Occupy;
    Mood mood = Mood::Happy;
    /// In hearts.
    float satisfaction = 3.4f;
    /// Hearts a second.
    float satisfactionDropSpeed = 0.05f;
    float thinkingTime = 0;
    bool paid = false;
    bool ignoreHint = false;
    /// Which dialogue a simple service point holds with it; below 0, the first unused one if `useAutoDialog`.
    int dialogueOptionIndex = -1;
    bool useAutoDialog = false;
    /// Every order target occupied in this visit, with repeats.
    std::vector<OrderTarget::Type> visitedTargetsTypes;

protected:
    void Update() override;

    /// Advances `nextAction` and runs the routine as the step in progress.
    void BeginStep(Routine routine, bool satisfactionFalls);
    void RunAsStep(Routine routine, bool satisfactionFalls);
    void EndStep();
    /// Ends the step in progress before its time, and tells the order target.
    void CutVisitShort();
    void RunOutOfPatience();
    void LoseSatisfaction(float speed);
    void FailOpenOrder();
    bool IsRenewable() const;
    Routine DelayedOrder(Action delayedAction);
    void ReleaseTimeline();

    bool satisfactionDropAllowed = false;

private:
    void WearPatience(bool heartsChanged);
    void OccupyTarget();
    void TakeNextOrder(Ref<Order> following);
    void RenewOrLeave(bool forced);
    void Leave(bool forcedLeave);
    void CloseVisit();
    Ref<CustomerTarget> DespawnPoint(bool forced) const;
    void WalkOut(Ref<CustomerTarget> exit);
    Ref<CustomerTarget> FindPlaceAt(Ref<OrderTarget> place);
    void SendFollowers(Ref<CustomerTarget> destination);

    std::vector<std::unique_ptr<Order>> ownedOrders;
    std::deque<std::string> consumeAnimations;
    RoutineHandle step;
    int stepsEnded = 0;
    int previousHearts = 0;
    bool leaving = false;
};

} // namespace qs
