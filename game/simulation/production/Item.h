#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace qs {

/// Something that is fetched, made, carried or ordered. The component is the item's identity, and sheets call it by its
/// object's name.
class Item : public Component {
public:
    enum class Type {
        /// Ordered, but delivered by any visit.
        Service = -3,
        /// Flies from its maker straight to a customer.
        AutoServe = -2,
        /// A half-made dish, or the signal with which a maker starts a cooker.
        Virtual = -1,
        Default = 0,
        Food,
        Drink,
        Text
    };

    static void Describe(Schema<Item>& schema);

    /// Whether it takes a place in an inventory.
    bool IsReal() const { return type >= Type::Default; }
    /// `inventorySprite`, or else the picture its object shows.
    Asset<Picture> GetInventorySprite() const;

    Type type = Type::Default;
    Asset<Picture> inventorySprite;
};

inline bool IsVirtual(const Ref<Item>& item) { return item && item->type == Item::Type::Virtual; }

} // namespace qs
