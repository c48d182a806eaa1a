/*
 * Takes a worker through its queued visits and keeps its inventory in step with them. AddTarget
 * queues an event together with a ghost of the expected item, CheckTargets starts the next event,
 * and WalkToEvent walks there and lets the target do its work. Both outcomes lead to EndVisit,
 * which settles the ghost and calls CheckTargets again, until the schedule is empty and Idle takes
 * over. Ghosts are shared between the events and the lists and compared by pointer, so two that
 * expect the same item stay distinct.
 */
#include "game/simulation/operatives/Operative.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

const Registration<Operative, PathWalker> registration("Operative");

Ref<ItemMaker> MakerAt(Ref<PathTarget> target) { return target ? target->GetComponent<ItemMaker>() : nullptr; }

bool IsGameplay()
{
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    return timeline && timeline->type == TimelineType::Gameplay;
}

/// A test for the entries that hold the item.
auto Holding(Ref<Item> item)
{
    // An empty item matches no entry, so the searches built on this need no check of their own.
    return [item](const auto& entry) { return item && entry->item == item; };
}

} // namespace

Ref<Operative> Operative::ForRole(Role wanted)
{
    const Ref<Operative> operative = M::LM()->GetOperativeByRole(wanted);
    return operative ? operative : M::LM()->GetMainOperative();
}

void Operative::Init()
{
    bubbleSpeaker = GetComponent<BubbleSpeaker>();
    inventorySize = LevelManager::INVENTORY_DEFAULT_SIZE;
    idleMinTreshold = M::BM()->IdleMinTime();
    idleMaxTreshold = M::BM()->IdleMaxTime();
}

void Operative::Update()
{
    // A walk ends without a word when its target is destroyed, or the script takes the operative elsewhere.
    if (phase == Phase::Walking && !Target()) EndVisit(visitNumber, false);
    ManageMovement();
}

void Operative::HideBubble() { HideBubbleOf(bubbleSpeaker); }

Routine Operative::NoRoutine()
{
    if (Ref<Actor> actor = GetActor()) actor->PlayAnimation(Actor::SkeletonType::Default, "no", true);
    co_await Seconds(M::BM()->WorkTime());
}

// The schedule.

void Operative::AddTarget(Ref<OperativeTarget> clicked, bool addAsFirst, bool breakLock, bool ignoreLock)
{
    const Ref<OperativeTarget> place = RedirectToRegister(clicked);
    // The ghost is planned at the click, so that later clicks can build on it. It follows the
    // order of clicks: a visit put at the front of the schedule still gets its ghost from the back
    // of the list.
    const Event event{place, PlanGhost(place)};
    if (addAsFirst) schedule.push_front(event);
    else schedule.push_back(event);

    place->OnTargetAdded();
    M::EM()->OnOperativeTargetAdded(place, this);
    // A busy operative looks at the schedule by itself when its visit ends. That includes the walk
    // home, so a click made during it waits for the walk to end unless it breaks the lock.
    if (!isBusy || breakLock) CheckTargets(breakLock, ignoreLock);
    idleRoutine.Stop();
}

Ref<OperativeTarget> Operative::RedirectToRegister(Ref<OperativeTarget> clicked) const
{
    const Ref<OrderTarget> place = clicked->GetComponent<OrderTarget>();
    // A click on someone waiting to pay means the register, unless the place needs cleaning. The
    // register must also belong to this operative's role; otherwise the click stands.
    if (!place || !place->customer || !place->customer->IsWaitingToPay() || place->NeedsCleaning()) return clicked;

    const Ref<CheckoutRegister> checkout = M::LM()->GetCheckoutRegister();
    if (checkout && checkout->operativeRole == role) return checkout;
    return clicked;
}

// An empty result means that no ghost goes with the visit, because the station has no recipe with
// an output or there is no ghost to continue.
Operative::Entry Operative::PlanGhost(Ref<OperativeTarget> station)
{
    const Ref<ItemMaker> maker = MakerAt(station);
    const std::optional<ItemMaker::Recipe> recipe = maker ? maker->GetScheduledRecipe(this) : std::nullopt;
    if (!recipe || !recipe->output) return {};

    // A virtual input means a half-made dish, so the visit shares the latest ghost instead of
    // adding one. A visit making A and a next one turning A into B share one ghost, whose item is
    // now B and whose steps hold B. Cookers are excepted and start a ghost of their own.
    const bool continuesCompound = IsVirtual(recipe->input) && !maker.As<ItemCooker>();
    if (!continuesCompound) inventoryGhosts.push_back(std::make_shared<InventoryItem>());
    if (inventoryGhosts.empty()) return {};

    const Entry ghost = inventoryGhosts.back();
    if (continuesCompound) ghost->receipeSteps.push_back(recipe->output);
    ghost->item = recipe->output->GetComponent<Stocker>() ? station->GetComponent<Item>() : recipe->output;
    return ghost;
}

void Operative::CheckTargets(bool breakLock, bool ignoreLock)
{
    // breakLock clears the lock for good, while ignoreLock passes it this once and leaves it set.
    if (targetLock && !ignoreLock) {
        if (!breakLock) return;
        targetLock = false;
    }
    currentInteractiontarget = nullptr;
    // Targets may be destroyed while they are queued. After this, the front event has a living
    // target.
    std::erase_if(schedule, [](const Event& event) { return !event.operativeTarget; });

    if (schedule.empty()) return Idle();
    // A walk under way goes on, and its end leads back here. An operative that is working has no
    // target ahead, so a click that breaks the lock starts the next visit at once.
    if (Target()) return;
    TakeNextEvent();
    WalkToEvent();
}

void Operative::TakeNextEvent()
{
    // What the last visit did not bring will not come, unless the next one goes on with the same dish.
    if (currentEvent && currentEvent->ghostItem != schedule.front().ghostItem) {
        HideBubble();
        // The finished event is kept until now for this comparison: an entry shared with the next
        // visit has to stay in the list.
        RemoveFirst(inventoryGhosts, currentEvent->ghostItem);
    }
    currentEvent = schedule.front();
    schedule.pop_front();
    // The visit moves the operative elsewhere, from where the way home may be open again.
    homeUnreachable = false;
}

void Operative::WalkToEvent()
{
    const Ref<OperativeTarget> scheduled = currentEvent->operativeTarget, place = scheduled->GetTarget();
    // The scheduled target can send the visit to another place. Its own blinking is settled here,
    // because from now on only the other place is dealt with.
    if (place != scheduled) scheduled->StopBlinkingIfDone(*this);
    currentInteractiontarget = place;

    const Ref<ItemMaker> maker = MakerAt(place);
    // A half-made dish is dropped before the walk to a maker that does not go on with it. Places
    // without a maker leave it alone.
    if (maker && !maker->ContinuesCompound(virtualItem)) SetVirtualItem(nullptr);

    const int visit = BeginWalk();
    // Both endings carry their own place and visit number, since the members may belong to a later
    // visit by the time they run.
    const auto work = [this, place, visit] {
        phase = Phase::Working;
        place->Interact(this, Callback([this, visit] { EndVisit(visit, true); }));
    };
    const auto giveUp = [this, place, visit] {
        M::DM()->LogWarning(Name() + " finds no way to " + place->Path());
        place->StopBlinkingIfDone(*this);
        EndVisit(visit, false);
    };
    WalkTo(place, work, giveUp);
}

int Operative::BeginWalk()
{
    isBusy = true;
    phase = Phase::Walking;
    return ++visitNumber;
}

void Operative::EndVisit(int visit, bool succeeded)
{
    // A visit that was superseded may still report its end. If visit 5 ends after visit 6 has
    // begun, the numbers differ and nothing happens, so visit 6 keeps its phase and ghost.
    if (visit != visitNumber) return;
    // Set before CheckTargets, which may begin the next walk and set the phase again.
    phase = Phase::BetweenVisits;
    if (succeeded) EventSucceded();
    else EventFailed();
    CheckTargets();
}

void Operative::EventSucceded()
{
    const Entry ghost = currentEvent->ghostItem;
    if (!ghost) return;

    std::vector<Ref<Item>>& steps = ghost->receipeSteps;
    // No virtual item means the dish is finished or nothing came, so its ghost goes. Otherwise,
    // with steps B and C planned on A, holding A changes nothing because C is still among the
    // steps, and holding B strikes B off. A virtual item that is neither the expected one nor on
    // the way to it fails the plan.
    if (!virtualItem) RemoveFirst(inventoryGhosts, ghost);
    else if (!steps.empty() && steps.front() == virtualItem) steps.erase(steps.begin());
    else if (ghost->item != virtualItem && !Contains(steps, ghost->item)) EventFailed();
}

// One failure upsets whatever was planned on it, so all ghosts go and the claims on carried items
// are lifted for new plans. The queued visits themselves remain.
void Operative::EventFailed()
{
    for (const Entry& entry : inventory) entry->used = false;
    inventoryGhosts.clear();
}

void Operative::Unlock()
{
    targetLock = false;
    // During a walk or work, the end of the visit does this check.
    if (phase == Phase::BetweenVisits) CheckTargets();
}

void Operative::DeleteTargetFromSchedule(Ref<OperativeTarget> place)
{
    // The visit in progress is held in currentEvent, so it is not affected.
    std::erase_if(schedule, [&](const Event& event) { return event.operativeTarget == place; });
}

bool Operative::HasTargetInSchedule(Ref<OperativeTarget> place) const
{
    const auto leadsThere = [&](const Event& event) { return event.operativeTarget == place; };
    return place && (Target() == place || std::ranges::any_of(schedule, leadsThere));
}

bool Operative::HasItemInSchedule(Ref<Item> item) const
{
    const auto makesIt = [&](Ref<PathTarget> place) { return MakerAt(place) && MakerAt(place)->HasRecipeFor(item); };
    return Target() && (makesIt(Target()) || std::ranges::any_of(schedule, makesIt, &Event::operativeTarget));
}

void Operative::Halt()
{
    if (Ref<OperativeTarget> ahead = Target().As<OperativeTarget>()) ahead->StopBlinking();
    PathWalker::Halt();
    // Otherwise Update would see a walk without a target and end the visit as failed, which clears
    // the ghosts. Work already under way keeps its phase, and its callback still ends the visit.
    if (phase == Phase::Walking) phase = Phase::BetweenVisits;

    // The schedule is emptied before the targets are told, so one that asks whether it is still
    // scheduled finds nothing there.
    for (const Event& event : std::exchange(schedule, {})) {
        if (event.operativeTarget) event.operativeTarget->StopBlinking();
    }
    if (Ref<Actor> actor = GetActor()) actor->PlayAnimation(Actor::SkeletonType::Default, "ambient", false);
}

// Idling.

void Operative::Idle()
{
    // Has to come before RestAt, which sets it again when the operative walks home.
    isBusy = false;
    RestAt(FindHome());
    if (IsGameplay()) {
        idleRoutine.Stop();
        if (!ignoreIdleAnimation) idleRoutine = StartRoutine(Fidget());
    }
    M::EM()->OnOperativeIdle(this);
}

Ref<OperativeTarget> Operative::FindHome() const
{
    // The main operative has no home, and a helper holding a half-made dish waits where it stands.
    if (role == Role::Main || virtualItem || homeUnreachable) return {};
    const Ref<SceneObject> home = FindObject(EnumName(role) + " Home");
    return home ? home->GetComponent<OperativeTarget>() : nullptr;
}

void Operative::RestAt(Ref<OperativeTarget> home)
{
    if (home && Current() != home->node) WalkHome(home);
    else if (home && !home->interactionAnimation.empty())
        home->PlayInteractionAnimation(this, home->interactionAnimation);
    else PathWalker::Idle();
}

void Operative::WalkHome(Ref<OperativeTarget> home)
{
    const auto ending = [this](bool arrived) {
        return [this, arrived] {
            phase = Phase::BetweenVisits;
            // Without this flag, a failed walk would lead through CheckTargets and Idle straight
            // into the same walk again.
            homeUnreachable = !arrived;
            CheckTargets();
        };
    };
    // The number is not needed here, but raising it still outdates the endings of earlier visits.
    BeginWalk();
    WalkTo(home, ending(true), ending(false));
}

Routine Operative::Fidget()
{
    const std::vector<std::string> fidget{"idle", "ambient"};
    // Equal limits turn the fidgeting off. With limits of 4 and 10 seconds, a random value of 0.5
    // gives a pause of 7.
    while (idleMinTreshold != idleMaxTreshold) {
        co_await Seconds(Lerp(idleMinTreshold, idleMaxTreshold, Random::Value()));
        if (!IsGameplay()) co_return;
        // On the way home the fidget would freeze the walk into a standing pose while the figure slides on.
        if (isBusy || !GetActor()) continue;
        const float duration = GetActor()->PlaySequence(fidget, false);
        co_await Seconds(duration);
    }
}

// The inventory.

void Operative::AddInventoryItem(Ref<Item> item)
{
    if (role != Role::Main) {
        const Ref<Operative> main = M::LM()->GetMainOperative();
        if (main && main->HasRoom()) main->AddInventoryItem(item);
        return;
    }

    Entry entry = currentEvent ? currentEvent->ghostItem : nullptr;
    // The ghost itself moves into the inventory, so its claim and its flying icon go with it. An
    // item that was not expected, or whose ghost has been cleared, gets a new entry without
    // either.
    const bool expected = entry && entry->item == item && RemoveFirst(inventoryGhosts, entry);
    if (!expected) {
        entry = std::make_shared<InventoryItem>();
        entry->item = item;
    }
    inventory.push_back(entry);
    M::EM()->OnItemPicked(this, item);
}

void Operative::RemoveInventoryItem(Ref<Item> item)
{
    const int index = GetItemIndexInInventory(item);
    if (index >= 0) inventory.erase(inventory.begin() + index);
}

bool Operative::HasInventoryGhostItem(Ref<Item> item) const
{
    return std::ranges::any_of(inventoryGhosts, Holding(item));
}

bool Operative::HasItemFromList(const std::vector<Ref<Item>>& items) const
{
    if (inventory.empty() || items.empty()) return false;
    return HasInventoryItem(items.front()) || HasInventoryGhostItem(items.front());
}

int Operative::GetItemIndexInInventory(Ref<Item> item) const
{
    const auto found = std::ranges::find_if(inventory, Holding(item));
    return found == inventory.end() ? -1 : static_cast<int>(found - inventory.begin());
}

int Operative::GetItemCount(Ref<Item> item) const
{
    return static_cast<int>(std::ranges::count_if(inventory, Holding(item)));
}

Ref<Item> Operative::GetFirstInventoryItemNotInList(const std::vector<Ref<Item>>& list) const
{
    for (const Entry& entry : inventory) {
        if (!Contains(list, entry->item)) return entry->item;
    }
    return list.empty() ? nullptr : list.front();
}

int Operative::GetFirstIndexOfInventoryItemNotInList(const std::vector<Ref<Item>>& list) const
{
    return GetItemIndexInInventory(GetFirstInventoryItemNotInList(list));
}

bool Operative::IsGettingItem(Ref<Item> item) const
{
    if (!HasInventoryGhostItem(item)) return false;
    const std::vector<Ref<ItemCooker>> cookers = M::LM()->GetItemCookersForItem(item);
    // An item without a cooker needs no waiting. With several cookers, the state of the first
    // decides.
    return cookers.empty() || cookers.front()->currentSate == CookerState::Done;
}

bool Operative::IsGonnaUseItemElsewhere(Ref<Item> item, Ref<OperativeTarget> checkTarget) const
{
    const auto usesIt = [&](Ref<PathTarget> place) {
        const Ref<ItemMaker> maker = MakerAt(place);
        return maker && maker->HasRecipeFrom(item);
    };
    // The current place counts too, unless it is the one being asked about.
    return std::ranges::any_of(schedule, usesIt, &Event::operativeTarget) ||
           (currentInteractiontarget != checkTarget && usesIt(currentInteractiontarget));
}

Ref<Item> Operative::GetGhostItem(int i, bool& isGhost) const
{
    const bool real = i < InventoryCount();
    // With two carried items and one ghost, slot 2 shows the ghost and slot 3 is empty, though
    // isGhost is true for both.
    isGhost = !real || inventory[i]->flyingItem;
    if (real) return inventory[i]->item;

    const int ghostIndex = i - InventoryCount();
    return ghostIndex < Count(inventoryGhosts) ? inventoryGhosts[ghostIndex]->item : nullptr;
}

Ref<Item> Operative::GetLastGhost() const { return inventoryGhosts.empty() ? nullptr : inventoryGhosts.back()->item; }

bool Operative::TryUseGhostItem(Ref<Item> item)
{
    // Carried items are claimed before expected ones, and each entry feeds one recipe. With one
    // carried and one expected, a third claim fails.
    for (const std::vector<Entry>* entries : {&inventory, &inventoryGhosts}) {
        for (const Entry& entry : *entries) {
            if (entry->item != item || entry->used) continue;
            entry->used = true;
            return true;
        }
    }
    return false;
}

void Operative::SetFlyingItem(Ref<Item> item, Ref<FlyingObject> icon)
{
    // Searched from the back, so that of several alike the newest gets the icon. Without a
    // matching ghost nothing happens.
    const auto latest = std::find_if(inventoryGhosts.rbegin(), inventoryGhosts.rend(), Holding(item));
    if (latest != inventoryGhosts.rend()) (*latest)->flyingItem = icon;
}

void Operative::ResetFlyingItem(Ref<Item> item)
{
    const auto inTheAir = [&](const Entry& entry) { return entry->item == item && entry->flyingItem; };
    // Looks in the inventory rather than among the ghosts, because AddInventoryItem has moved the
    // entry there with its icon.
    const auto latest = std::find_if(inventory.rbegin(), inventory.rend(), inTheAir);
    if (latest != inventory.rend()) (*latest)->flyingItem = nullptr;
}

} // namespace qs
