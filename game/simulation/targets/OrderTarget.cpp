/*
 * Takes a guest through a visit: sitting down, thinking, ordering, consuming and paying. Each step
 * is a routine that ends by telling the guest to perform its next action, to leave, or to walk to
 * the checkout, so the guest holds the sequence and this place supplies the steps. The place also
 * heads a queue: `Release` empties it and calls waiting customers forward. Dirt is kept apart from
 * the reservation, and `IsFree` asks about both.
 */
#include "game/simulation/targets/OrderTarget.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/targets/OrderTargetTable.h"
#include "game/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<OrderTarget, QueueTarget> registration("OrderTarget");
const Registration<CheckoutTarget, OrderTarget> checkoutRegistration("CheckoutTarget");

void Shift(Ref<SceneObject> object, Vec3 translation) { object->SetPosition(object->Position() + translation); }

} // namespace

void OrderTarget::Describe(Schema<OrderTarget>& schema)
{
    schema.Field("spawnPoint", &OrderTarget::spawnPoint)
        .Field("despawnPoint", &OrderTarget::despawnPoint)
        .Field("forcedDespawnPoint", &OrderTarget::forcedDespawnPoint)
        .Field("type", &OrderTarget::type)
        .Field("queueDestination", &OrderTarget::queueDestination)
        .Field("locked", &OrderTarget::locked)
        .Field("payHere", &OrderTarget::payHere)
        .Field("giveInARowBonus", &OrderTarget::giveInARowBonus)
        .Field("giveQuickServiceBonus", &OrderTarget::giveQuickServiceBonus)
        .Field("cleanable", &OrderTarget::cleanable)
        .Field("dirtySpriteRenderer", &OrderTarget::dirtySpriteRenderer)
        .Field("cleaningItems", &OrderTarget::cleaningItems)
        .Field("thinkAnimation", &OrderTarget::thinkAnimation)
        .Field("orderAnimation", &OrderTarget::orderAnimation)
        .Field("consumeAnimation", &OrderTarget::consumeAnimation)
        .Field("afterConsumeAnimation", &OrderTarget::afterConsumeAnimation)
        .Field("storyCustomerNotServedAnimation", &OrderTarget::storyCustomerNotServedAnimation)
        .Field("useCustomerMoodForAnimations", &OrderTarget::useCustomerMoodForAnimations)
        .Field("stayConsumingOnFinish", &OrderTarget::stayConsumingOnFinish)
        .Field("renewableThinking", &OrderTarget::renewableThinking);
}

void OrderTarget::OnCreated()
{
    servicePoint = GetComponent<ServicePoint>();
    bubbleSpeaker = GetComponent<BubbleSpeaker>();
}

void OrderTarget::Init()
{
    if (queueDestination) IncrementQueueDepth();
    // Also puts out the dirt sprite and its bubble, and sends the event for a clean place.
    SetDirty(false);
}

void OrderTarget::Interact(Ref<PathWalker> walker, std::function<void()>)
{
    // A customer goes on with its own sequence here, while other walkers just stand idle. The
    // callback is left uncalled.
    if (Ref<Customer> guest = walker.As<Customer>()) guest->PerformNextAction();
    else walker->Idle();
}

std::vector<Ref<Item>> OrderTarget::GetOrderItems() const
{
    if (!customer || !customer->order) return {};
    return customer->order->items;
}

// The steps of a visit.

Routine OrderTarget::Occupy(Ref<Customer> guest)
{
    guest->PerformNextAction();
    co_return;
}

Routine OrderTarget::Think(Ref<Customer> guest)
{
    FaceWorkDirection(guest);
    co_await ThinkItOver(guest);
}

Routine OrderTarget::ThinkItOver(Ref<Customer> guest)
{
    PlayGroupAnimation(guest, thinkAnimation);
    guest->ShowBubble(M::UI()->dotSprites(), Bubble::BubbleType::Thought, Bubble::TipType::SimpleCentered);
    // The guest sets the length of the wait, not the place.
    co_await Seconds(guest->thinkingTime);
    guest->PerformNextAction();
}

Routine OrderTarget::Order(Ref<Customer> guest)
{
    guest->order->DisplayOrderBubble();
    PlayGroupAnimation(guest, orderAnimation);
    while (!guest->order->items.empty() && guest->satisfaction > 0) co_await NextFrame();

    // The items are looked at again before the mood: if the last one is served in the frame in
    // which satisfaction runs out, the guest still counts as served.
    if (guest->order->items.empty()) guest->PerformNextAction();
    else guest->PerformAction(Customer::Action::Leave);
}

Routine OrderTarget::TimeoutOrder(Ref<Customer> guest)
{
    guest->order->DisplayOrderBubble(Bubble::BubbleType::Fill);
    PlayGroupAnimation(guest, orderAnimation);
    while (!guest->order->Complete()) co_await NextFrame();

    // Here the order itself says when it is over and whether it succeeded; satisfaction isn't
    // asked.
    guest->HideBubble();
    if (guest->order->Success()) guest->PerformNextAction();
    else guest->PerformAction(Customer::Action::Leave);
}

Routine OrderTarget::Consume(Ref<Customer> guest)
{
    // The place turns dirty as the meal begins, not when the guest gets up.
    if (cleanable) SetDirty(true);
    PlayGroupAnimation(guest, consumeAnimation);
    guest->PerformNextAction();
    co_return;
}

Routine OrderTarget::ProceedToCheckout(Ref<Customer> guest)
{
    if (TakesPayment()) {
        StayHereForCheckout(guest);
        guest->PerformNextAction();
    } else {
        // No next action is performed on this branch, as the guest still has to walk; `Interact`
        // does that for a customer at the checkout.
        GoToCheckoutPoint(guest);
    }
    co_return;
}

Routine OrderTarget::Checkout(Ref<Customer> guest)
{
    WaitHere(guest);
    if (Asset<Picture> payment = guest->PaymentPicture()) guest->ShowBubble({payment}, Bubble::BubbleType::Hearts);
    while (!guest->paid && guest->satisfaction > 0) co_await NextFrame();

    // Read before the next action, which may change the state that `TimesOut` looks at. The event
    // waits until the guest has moved on. A guest who has paid isn't timed out, even with
    // satisfaction at 0.
    const bool timedOut = TimesOut(*guest);
    if (!guest->paid) OnVisitCutShort(guest);
    // Performed for paid and unpaid guests alike.
    guest->PerformNextAction();
    if (timedOut) M::EM()->OnCustomerTimeout(this, guest);
}

void OrderTarget::OnVisitCutShort(Ref<Customer>) {}

bool OrderTarget::TimesOut(const Customer& guest) const
{
    return guest.IsWaitingToPay() && !guest.paid && guest.satisfaction <= 0;
}

// Without a register in the level there is nowhere else to pay, so the place takes payment
// whatever `payHere` says.
bool OrderTarget::TakesPayment() const { return payHere || !GetCheckoutTarget(); }

Ref<OrderTarget> OrderTarget::GetCheckoutTarget() const
{
    const Ref<CheckoutRegister> checkout = M::OM()->checkoutRegister;
    return checkout ? checkout->GetComponent<OrderTarget>() : nullptr;
}

void OrderTarget::StayHereForCheckout(Ref<Customer> guest)
{
    FaceWorkDirection(guest);
    PlayGroupAnimation(guest, orderAnimation);
}

void OrderTarget::GoToCheckoutPoint(Ref<Customer> guest)
{
    guest->MoveToCurrentTarget();
    guest->GoToOrderPoint(GetCheckoutTarget(), false);
    // Released only if this guest still holds the place, so that another's reservation isn't
    // wiped. It comes after the guest has been sent off, because `Release` may call the next one
    // at once.
    if (customer == guest) Release();
}

void OrderTarget::FaceWorkDirection(Ref<Customer> guest) const
{
    const Actor::Facing facing = Actor::DirectionToSkeletonType(workDirection);
    if (Ref<Actor> actor = guest->GetActor()) actor->SetSkeleton(facing.type, facing.flip);
}

void OrderTarget::PlayGroupAnimation(Ref<Customer> guest, const std::string& animation) const
{
    // The flag is passed on inverted.
    guest->GroupPlayAnimation(animation, !useCustomerMoodForAnimations);
}

// The queue.

bool OrderTarget::IsFree() const
{
    // The register and a variant switch only head a queue: nobody is served there.
    const bool takesGuests = !GetComponent<CheckoutRegister>() && !GetComponent<OrderTargetVariantSwitch>();
    return takesGuests && !IsReserved() && !NeedsCleaning();
}

void OrderTarget::MakeRoomFor(Ref<Customer> newcomer)
{
    // Nothing to do if the newcomer is already here or a spot is open. The first test asks for a
    // customer, since an empty place and an empty newcomer would otherwise match.
    if ((customer && customer == newcomer) || GetCustomerTarget()) return;
    const Ref<QueueTarget> deepest = GetLastQueueTarget();
    // In a full queue the deepest spot gives way, unless the newcomer is the one standing there.
    if (deepest->customer != newcomer) ClearQueueTarget(deepest);
}

void OrderTarget::CallCustomerFromQueue()
{
    while (!locked) {
        const Ref<QueueTarget> waitingSpot = GetWaitingSpot(*this);
        const Ref<QueueTarget> freeSpot = GetCustomerTarget();
        // Moves go strictly forward, which lets the loop end. With spot 0 free and a guest at
        // depth 1, the guest moves up; with the first free spot at 2, that guest stays.
        if (!waitingSpot || !freeSpot || freeSpot->depth >= waitingSpot->depth) return;
        // The old spot is emptied before the guest sets off, so the next pass can see it as free
        // for those behind.
        std::exchange(waitingSpot->customer, nullptr)->GoToOrderPoint(this, FollowersAllowed());
    }
}

void OrderTarget::Release()
{
    // Emptied first, or the queue would still find the place taken.
    customer = nullptr;
    CallCustomerFromQueue();
}

void OrderTarget::StandUp(Ref<PathWalker> walker)
{
    walker->MoveToCurrentTarget();
    if (Ref<Actor> actor = walker->GetActor()) actor->PlayAnimation(Actor::SkeletonType::Default, "ambient", false);
}

void OrderTarget::FollowersRelease(const std::vector<Ref<Follower>>& followers)
{
    Ref<OrderTarget> vacated;
    for (const Ref<Follower>& follower : followers) {
        // One already taken out of the level has no place left to get up from.
        if (!follower) continue;
        if (!follower->orderTarget) return;
        // The follower's link is cut before it stands up, so a second call won't make it get up
        // again.
        vacated = std::exchange(follower->orderTarget, nullptr);
        vacated->StandUp(follower);
    }
    // Called once, after the loop, so that nobody is sent here while followers are still getting
    // up.
    if (vacated) vacated->CallCustomerFromQueue();
}

void OrderTarget::Translate(Vec3 translation)
{
    // Moving the parent takes along whatever else hangs under it. The customer and its followers
    // are shifted one by one to stay in step.
    Shift(Object()->Parent() ? Object()->Parent() : Object(), translation);
    if (!customer) return;
    Shift(customer->Object(), translation);
    for (const Ref<Follower>& follower : customer->followers) {
        if (follower) Shift(follower->Object(), translation);
    }
}

// Dirt.

void OrderTarget::SetDirty(bool dirty)
{
    // Chosen before `ShowDirt`, which reads it for the bubble. Each call with true draws anew, so
    // dirtying the place twice may change the item needed.
    cleaningItem = dirty && !cleaningItems.empty() ? Random::Pick(cleaningItems) : nullptr;
    isDirty = dirty;
    ShowDirt();
    M::EM()->OnOrderTargetSetDirty(this, dirty);
}

void OrderTarget::ShowDirt()
{
    if (dirtySpriteRenderer) dirtySpriteRenderer->SetEnabled(isDirty);
    if (!isDirty) return HideBubbleOf(bubbleSpeaker);

    // Without a cleaning item, a plain exclamation mark asks for the cleaning.
    const Asset<Picture> needed = cleaningItem ? cleaningItem->GetInventorySprite() : M::UI()->exclamationMark();
    if (bubbleSpeaker) M::UI()->bubbleCanvas->ShowBubble(bubbleSpeaker, needed);
}

} // namespace qs
