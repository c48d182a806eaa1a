#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Item;
class OrderTarget;
class OrderTargetSlot;

/// Turns a key item into a new order target of the matching variant, in a free slot. Customers wait for their variant
/// in the queue of the order target on the same object, whose cleaning items the variants share.
class OrderTargetVariantSwitch : public Component {
public:
    static void Describe(Schema<OrderTargetVariantSwitch>& schema);

    /// The first free slot, or none.
    Ref<OrderTargetSlot> GetSlot() const;
    void SetKey(Vec3 setterPosition, Ref<Item> key, Ref<OrderTargetSlot> slot);

    std::vector<Ref<Item>> keys;
    /// The original to copy for each key.
    std::vector<Ref<SceneObject>> variants;
    std::vector<Ref<OrderTargetSlot>> orderTargetSlots;

private:
    Ref<OrderTarget> MakeVariant(Ref<SceneObject> original, Ref<OrderTargetSlot> slot) const;
    std::vector<Ref<Item>> AvailableCleaningItems() const;
};

} // namespace qs
