/*
 * Chooses the slot that a SelectableMap is to select. A selector component asks its virtual
 * GetSlotGetter for a getter on the first GetSlotFromMap, keeps it, and passes it the map on every
 * call. The getters hold no state of their own, so one can serve call after call and still follow
 * changes in the map and in the player's current level.
 */
#include "game/input/navigation/SlotSelectors.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/menus/map/GroupLocationLevelMenu.h"
#include "game/menus/map/LevelButton.h"
#include "game/menus/map/LocationMarker.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/UIManager.h"

#include <ranges>

namespace qs {
namespace {

using Slot = Ref<SelectableSlot>;
template <class T> using Kind = Registration<T, SelectableSlotSelector>;

const Registration<SelectableSlotSelector> registration("SelectableSlotSelector");
const Kind<FirstActiveSNeighbourSelectableSlotSelector> southern("FirstActiveSNeighbourSelectableSlotSelector");
const Kind<FirstActiveSlotSelector> firstActive("FirstActiveSlotSelector");
const Kind<CurrentLevelButtonSelectableSlotSelector> currentLevel("CurrentLevelButtonSelectableSlotSelector");
const Kind<CurrentLocationMarkerSelectableSlotSelector> currentLocation("CurrentLocationMarkerSelectableSlotSelector");

/// The map's last active slot on or below the owner's object.
Slot SlotOf(Ref<Component> owner, Ref<SelectableMap> map)
{
    if (!owner) return nullptr;
    const std::vector<Slot> slots = map->GetSlots();
    // Searched from the back, so of several active slots under one owner the last in the map's
    // order wins; an inactive one gives way to an earlier active one.
    for (const Slot& slot : slots | std::views::reverse) {
        if (slot && slot->Object()->IsWithin(owner->Object()) && slot->IsActive()) return slot;
    }
    return nullptr;
}

} // namespace

Slot CurrentSelectableSlotGetter::GetSlot(Ref<SelectableMap> map) const { return map->currentSlot; }

Slot FirstActiveSouthernNeighbourSelectableSlotGetter::GetSlot(Ref<SelectableMap> map) const
{
    const Slot initial = map->initialSlot;
    // Without an initial slot the answer is none. An inactive one hands over to the line of
    // neighbours to its south.
    return !initial || initial->IsActive() ? initial : initial->GetActiveNeighbour(AxisDirection::S);
}

Slot FirstActiveSlotGetter::GetSlot(Ref<SelectableMap> map) const
{
    if (!map->initialSlot) return nullptr;
    // The list begins with the initial slot so that it is tried first. After it the depth-first
    // order decides, which need not give the slot nearest on screen.
    std::vector<Slot> reached{map->initialSlot};
    map->initialSlot->GetAllExtendedNeighbours(reached);
    const auto found = std::ranges::find_if(reached, [](const Slot& slot) { return slot->IsActive(); });
    return found == reached.end() ? nullptr : *found;
}

Slot CurrentLevelButtonSelectableSlotGetter::GetSlot(Ref<SelectableMap> map) const
{
    // SlotOf accepts a null button, and then no slot is chosen.
    return SlotOf(M::UI()->mapMenu->locationPopup->GetLevelButton(M::PP()->GetCurrentLevel()), map);
}

Slot CurrentLocationMarkerSelectableSlotGetter::GetSlot(Ref<SelectableMap> map) const
{
    const Ref<GroupLocationLevelMenu> markers = M::UI()->groupLocationLevelMenu;
    // The menu may be absent here, which also gives none.
    return markers ? SlotOf(markers->GetLocationByLevel(M::PP()->GetCurrentLevel(), 0), map) : nullptr;
}

Slot SelectableSlotSelector::GetSlotFromMap(Ref<SelectableMap> map)
{
    // Made on demand and not in a constructor, where the virtual call would reach this class's own
    // version instead of the derived one.
    if (!slotGetter) slotGetter = GetSlotGetter();
    return slotGetter->GetSlot(map);
}

std::shared_ptr<ISelectableSlotGetter> SelectableSlotSelector::GetSlotGetter() const
{
    return std::make_shared<CurrentSelectableSlotGetter>();
}

std::shared_ptr<ISelectableSlotGetter> FirstActiveSNeighbourSelectableSlotSelector::GetSlotGetter() const
{
    return std::make_shared<FirstActiveSouthernNeighbourSelectableSlotGetter>();
}

std::shared_ptr<ISelectableSlotGetter> FirstActiveSlotSelector::GetSlotGetter() const
{
    return std::make_shared<FirstActiveSlotGetter>();
}

std::shared_ptr<ISelectableSlotGetter> CurrentLevelButtonSelectableSlotSelector::GetSlotGetter() const
{
    return std::make_shared<CurrentLevelButtonSelectableSlotGetter>();
}

std::shared_ptr<ISelectableSlotGetter> CurrentLocationMarkerSelectableSlotSelector::GetSlotGetter() const
{
    return std::make_shared<CurrentLocationMarkerSelectableSlotGetter>();
}

} // namespace qs
