#pragma once

#include "engine/scene/Component.h"
#include "game/simulation/operatives/Operative.h"

namespace qs {

class Item;
class ItemView;

/// The row of slots that shows what an operative carries, followed by the ghosts of what it is about to.
class InventoryView : public Component {
public:
    static void Describe(Schema<InventoryView>& schema);

    void Refresh();
    /// The slot that a new item will take, or none.
    Ref<ItemView> GetSlotForItem(Ref<Item> it);
    void Clear();

    Operative::Role operativeRole = Operative::Role::Main;
    std::vector<Ref<ItemView>> itemViews;

private:
    void Update() override { Refresh(); }
    Ref<Operative> Carrier() const;
    /// Shows as many slots as the carrier has places, and gives their number.
    int ShowSlots(const Operative& carrier);
};

} // namespace qs
