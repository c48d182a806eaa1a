/*
 * Shows what the operative of one role carries, one view per inventory slot. Refresh and
 * GetSlotForItem both look up the carrier and first match the visible views to its inventory size.
 * Without a carrier neither touches a view.
 */
#include "game/ui/hud/InventoryView.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/ui/hud/ItemView.h"

namespace qs {

namespace {
const Registration<InventoryView> registration("InventoryView");
}

void InventoryView::Describe(Schema<InventoryView>& schema)
{
    schema.Field("operativeRole", &InventoryView::operativeRole).Field("itemViews", &InventoryView::itemViews);
}

void InventoryView::Refresh()
{
    const Ref<Operative> carrier = Carrier();
    const int places = carrier ? ShowSlots(*carrier) : 0;
    for (int i = 0; i < places; ++i) {
        bool ghost = false;
        const Ref<Item> item = carrier->GetGhostItem(i, ghost);
        itemViews[i]->Refresh(item, ghost);
    }
}

Ref<ItemView> InventoryView::GetSlotForItem(Ref<Item> it)
{
    const Ref<Operative> carrier = Carrier();
    const int places = carrier ? ShowSlots(*carrier) : 0;
    for (int i = 0; i < places; ++i) {
        bool ghost = false;
        const Ref<Item> item = carrier->GetGhostItem(i, ghost);
        // The first slot that is empty or holds this item's ghost wins. With another item in slot
        // 0, the ghost in 1 and nothing in 2, it is view 1.
        if (!item || (ghost && item == it)) return itemViews[i];
    }
    return {};
}

void InventoryView::Clear()
{
    for (const Ref<ItemView>& view : itemViews) view->Clear();
}

Ref<Operative> InventoryView::Carrier() const { return M::LM()->operatives.at(static_cast<int>(operativeRole)); }

int InventoryView::ShowSlots(const Operative& carrier)
{
    // The smaller count keeps the callers' loops within both the inventory and the views.
    const int places = std::min(carrier.InventorySize(), Count(itemViews));
    for (int i = 0; i < Count(itemViews); ++i) itemViews[i]->Object()->SetActive(i < places);
    return places;
}

} // namespace qs
