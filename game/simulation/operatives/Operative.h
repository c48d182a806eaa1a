#pragma once

#include "game/simulation/paths/PathWalker.h"

#include <deque>
#include <memory>
#include <optional>

namespace qs {

class BubbleSpeaker;
class FlyingObject;
class Item;
class OperativeTarget;

/// One of the player's workers. It visits the targets in its schedule one at a time, and carries what they give it.
///
/// Besides the real items in its inventory it keeps ghosts, the items it expects from visits still to come, so that
/// the HUD can show them and later visits can be planned on them; and it may hold one virtual item, a half-made dish.
class Operative : public PathWalker {
public:
    /// Also its index among the level's operatives.
    enum class Role { Main, Helper1, Helper2, Helper3 };

    /// The level's operative of that role, or else the main one.
    static Ref<Operative> ForRole(Role wanted);

    void Init();
    void Idle() override;
    /// Drops the walk and the whole schedule.
    void Halt() override;
    /// Shakes its head for a moment.
    Routine NoRoutine();
    void HideBubble();

    /// While `targetLock` is set the visit only starts if it breaks or ignores the lock.
    void AddTarget(Ref<OperativeTarget> clicked, bool addAsFirst = false, bool breakLock = false,
                   bool ignoreLock = false);
    void DeleteTargetFromSchedule(Ref<OperativeTarget> place);
    /// Clears `targetLock` and goes on with whatever was clicked meanwhile.
    void Unlock();
    /// Scheduled or being walked to; a target being worked at no longer counts.
    bool HasTargetInSchedule(Ref<OperativeTarget> place) const;
    bool HasyAnyTargetInSchedule() const { return !schedule.empty(); }
    /// Whether it is walking and has a maker of the item ahead.
    bool HasItemInSchedule(Ref<Item> item) const;
    /// Working through its schedule, or walking home.
    bool IsBusy() const { return isBusy; }

    int InventorySize() const { return inventorySize; }
    void SetInventorySize(int size) { inventorySize = size; }
    int InventoryCount() const { return Count(inventory); }
    bool HasRoom() const { return InventoryCount() < inventorySize; }
    /// What an assistant is handed goes to the main operative, and is lost when that one has no room.
    void AddInventoryItem(Ref<Item> item);
    void RemoveInventoryItem(Ref<Item> item);
    bool HasInventoryItem(Ref<Item> item) const { return GetItemIndexInInventory(item) >= 0; }
    bool HasInventoryGhostItem(Ref<Item> item) const;
    /// Whether it carries anything, and carries or expects the first of these items.
    bool HasItemFromList(const std::vector<Ref<Item>>& items) const;
    /// -1 when it does not carry the item.
    int GetItemIndexInInventory(Ref<Item> item) const;
    int GetItemCount(Ref<Item> item) const;
    /// When it carries nothing else, the first of the list.
    Ref<Item> GetFirstInventoryItemNotInList(const std::vector<Ref<Item>>& list) const;
    int GetFirstIndexOfInventoryItemNotInList(const std::vector<Ref<Item>>& list) const;
    /// Whether it expects the item, and need not wait for a cooker to get it.
    bool IsGettingItem(Ref<Item> item) const;
    bool IsGonnaUseItemElsewhere(Ref<Item> item, Ref<OperativeTarget> checkTarget) const;
    void SetVirtualItem(Ref<Item> item) { virtualItem = item; }

    /// What HUD slot `i` shows: the real items, then the ghosts. An item still flying to its slot counts as a ghost.
    Ref<Item> GetGhostItem(int i, bool& isGhost) const;
    Ref<Item> GetLastGhost() const;
    /// Claims a carried or expected item as the input of a scheduled recipe.
    bool TryUseGhostItem(Ref<Item> item);
    /// The last expected one of that item is still in the air, as this icon; it keeps the icon when it is received.
    void SetFlyingItem(Ref<Item> item, Ref<FlyingObject> icon);
    /// The last one of that item in the inventory whose icon was in the air has landed.
    void ResetFlyingItem(Ref<Item> item);

    Role role = Role::Main;
    Ref<Item> virtualItem;
    /// Where the current visit really leads.
    Ref<OperativeTarget> currentInteractiontarget;
    Ref<BubbleSpeaker> bubbleSpeaker;
    /// While set, visits are queued but not started.
    bool targetLock = false;
    bool ignoreIdleAnimation = false;

private:
    struct InventoryItem {
        Ref<Item> item;
        bool used = false;
        /// The compound steps that are still to be added to it.
        std::vector<Ref<Item>> receipeSteps;
        Ref<FlyingObject> flyingItem;
    };
    /// Shared between a list and the visits that expect it.
    using Entry = std::shared_ptr<InventoryItem>;

    struct Event {
        Ref<OperativeTarget> operativeTarget;
        Entry ghostItem;
    };

    void Update() override;

    Ref<OperativeTarget> RedirectToRegister(Ref<OperativeTarget> clicked) const;
    Entry PlanGhost(Ref<OperativeTarget> station);
    void CheckTargets(bool breakLock = false, bool ignoreLock = false);
    void TakeNextEvent();
    void WalkToEvent();
    /// Gives the number of the visit.
    int BeginWalk();
    void EndVisit(int visit, bool succeeded);
    void EventSucceded();
    void EventFailed();

    Ref<OperativeTarget> FindHome() const;
    void RestAt(Ref<OperativeTarget> home);
    void WalkHome(Ref<OperativeTarget> home);
    Routine Fidget();

    int inventorySize = 0;
    std::vector<Entry> inventory, inventoryGhosts;
    std::deque<Event> schedule;
    /// Stays set after its visit, until the next is taken.
    std::optional<Event> currentEvent;

    enum class Phase { BetweenVisits, Walking, Working };
    Phase phase = Phase::BetweenVisits;
    /// Tells the end of the current visit from that of one it was called away from.
    int visitNumber = 0;
    bool isBusy = false;
    bool homeUnreachable = false;
    RoutineHandle idleRoutine;
    float idleMinTreshold = 0, idleMaxTreshold = 0;
};

} // namespace qs
