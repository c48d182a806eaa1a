/*
 * Chooses and makes the clicks of an expert, at most one per call of Play. Side jobs that cost the
 * main operative no time come first, then one errand for the main operative. Every choice is made
 * anew from the state of the level, so nothing is planned beyond the next click. Only two things
 * are remembered between calls: when the next click is allowed, and whether a round of serving is
 * under way.
 */
#include "tests/game/SkilledPlayer.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/M.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/level/stage/Stageable.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCatalogue.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/KeySetter.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/Critter.h"
#include "game/simulation/targets/OrderTarget.h"

namespace qs {
namespace {

// At most two and a half clicks a second.
constexpr float secondsBetweenClicks = 0.4f;
/// Hearts at which a lone customer at the register is not kept waiting for company any longer.
constexpr float impatient = 4.2f;

Ref<Operative> Main() { return M::LM()->GetMainOperative(); }

/// Whether the operative that it needs could start on it now. A long job may be dropped for anything.
bool CanStartOn(Ref<OperativeTarget> target, Operative::Role role)
{
    const Ref<Operative> worker = Operative::ForRole(role);
    // Nothing is queued up: a worker with any target in the schedule takes no more. The next click
    // is then chosen from the state at that time, not from one that has passed.
    if (target->IsWorking() || worker->HasTargetInSchedule(target) || worker->HasyAnyTargetInSchedule()) return false;
    const Ref<OperativeTarget> job = worker->currentInteractiontarget;
    // A long job gives way to anything but another long job; otherwise two of them could keep
    // replacing each other and neither would get done.
    return !job || (job.As<ProgressPoint>() && !target.As<ProgressPoint>());
}

bool CanStartOn(Ref<OperativeTarget> target) { return CanStartOn(target, target->OperativeRole()); }

bool IsForAssistant(Ref<OperativeTarget> target) { return Operative::ForRole(target->OperativeRole()) != Main(); }

/// Those who wait for their order, the least satisfied first.
std::vector<Ref<Customer>> Ordering()
{
    // This is a copy, since the filter and the sort must not touch the manager's own list.
    std::vector<Ref<Customer>> ordering = M::OM()->customers;
    std::erase_if(ordering, [](Ref<Customer> customer) {
        // The order of the tests matters: the target and the order are known to exist before they
        // are looked into.
        return !customer->orderTarget || customer->CurrentAction() != Customer::Action::Order || !customer->order ||
               !customer->order->Active() || customer->orderTarget->served;
    });
    // The sort is stable, so equally satisfied customers keep the manager's order: 3, 2, 3 becomes
    // 2, then the first 3, then the second.
    std::ranges::stable_sort(ordering, {}, [](Ref<Customer> customer) { return customer->satisfaction; });
    return ordering;
}

bool IsOnTray(Ref<Order> order)
{
    // A service is not carried, so it never holds an order back. Other items are compared by
    // number: with two of a kind ordered and one on the tray, 1 >= 2 fails.
    return std::ranges::all_of(order->items, [&](Ref<Item> item) {
        return item->type == Item::Type::Service || Main()->GetItemCount(item) >= order->GetItemCount(item);
    });
}

/// Cleaning and long jobs, of the assistants or of the main operative.
Ref<OperativeTarget> Chore(bool forAssistant)
{
    std::vector<Ref<OperativeTarget>> chores;
    // Places to clean are listed first and so win over the long jobs, whatever the distance.
    for (const Ref<OrderTarget> place : M::OM()->orderPoints) {
        if (place && place->NeedsCleaning() && !place->isBeingCleaned) chores.push_back(place->servicePoint);
    }
    for (const Ref<ProgressPoint> point : FindAll<ProgressPoint>()) {
        if (point->progress < 1) chores.push_back(point);
    }
    for (const Ref<OperativeTarget> chore : chores) {
        if (IsForAssistant(chore) == forAssistant && CanStartOn(chore)) return chore;
    }
    return {};
}

/// The key that the longest-waiting guest asks for, unless a boat of that kind is on its way already.
Ref<OperativeTarget> KeyToFetch()
{
    for (const Ref<Customer> customer : M::OM()->customers) {
        if (!customer->key || !customer->currentTarget || customer->currentTarget.As<OrderTarget>()) continue;
        // A guest whose key can't be fetched right now is passed over, and the next one in the
        // list gets a chance.
        if (customer->nextAction != Customer::Action::Occupy) continue;
        const bool onItsWay = std::ranges::any_of(M::OM()->orderPoints, [&](Ref<OrderTarget> place) {
            // A place with the same key whose object is still inactive is the one on its way;
            // fetching again would bring a second.
            return place && place->key == customer->key && !place->Object()->IsActiveSelf();
        });
        const bool inStock = customer->key->GetComponent<Stocker>()->Count() > 0;
        if (!onItsWay && inStock && customer->key->GetComponent<KeySetter>()->PredictSuccess())
            return customer->key->GetComponent<OperativeTarget>();
    }
    return {};
}

/// Something that has run down by itself, such as a lantern that has gone out.
Ref<OperativeTarget> NeedingCare()
{
    for (const Ref<Stageable> thing : FindAll<Stageable>()) {
        if (thing->autoActionType != Stageable::ActionType::None && thing->CurrentStageIndex() > 0)
            return thing->GetComponent<OperativeTarget>();
    }
    return {};
}

} // namespace

void SkilledPlayer::Play()
{
    // Without a main operative there is nothing to play with, and the choices below rely on there
    // being one.
    if (Time::Now() < nextClick || !Main()) return;
    Ref<Component> choice = ChooseSideJob();
    if (!choice) choice = ChooseErrand();
    // No click, no pause: the next call looks again at once.
    if (!choice) return;
    M::IN()->CallMouseEvent(choice->Object(), ActionButtonEventType::ButtonUp);
    nextClick = Time::Now() + secondsBetweenClicks;
}

// Whatever does not take the main operative's time.
Ref<Component> SkilledPlayer::ChooseSideJob() const
{
    // Critters and runaways come before the assistants' work, because they can get away.
    for (const Ref<Critter> critter : FindAll<Critter>()) {
        if (critter->visible && critter->GetComponent<Collider>()->IsEnabled()) return critter;
    }
    for (const Ref<ClickableActor> runaway : FindAll<ClickableActor>()) {
        if (runaway->currentTargetIndex > 0) return runaway;
    }
    // Ordering puts the least satisfied first, so an assistant goes to that customer first.
    for (const Ref<Customer> customer : Ordering()) {
        const Ref<ServicePoint> point = customer->orderTarget->servicePoint;
        if (IsForAssistant(point) && CanStartOn(point)) return point;
    }
    if (const Ref<OperativeTarget> key = KeyToFetch(); key && IsForAssistant(key) && CanStartOn(key)) return key;
    return Chore(true);
}

Ref<Component> SkilledPlayer::ChooseErrand()
{
    const Ref<CheckoutRegister> till = M::OM()->checkoutRegister;
    // The till serves as a probe for whether the main operative is free for a short job. Leaving
    // here keeps `serving` as it is, so a round of serving survives the time it takes to carry out
    // a click.
    if (!CanStartOn(till, Operative::Role::Main)) return {};

    std::vector<Ref<Customer>> ordering = Ordering();
    // Customers whom an assistant serves are left to ChooseSideJob and take up no room in the plan
    // for the tray.
    std::erase_if(ordering, [](Ref<Customer> customer) { return IsForAssistant(customer->orderTarget->servicePoint); });
    const auto ready = std::ranges::find_if(ordering, [](Ref<Customer> customer) { return IsOnTray(customer->order); });
    const std::vector<Ref<Customer>> payers = till->GetCustomersToCheckout();
    // Two payers are company enough. A single one at 4.5 hearts is left to wait, at 4.0 no longer.
    const bool tillIsDue = payers.size() > 1 || (!payers.empty() && payers[0]->satisfaction < impatient);
    const Ref<Component> toFetch = NextToFetch(ordering);

    // A round starts when an order is complete and nothing is left to fetch, and lasts while any
    // order is complete. With two orders on the tray, handing over the first makes room and may
    // give something new to fetch, but the second is still served before that.
    serving = ready != ordering.end() && (serving || !toFetch);
    if (serving) return (*ready)->orderTarget;
    // From here on the order is the priority: upkeep, keys, a due till, fetching, and chores only
    // when nothing else is left.
    if (const Ref<OperativeTarget> thing = NeedingCare()) return thing;
    if (const Ref<OperativeTarget> key = KeyToFetch(); key && !IsForAssistant(key)) return key;
    // The till is left alone while there is something in hand that still has to go to its next
    // station.
    if (tillIsDue && !Main()->virtualItem && CanStartOn(till)) return till;
    if (toFetch) return toFetch;
    return Chore(false);
}

Ref<Component> SkilledPlayer::NextToFetch(const std::vector<Ref<Customer>>& ordering) const
{
    // Only whole orders are taken on, as many as the tray holds.
    std::vector<Ref<Item>> wanted;
    for (const Ref<Customer> customer : ordering) {
        const std::vector<Ref<Item>>& items = customer->order->items;
        // It stops at the first order that doesn't fit, even if a later one would, so the least
        // satisfied are not overtaken. With room for 4 and orders of 2, 1 and 2 items, the first
        // two are taken on, as 3 + 2 is too many.
        if (Count(wanted) + Count(items) > Main()->InventorySize()) break;
        wanted.insert(wanted.end(), items.begin(), items.end());
    }

    Ref<Component> best;
    float bestCost = 0;
    for (const Ref<Item> item : wanted) {
        // `wanted` holds an item once for each piece, over all the orders taken on. Wanted twice
        // and held once, it is still fetched.
        if (Main()->GetItemCount(item) >= std::ranges::count(wanted, item)) continue;
        const Ref<Component> station = StationFor(item);
        if (!station) continue;
        // Finish what is in hand, and start a cooker before the rest; otherwise take the nearest.
        const Ref<ItemMaker> maker = station.As<ItemMaker>();
        const bool first = maker.As<ItemCooker>() || (Main()->virtualItem && maker->HasRecipeFrom(Main()->virtualItem));
        const float cost = first ? 0 : glm::distance(station->Object()->Position2D(), Main()->Object()->Position2D());
        // The first station found is taken whatever its cost, and a tie keeps the earlier one. Of
        // several stations at cost 0, the one for the least satisfied customer wins.
        if (best && cost >= bestCost) continue;
        best = station;
        bestCost = cost;
    }
    return best;
}

// The next station on the way to the item, or none while there is nothing to do for it.
Ref<Component> SkilledPlayer::StationFor(Ref<Item> item) const
{
    const ItemCatalogue& catalogue = *M::LM()->itemCatalogue;
    // The first cooker decides, for the loop returns at once. While it is neither idle nor done
    // there is nothing to do for the item, and no other maker is tried.
    for (const Ref<ItemCooker> cooker : catalogue.GetItemCookers(item)) {
        const bool needsMe = cooker->currentSate == CookerState::Idle || cooker->currentSate == CookerState::Done;
        return needsMe && Main()->HasRoom() ? cooker : nullptr;
    }
    for (const Ref<ItemMaker> maker : catalogue.GetItemMakers(item)) {
        // Any maker but the pile itself only refills it.
        if (const Ref<Stocker> pile = item->GetComponent<Stocker>(); pile && pile != maker->stocker) {
            // A pile with something left needs no refill, so the search goes on to the maker that
            // hands out from the pile.
            if (pile->Count() == 0) return maker;
            continue;
        }
        // Relies on the catalogue to list only makers with a recipe for this item; the search
        // result is used without a check.
        const Ref<Item> input = std::ranges::find(maker->recipes, item, &ItemMaker::Recipe::output)->input;
        // Works back through the recipes. If C is made from B and B from A, empty hands lead from
        // C to B to the station of A; with A in hand the answer is the maker of B, and with B in
        // hand the maker of C.
        if (input) return Main()->virtualItem == input || Main()->HasInventoryItem(input) ? maker : StationFor(input);
        // A maker without an input needs room on the tray and, if it has a stock, something in it.
        if (Main()->HasRoom() && (!maker->stocker || maker->stocker->Count() > 0)) return maker;
    }
    return {};
}

} // namespace qs
