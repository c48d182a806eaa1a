/*
 * Brings a customer and its followers on stage, gives them a sequence of orders and sends them to
 * a target that suits the group. Init reads the row; Play then works through BringCustomer, whose
 * steps depend on the customer and order target set by the steps before. Places and items are
 * split at the same separator, so the second order goes with the second place. The event finishes
 * as soon as the customer is on its way, but keeps hold of it, and a factory event plays again
 * from Update once that customer is gone.
 */
#include "game/level/events/TimelineEventORDER.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/customers/StoryCustomer.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/targets/OrderTargetBoat.h"
#include "game/simulation/targets/OrderTargetChangingRoom.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/simulation/targets/OrderTargetTable.h"
#include "game/simulation/targets/OrderTargetVariantSwitch.h"

namespace qs {
namespace {

const Registration<TimelineEventORDER, TimelineEvent> registration("TimelineEventORDER");

// The success limit when the renewable or factory parameter carries no readable number.
constexpr int noLimit = 99999;

using Targets = std::vector<Ref<OrderTarget>>;

// Copies the found objects into a list of the base type, so that all categories can be ranked
// alike.
template <class Kind> Targets AllOfKind()
{
    const std::vector<Ref<Kind>> found = FindAll<Kind>();
    return {found.begin(), found.end()};
}

Targets CheckoutLines()
{
    const Ref<CheckoutRegister> checkout = M::LM()->GetCheckoutRegister();
    Targets lines = checkout ? checkout->CheckoutLines() : Targets();
    // Null and inactive lines must go, since BestOf dereferences each candidate.
    std::erase_if(lines, [](Ref<OrderTarget> line) { return !line || !line->Object()->IsActiveInScene(); });
    return lines;
}

// A text that is no known category gives an empty list, and the search goes on to the variant
// queue.
Targets GetTargetsInCategory(const std::string& category)
{
    if (category == "TABLE") return AllOfKind<OrderTargetTable>();
    if (category == "CLOTHES") return AllOfKind<OrderTargetChangingRoom>();
    if (category == "BOAT") return AllOfKind<OrderTargetBoat>();
    if (category == "SIMPLE_SERVICE") return AllOfKind<OrderTargetSimple>();
    if (category == "CASH") return CheckoutLines();
    return {};
}

Ref<OrderTarget> TargetNamed(const std::string& name)
{
    const Ref<SceneObject> object = name.empty() ? nullptr : FindObject(name);
    return object ? object->GetComponent<OrderTarget>() : nullptr;
}

// The switch serves the one category that equals its object's tag.
Ref<OrderTarget> VariantQueueFor(const std::string& category)
{
    const Ref<OrderTargetVariantSwitch> variants = Find<OrderTargetVariantSwitch>();
    return variants && variants->Object()->Tag() == category ? variants->GetComponent<OrderTarget>() : nullptr;
}

/// How well a target suits a group: lower is better, and none is not at all.
std::optional<int> Rank(const OrderTarget& target, Ref<Customer> customer, int groupSize)
{
    // The target this customer already holds wins before locks and size are looked at. The null
    // test keeps a missing customer from matching an empty target.
    if (customer && target.customer == customer) return 0;
    if (target.locked || target.Capacity() < groupSize) return {};
    // A key mismatch ranks behind every other usable target, whose highest rank is 4, but does not
    // rule the target out.
    if (target.key && (!customer || target.key != customer->key)) return 5;
    // The comparisons count as 0 or 1: exact and free is 1, larger and free 2, exact and reserved
    // 3, larger and reserved 4. A group of two thus takes a free table for four before a reserved
    // one for two.
    return 1 + (target.Capacity() > groupSize) + 2 * target.IsReserved();
}

Ref<SceneObject> InstantiateFigure(const std::string& name)
{
    const Ref<SceneObject> original = M::LM()->ActorTemplate(name);
    if (!original) {
        M::DM()->LogTimelineError("You are trying to use actor that has not been declared for this level.",
                                  C::GetActorTemplateName(name));
        return {};
    }
    const Ref<SceneObject> figure = Instantiate(original);
    C::CustomizeName(figure, name);
    return figure;
}

/// Gives the figure a walker of that kind, which takes over from the one it has.
template <class Walker> Ref<Walker> Recast(Ref<SceneObject> figure)
{
    // Read before the new walker is added; afterwards the lookup could find the new one.
    const Ref<PathWalker> former = C::GetEnabledComponent<PathWalker>(figure);
    const Ref<Walker> walker = figure->AddComponent<Walker>();
    if (former) {
        former->Halt();
        // The new walker starts at the node the old one was heading for, so a figure already on
        // the graph keeps its place there.
        walker->SetNodes(former->Next(), former->Next());
        // Disabled as well as destroyed, so that lookups for an enabled walker pass it over from
        // here on.
        former->SetEnabled(false);
        Destroy(former);
    }
    // Runs after the exchange, when the old walker is off and the new one has its nodes.
    if (Ref<Actor> actor = figure->GetComponent<Actor>()) actor->Init();
    return walker;
}

void PlaceOn(Ref<PathWalker> walker, Ref<PathTarget> spot)
{
    // With both nodes the same, the walker stands at the spot instead of travelling towards it.
    walker->SetNodes(spot->node, spot->node);
    walker->MoveToCurrentTarget();
}

// A name for which the level draws nothing stands for itself.
std::string DrawCustomerName(const std::string& name)
{
    const std::string drawn = M::LM()->GetCustomerName(name);
    return drawn.empty() ? name : drawn;
}

} // namespace

void TimelineEventORDER::Init(std::string actorName, const std::string& place, std::vector<std::string> followerNames,
                              std::vector<std::string> itemGroups, std::string rowText)
{
    // One leading @ is dropped from the customer's name before it is looked up; follower names are
    // not treated this way.
    if (actorName.starts_with('@')) actorName.erase(0, 1);
    // DrawCustomerName is not used here, because the error below has to tell a drawn name from a
    // plain one.
    const std::string drawn = M::LM()->GetCustomerName(actorName);
    actor = drawn.empty() ? actorName : drawn;
    if (!M::LM()->ActorTemplate(actor)) {
        M::DM()->LogTimelineError(drawn.empty() ? "ORDER bad actor name for action"
                                                : "ORDER bad actor defined for group " + actorName,
                                  actor);
    }
    followers = std::move(followerNames);
    std::ranges::transform(followers, followers.begin(), DrawCustomerName);

    placeArray = Split(place, C::ORDER_SEQUENCE_SEPARATOR[0]);
    order = std::move(itemGroups);
    text = std::move(rowText);
    // Kept because later calls, such as those from Update, need the timeline the event was made
    // in, whichever is current by then.
    timeline = M::LM()->currentTimeline;
    factoryTimer = M::BM()->SimpleServiceRenewDelay();

    // Both are read from the first place segment and hold for the whole event.
    const std::optional<std::string> renewals = PlaceParameter(C::RENEWABLE_ID),
                                     repeats = PlaceParameter(C::FACTORY_ID);
    renewable = renewals.has_value();
    factory = repeats.has_value();
    // With both parameters the factory's number is the limit. With neither, the field keeps its
    // default.
    if (renewable || factory) successLimit = ParseInt(factory ? *repeats : *renewals).value_or(noLimit);
}

std::optional<std::string> TimelineEventORDER::PlaceParameter(const std::string& name, int orderIndex) const
{
    // An index past the end uses the last segment: with two segments, orders 0, 1 and 2 read
    // segments 0, 1 and 1. The list must not be empty, so Init has to fill it first.
    const std::string& segment = placeArray[std::min(orderIndex, Count(placeArray) - 1)];
    const C::TimelineParams parameters = C::GetTimelineParams(segment, "place");
    const auto found = parameters.find(name);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

std::string TimelineEventORDER::Category(int orderIndex) const
{
    return PlaceParameter("place", orderIndex).value_or("");
}

void TimelineEventORDER::Play()
{
    TimelineEvent::Play();
    // An event made without Init has no actor and only finishes.
    if (!actor.empty()) BringCustomer();
    Finish();
}

void TimelineEventORDER::BringCustomer()
{
    // Both lookups come before anything is spawned or recast. A figure that is a customer already
    // is not free, so at most one of the two is set.
    const Ref<SceneObject> figure = FreeFigure();
    const Ref<Customer> regular = RegisteredStoryCustomer();
    customer = regular ? regular : SpawnCustomer(figure);
    if (!customer) return;

    const bool isFirst = M::OM()->orderCount == 0;
    customer->thinkingTime = isFirst ? M::BM()->FirstCustomerThinkTime() : M::BM()->ThinkTime();
    customer->satisfactionDropSpeed = M::BM()->SatisfactionDropSpeed();
    if (customer->orderEvent) {
        M::DM()->LogWarning("Level design issue: customer: " + customer->Name() +
                            " got new Order event before previous one was finished");
        // The old event must let go before TakeCharge: it takes the customer off the active list,
        // and done later it would remove the entry just added.
        customer->orderEvent->FinishOrder();
    }
    // Sets the customer's key, which the ranking of targets compares, so it comes before the
    // choice.
    TakeCharge();
    // Chosen before anyone is placed, since the spawn point and the starting satisfaction depend
    // on the target.
    ChooseOrderTarget();
    // Story customers stay where they are, and so does a figure that was on stage and has a node
    // on the graph. Others start at the spawn point.
    if (!regular && !(figure && customer->Next())) PlaceAtSpawnPoint();
    SpawnFollowers();
    customer->Init(InitialSatisfaction());
    CreateOrders();
    SendCustomer();
}

// Play finishes the event at once, so a finished event can still be skipped while its customer is
// there.
bool TimelineEventORDER::Skipable() const { return customer || !finished; }

void TimelineEventORDER::Skip()
{
    // When no customer was brought, skipping clears the stage of the group's spawned figures, as
    // if they had come and gone. A story customer and its followers are left alone.
    if (!customer && !RegisteredStoryCustomer()) {
        std::vector<std::string> group = followers;
        group.push_back(actor);
        for (const std::string& name : group) {
            if (Ref<SceneObject> figure = M::LM()->SpawnedActor(name)) DespawnFigure(figure);
        }
    }
    // A story customer outlives the order, so only ordinary ones are made to leave.
    if (customer && !customer.As<StoryCustomer>()) customer->InstantLeave();
    TimelineEvent::Skip();
}

void TimelineEventORDER::Update()
{
    // The delay runs only while there is no customer, so it is counted from the departure of the
    // last one.
    if (!factory || !started || customer) return;
    factoryTimer -= Time::Delta();
    if (factoryTimer >= 0 || successCount >= successLimit || !IsScriptRunning()) return;
    // Reset before playing, so that an attempt that brings nobody is followed by a full delay too.
    factoryTimer = M::BM()->SimpleServiceRenewDelay();
    Play();
}

bool TimelineEventORDER::IsScriptRunning() const
{
    return timeline && !timeline->AllEventsFinished() && !timeline->Finished();
}

bool TimelineEventORDER::Renewable() const { return renewable && IsScriptRunning(); }

void TimelineEventORDER::Success()
{
    ++successCount;
    // Once cleared it stays cleared: with a limit of 3, the first two successes leave it on and
    // the third turns it off.
    renewable = renewable && successCount < successLimit;
}

void TimelineEventORDER::FinishOrder()
{
    if (Ref<Timeline> current = M::LM()->currentTimeline) current->RemoveActiveCustomer(customer);
}

// The customer and its group.

Ref<Customer> TimelineEventORDER::RegisteredStoryCustomer() const
{
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(actor);
    return figure ? figure->GetComponent<StoryCustomer>() : nullptr;
}

Ref<SceneObject> TimelineEventORDER::FreeFigure() const
{
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(actor);
    // A figure with any kind of customer component is taken.
    return figure && !figure->GetComponent<Customer>() ? figure : nullptr;
}

Ref<Customer> TimelineEventORDER::SpawnCustomer(Ref<SceneObject> figure)
{
    if (!figure) figure = InstantiateFigure(actor);
    if (!figure) return {};
    // The figure is recorded with the timeline whether it was made here or stood on stage already.
    timeline->spawnedCustomers.push_back(figure);
    if (Ref<SceneObject> parent = M::LM()->customersParent) figure->SetParent(parent);
    return Recast<Customer>(figure);
}

void TimelineEventORDER::TakeCharge()
{
    customer->orderEvent = this;
    timeline->AddActiveCustomer(customer);
    // The presence of the parameter is enough; its value is not read.
    customer->ignoreHint = PlaceParameter(C::HINT_MANAGER_IGNORE).has_value();
    if (const std::optional<std::string> key = PlaceParameter(C::KEY_ID)) SetKey(*key);
}

void TimelineEventORDER::SetKey(const std::string& name) const
{
    const Ref<SceneObject> object = FindObject(name);
    // A name that does not lead to an Item clears any key the customer had, and the order goes on
    // without one.
    customer->key = object ? object->GetComponent<Item>() : nullptr;
    if (customer->key) return;
    M::DM()->LogWarning("Could not set key: " + name +
                        (object ? ". The object is not an Item." : ". The object is not in the scene."));
}

Ref<CustomerTarget> TimelineEventORDER::SpawnPoint() const
{
    // The target's own spawn point comes before the level's general one, so the answer depends on
    // ChooseOrderTarget having run.
    return orderTarget && orderTarget->spawnPoint ? orderTarget->spawnPoint : M::LM()->globalSpawn;
}

void TimelineEventORDER::PlaceAtSpawnPoint() const
{
    if (SpawnPoint()) PlaceOn(customer, SpawnPoint());
}

void TimelineEventORDER::SpawnFollowers() const
{
    for (int i = 0; i < Count(followers); ++i) {
        const Ref<SceneObject> present = FindObject(followers[i]);
        const Ref<SceneObject> figure = present ? present : InstantiateFigure(followers[i]);
        // The customer may be named among its own followers, and must not be recast as one.
        if (!figure || figure == customer->Object()) continue;
        // A story customer can keep followers from an earlier order; these are not added twice.
        if (Contains(customer->followers, figure->GetComponent<Follower>())) continue;

        const Ref<Follower> follower = Recast<Follower>(figure);
        // A follower that already has a node stays there. The index is that of the list, so
        // followers passed over leave their places empty.
        if (!follower->Next() && SpawnPoint()) PlaceOn(follower, SpawnPoint()->FollowerPlace(i));
        // Only figures made here are recorded; those found in the scene are not.
        if (!present) timeline->spawnedCustomers.push_back(figure);
        follower->customer = customer;
        customer->followers.push_back(follower);
    }
}

float TimelineEventORDER::InitialSatisfaction() const
{
    return orderTarget.As<OrderTargetOccupiable>() ? M::BM()->SatisfactionTable() : M::BM()->SatisfactionCash();
}

void TimelineEventORDER::SendCustomer() const
{
    // A story customer still holds the place of its last order.
    if (customer->currentTarget && customer->currentTarget != orderTarget) customer->Vacate();
    customer->GoToOrderPoint(orderTarget, true);
}

// Its orders.

std::vector<std::vector<std::string>> TimelineEventORDER::GetOrderSequence() const
{
    // Starts with one empty order, so the result is never empty. Tokens a, b, separator, c give
    // {a, b} and {c}.
    std::vector<std::vector<std::string>> sequence(1);
    for (const std::string& token : order) {
        if (token == C::ORDER_SEQUENCE_SEPARATOR) sequence.emplace_back();
        else sequence.back().push_back(token);
    }
    return sequence;
}

std::vector<std::string> TimelineEventORDER::GetOrderFromSequence() const
{
    const std::vector<std::vector<std::string>> sequence = GetOrderSequence();
    // Each success moves on by one order, and the last one repeats: with two orders, success
    // counts 0, 1 and 2 give the first, second and second.
    return sequence[std::min(successCount, Count(sequence) - 1)];
}

void TimelineEventORDER::CreateOrders() const
{
    const std::vector<std::vector<std::string>> sequence = GetOrderSequence();
    for (int i = 0; i < Count(sequence); ++i) {
        const Ref<Order> made = customer->CreateOrder();
        // The bubble comes from the place segment with the order's index, and Hearts is the
        // fallback type.
        const std::string bubble = PlaceParameter(C::ORDER_BUBBLE_TYPE_ID, i).value_or("");
        made->orderTargetCategory = Category(i);
        made->bubbleType = Bubble::GetBubbleTypeFromString(bubble, Bubble::BubbleType::Hearts);
        made->Populate(sequence[i]);
        customer->orders.push_back(made);
    }
    // There is a first order even for an empty row, because the sequence holds at least one.
    customer->order = customer->orders.front();
    customer->GetConsumeAnimations();
}

// Its order target.

void TimelineEventORDER::ChooseOrderTarget() { orderTarget = GetOrderTarget(Category(), GroupSize()); }

Ref<OrderTarget> TimelineEventORDER::GetOrderTarget(const std::string& category, int groupSize) const
{
    // A scene object of that name wins over a category, and the variant queue is asked only when
    // both give nothing.
    Ref<OrderTarget> target = TargetNamed(category);
    if (!target) target = BestOf(GetTargetsInCategory(category), groupSize);
    if (!target) target = VariantQueueFor(category);

    if (target) target->MakeRoomFor(customer);
    else M::DM()->LogTimelineWarning("No order target for a group of " + std::to_string(groupSize), category);
    return target;
}

Ref<OrderTarget> TimelineEventORDER::BestOf(std::vector<Ref<OrderTarget>> candidates, int groupSize) const
{
    const auto unusable = [&](Ref<OrderTarget> target) {
        return target->locked || target->Capacity() < groupSize || (target->NeedsCleaning() && target->servicePoint);
    };
    // Unusable targets are dropped only if a usable one remains. Otherwise all stay, so that one
    // that merely needs cleaning can still be taken; Rank goes on refusing locked and small ones,
    // unless the customer already holds them.
    if (!std::ranges::all_of(candidates, unusable)) std::erase_if(candidates, unusable);

    Ref<OrderTarget> best;
    std::optional<int> bestRank;
    for (const Ref<OrderTarget>& target : candidates) {
        const std::optional<int> rank = Rank(*target, customer, groupSize);
        // Only a strictly lower rank replaces the best so far, so the earlier of two equals wins:
        // ranks 2, 1, 1 choose the second candidate.
        if (!rank || (bestRank && *rank >= *bestRank)) continue;
        best = target;
        bestRank = rank;
    }
    return best;
}

} // namespace qs
