/*
 * Drives a customer's visit as a chain of steps, each a routine of the order target that
 * `BeginStep` starts after ending the one before. `nextAction` names the step to come, and
 * `PerformNextAction` turns it into a call on the target. Meanwhile `Update` wears down
 * satisfaction in the steps that allow it, and at zero the open order fails and the customer is
 * forced to leave or, with a renewable order, to start over. Walking, reserving and releasing
 * places go through `GoToOrderPoint` and `Vacate`. Final exits pass through `CloseVisit`, which
 * sets `leaving` and so shuts out further steps.
 */
#include "game/simulation/customers/Customer.h"

#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/events/TimelineEventORDER.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleHeartContainer.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<Customer, PathWalker> registration("Customer");

const char* MoodSuffix(Customer::Mood mood)
{
    // Indexed by `Mood`, so the entries must keep the order of that enum. Neutral has no suffix
    // and uses the plain animation.
    constexpr std::array suffixes{"_happy", "", "_annoyed", "_angry"};
    return suffixes[static_cast<int>(mood)];
}

const char* ConsumeAnimationFor(const Item& item)
{
    switch (item.type) {
    case Item::Type::Drink: return C::ANIMATION_DRINK;
    case Item::Type::Text: return C::ANIMATION_READ;
    default: return C::ANIMATION_EAT;
    }
}

/// A figure that finds no way to the exit goes where it stands.
void WalkOff(Ref<PathWalker> walker, Ref<PathTarget> exit)
{
    const auto despawn = [figure = walker->Object()] { DespawnFigure(figure); };
    walker->WalkTo(exit, despawn, despawn);
}

} // namespace

Customer::Customer() = default;
Customer::~Customer() = default;

void Customer::Init(float initialSatisfaction)
{
    nextAction = Action::Occupy;
    actor = GetActor();
    SetSatisfaction(initialSatisfaction);
    mood = GetMood();
    orders.clear();
    M::OM()->customers.push_back(this);
}

void Customer::Update()
{
    // Hearts are satisfaction rounded up: 3.4 counts as 4 hearts, and the change comes when it
    // reaches 3.0.
    const bool heartsChanged = Hearts() != previousHearts;
    if (heartsChanged) {
        previousHearts = Hearts();
        M::EM()->OnCustomerHeartsChange(this, previousHearts);
    }
    if (satisfactionDropAllowed) WearPatience(heartsChanged);
    ManageMovement();
}

void Customer::WearPatience(bool heartsChanged)
{
    LoseSatisfaction(satisfactionDropSpeed);
    if (bubble && heartsChanged && IsWaitingToPay() && PaymentPicture()) bubble->ReplaceItemSprite(PaymentPicture(), 0);

    if (GetMood() != mood) {
        mood = GetMood();
        // Playing the current animation again swaps its mood suffix for the new one.
        if (actor) GroupPlayAnimation(actor->GetCurrentAnimationName(), false);
    }
    if (satisfaction <= 0) RunOutOfPatience();
}

void Customer::LoseSatisfaction(float speed)
{
    SetSatisfaction(satisfaction - Time::Delta() * speed);
    // The speaker may show a different bubble by now, so a stale reference is dropped before the
    // mood is written to it.
    if (bubble != ShownBubbleOf(GetComponent<BubbleSpeaker>())) bubble = nullptr;
    if (bubble) bubble->UpdateMoodValue(this);
}

void Customer::RunOutOfPatience()
{
    // Both values are taken before the visit is cut short, because leaving frees the place and
    // `place->customer` could no longer be relied on.
    const Ref<OrderTarget> place = orderTarget && orderTarget->customer == this ? orderTarget : nullptr;
    const bool timedOut = place && place->TimesOut(*this);
    CutVisitShort();
    // Failing the order first matters for a renewable one: the customer stays, and `Order::Renew`
    // later reopens the completed order.
    FailOpenOrder();
    PerformAction(Action::ForcedLeave);
    if (timedOut) M::EM()->OnCustomerTimeout(place, this);
}

// The steps of the visit.

Customer::Action Customer::CurrentAction() const
{
    // `nextAction` runs one ahead: during `Order` it is already `Consume`, 3, and 3 - 1 gives
    // `Order` again. The lower bound keeps `Occupy` from going below 0.
    return static_cast<Action>(std::max(static_cast<int>(nextAction) - 1, 0));
}

void Customer::PerformAction(Action action)
{
    if (leaving) return;
    nextAction = action;
    PerformNextAction();
}

void Customer::PerformNextAction()
{
    if (leaving) return;
    switch (nextAction) {
    case Action::Occupy: OccupyTarget(); break;
    case Action::Think: BeginStep(orderTarget->Think(this), false); break;
    case Action::Order:
        M::EM()->OnCustomerOrder(this);
        order->Activate();
        BeginStep(orderTarget->Order(this), true);
        break;
    case Action::Consume: BeginStep(orderTarget->Consume(this), false); break;
    case Action::ProceedToCheckout:
        // Further orders are dealt with before checkout, so the customer goes to the register
        // once, after the last of them.
        if (Ref<Order> following = GetNextOrder()) TakeNextOrder(following);
        else BeginStep(orderTarget->ProceedToCheckout(this), false);
        break;
    case Action::Checkout:
        M::EM()->OnCustomerCheckout(this);
        BeginStep(orderTarget->Checkout(this), true);
        break;
    // `Leave` is the regular end; `ForcedLeave` also lands here and counts as forced.
    default: RenewOrLeave(nextAction != Action::Leave);
    }
}

void Customer::BeginStep(Routine routine, bool satisfactionFalls)
{
    // Steps advance by adding one, so the order of the enumerators in `Action` is the order of the
    // visit. The advance comes before the routine starts, because the routine may ask for the next
    // step at once.
    nextAction = static_cast<Action>(static_cast<int>(nextAction) + 1);
    RunAsStep(std::move(routine), satisfactionFalls);
}

void Customer::RunAsStep(Routine routine, bool satisfactionFalls)
{
    EndStep();
    satisfactionDropAllowed = satisfactionFalls;

    // The routine may hand over before its first wait, and then the step in progress is already a later one.
    const int stepsBefore = stepsEnded;
    const RoutineHandle started = StartRoutine(std::move(routine));
    // If the count went from 4 to 5 meanwhile, `step` already holds the later routine, and storing
    // `started` would lose that handle.
    if (stepsEnded == stepsBefore) step = started;
    else started.Stop();
}

void Customer::EndStep()
{
    step.Stop();
    ++stepsEnded;
    satisfactionDropAllowed = false;
}

void Customer::CutVisitShort()
{
    // The target is told only if this customer holds it, as it may belong to someone else by now.
    if (orderTarget && orderTarget->customer == this) orderTarget->OnVisitCutShort(this);
    EndStep();
}

void Customer::OccupyTarget()
{
    for (const Ref<Follower>& follower : followers) {
        if (follower) follower->orderTarget = orderTarget;
    }
    key = nullptr;
    visitedTargetsTypes.push_back(orderTarget->type);
    BeginStep(orderTarget->Occupy(this), false);
}

void Customer::TakeNextOrder(Ref<Order> following)
{
    EndStep();
    order = following;
    GetConsumeAnimations();
    nextAction = Action::Occupy;

    Ref<OrderTarget> place = orderEvent ? orderEvent->GetOrderTarget(order->orderTargetCategory, GroupSize()) : nullptr;
    // An order for the place already held starts again without getting up or walking. If no place
    // is found for it, `GoToOrderPoint` receives null and gives up.
    if (place == orderTarget) {
        place->Interact(this, {});
    } else {
        Vacate();
        GoToOrderPoint(place, true);
    }
}

// Orders.

Ref<Order> Customer::CreateOrder() { return ownedOrders.emplace_back(std::make_unique<Order>(this)).get(); }

Ref<Order> Customer::GetNextOrder()
{
    // The index moves first: with two orders it goes from 0 to 1 and returns the second, then to 2
    // and returns null.
    return ++currentOrderIndex < Count(orders) ? orders[currentOrderIndex] : nullptr;
}

void Customer::FailOpenOrder()
{
    if (order) order->CompleteOrder(false);
}

bool Customer::IsRenewable() const { return orderTarget && orderEvent && orderEvent->Renewable(); }

void Customer::RenewOrLeave(bool forced)
{
    if (IsRenewable()) BeginStep(DelayedOrder(Action::Order), false);
    else Leave(forced);
}

Routine Customer::DelayedOrder(Action delayedAction)
{
    HideBubble();
    co_await Seconds(M::BM()->SimpleServiceRenewDelay());
    // Checked again because either reference may have gone during the wait, and `Order::Renew`
    // reads the event through the customer.
    if (!orderTarget || !orderEvent) {
        GiveUp();
        co_return;
    }
    order->Renew();
    orderTarget->DisplayConsumeEffects(false);
    // Replaces the value that `BeginStep` had moved on to when the wait began, so that the visit
    // resumes at the delayed action.
    nextAction = delayedAction;
    GoToOrderPoint(orderTarget, true);
}

void Customer::Pay()
{
    M::EM()->OnCustomerPaid(this);
    M::GM()->AddScore(this);
    paid = true;
}

// Taking and leaving places.

void Customer::GoToOrderPoint(Ref<OrderTarget> place, bool withFollowers)
{
    HideBubble();
    if (order) order->Deactivate();

    const Ref<CustomerTarget> destination = place ? FindPlaceAt(place) : nullptr;
    if (!destination) return GiveUp();
    currentTarget = destination;
    // Null when the destination is a mere queue spot without an order target.
    orderTarget = destination->GetComponent<OrderTarget>();
    destination->Reserve(this);

    const auto arrive = [this, destination] {
        // The spot may have been given to another customer during the walk, so the reservation is
        // checked again on arrival.
        if (destination && destination->customer == this) destination->Interact(this, {});
    };
    const auto lose = [this, destination] {
        M::DM()->LogWarning(Name() + " finds no way to " + destination->Path());
        GiveUp();
    };
    WalkTo(destination, arrive, lose);
    // If the walk fails at once, `lose` has already given the spot back, and the followers must
    // not set out for it.
    if (withFollowers && destination->customer == this) SendFollowers(destination);
}

Ref<CustomerTarget> Customer::FindPlaceAt(Ref<OrderTarget> place)
{
    // A place already held is returned as it is, without making room and perhaps sending another
    // customer away.
    if (place->customer == this) return place;
    place->MakeRoomFor(this);
    return place->GetCustomerTarget();
}

void Customer::SendFollowers(Ref<CustomerTarget> destination)
{
    std::vector<Ref<Follower>> settledElsewhere = followers;
    // Followers already settled at the destination drop out of the list and stay seated; the
    // others are released before they walk.
    std::erase_if(settledElsewhere,
                  [&](Ref<Follower> follower) { return !follower || follower->orderTarget == destination; });
    OrderTarget::FollowersRelease(settledElsewhere);

    for (int i = 0; i < Count(followers); ++i) {
        const Ref<Follower> follower = followers[i];
        if (!follower) continue;
        const Ref<PathTarget> place = destination->FollowerPlace(i);
        follower->WalkTo(place, [follower, place, destination, leader = Ref(this)] {
            const bool stillExpected = destination && destination->customer == leader;
            if (stillExpected) destination->FollowerInteract(follower, place.As<FollowerTarget>());
            else follower->Idle();
        });
    }
}

void Customer::Vacate()
{
    // Followers are released even if the customer no longer holds its own spot.
    OrderTarget::FollowersRelease(followers);
    if (!currentTarget || currentTarget->customer != this) return;

    if (Ref<OrderTarget> place = currentTarget.As<OrderTarget>()) {
        place->StandUp(this);
        place->Release();
    } else {
        currentTarget->Reserve(nullptr);
    }
}

void Customer::GiveUp()
{
    if (leaving) return;
    CutVisitShort();
    // Calls `Leave` directly, since `PerformAction` would go through `RenewOrLeave` and could
    // renew the order instead.
    nextAction = Action::ForcedLeave;
    Leave(true);
}

void Customer::Leave(bool forcedLeave)
{
    BeginStep({}, false);
    MoveToCurrentTarget();
    const Ref<CustomerTarget> exit = DespawnPoint(forcedLeave);
    CloseVisit();
    if (exit) WalkOut(exit);
    // Comes after `CloseVisit`, so the queue is updated with this customer's spot already vacated.
    if (Ref<CheckoutRegister> checkout = M::OM()->checkoutRegister) checkout->UpdateQueue();
}

void Customer::InstantLeave()
{
    // A customer walking to the exit has closed its visit before; closing it again would finish
    // the timeline's order twice.
    if (!leaving) {
        CutVisitShort();
        CloseVisit();
    }
    orderTarget = nullptr;
    Despawn();
    for (const Ref<Follower>& follower : followers) {
        if (follower) follower->Despawn();
    }
}

void Customer::CloseVisit()
{
    // Set first, so that a call to `GiveUp` or `PerformAction` set off by the lines below returns
    // at once.
    leaving = true;
    HideBubble();
    Vacate();
    FailOpenOrder();
    RemoveFirst(M::OM()->customers, this);
    ReleaseTimeline();
}

void Customer::ReleaseTimeline()
{
    if (orderEvent) orderEvent->FinishOrder();
}

Ref<CustomerTarget> Customer::DespawnPoint(bool forced) const
{
    // A forced exit prefers its own point, then falls back to the regular one and at last to the
    // level's.
    if (orderTarget && forced && orderTarget->forcedDespawnPoint) return orderTarget->forcedDespawnPoint;
    if (orderTarget && orderTarget->despawnPoint) return orderTarget->despawnPoint;
    return M::LM()->globalDespawn;
}

void Customer::WalkOut(Ref<CustomerTarget> exit)
{
    WalkOff(this, exit);
    for (int i = 0; i < Count(followers); ++i) {
        if (followers[i]) WalkOff(followers[i], exit->FollowerPlace(i));
    }
}

void Customer::Despawn() { DespawnFigure(Object()); }

// Satisfaction.

int Customer::Hearts() const { return static_cast<int>(std::ceil(satisfaction)); }

bool Customer::CurrentHeartIsFull() const
{
    return satisfaction - std::trunc(satisfaction) >= BubbleHeartContainer::heartMaxThreshold;
}

void Customer::SetSatisfaction(float value) { satisfaction = std::clamp(value, 0.0f, MAX_SATISFACTION); }

Customer::Mood Customer::GetMood() const
{
    const Ref<BalanceManager> balance = M::BM();
    // Tested from the top with strict comparisons, so the thresholds must descend, and a value
    // equal to one falls into the lower mood.
    if (satisfaction > balance->HappyTreshold()) return Mood::Happy;
    if (satisfaction > balance->NeutralTreshold()) return Mood::Neutral;
    return satisfaction > balance->AnnoyedTreshold() ? Mood::Annoyed : Mood::Angry;
}

// Looks.

std::vector<Ref<Actor>> Customer::GroupActors() const
{
    std::vector<Ref<Actor>> actors{GetActor()};
    for (const Ref<Follower>& follower : followers) {
        if (follower) actors.push_back(follower->GetActor());
    }
    // Members without an actor are dropped, so positions here need not match the indices in
    // `followers`.
    std::erase(actors, nullptr);
    return actors;
}

void Customer::GroupPlayAnimation(const std::string& name, bool hardcodedMood)
{
    if (name.empty()) return;
    // The text from the first underscore on is replaced: "wait_annoyed" becomes "wait_angry" when
    // angry and "wait" when neutral. A name with an underscore of its own, such as "sit_down",
    // would be cut to "sit" and needs `hardcodedMood`.
    const std::string text = hardcodedMood ? name : name.substr(0, name.find('_')) + MoodSuffix(mood);
    for (const Ref<Actor>& member : GroupActors()) member->PlayAnimation(text, true);
}

void Customer::GroupConsume(const std::string& consumeAnimation)
{
    const auto nextQueued = [this]() -> std::string {
        // With three members and two queued items, the third member eats. Entries left over stay
        // queued for the next call.
        if (consumeAnimations.empty()) return C::ANIMATION_EAT;
        const std::string name = consumeAnimations.front();
        consumeAnimations.pop_front();
        return name;
    };
    for (const Ref<Actor>& member : GroupActors()) {
        member->PlayAnimation(consumeAnimation.empty() ? nextQueued() : consumeAnimation, true);
    }
}

void Customer::GetConsumeAnimations()
{
    if (!order) return consumeAnimations.push_back(C::ANIMATION_EAT);
    for (const Ref<Item>& item : order->items) consumeAnimations.push_back(ConsumeAnimationFor(*item));
}

void Customer::ShowBubble(std::vector<Asset<Picture>> pictures, Bubble::BubbleType type, Bubble::TipType tip)
{
    if (Ref<BubbleSpeaker> speaker = GetComponent<BubbleSpeaker>()) {
        bubble = M::UI()->bubbleCanvas->ShowBubble(speaker, std::move(pictures), type, tip);
    }
}

void Customer::HideBubble()
{
    HideBubbleOf(GetComponent<BubbleSpeaker>());
    bubble = nullptr;
}

Asset<Picture> Customer::PaymentPicture() const
{
    const std::vector<Asset<Picture>> pictures = M::UI()->paymentSprites();
    // Three hearts pick index 2. No hearts, or more hearts than pictures, give null.
    return Hearts() >= 1 && Hearts() <= Count(pictures) ? pictures[Hearts() - 1] : nullptr;
}

} // namespace qs
