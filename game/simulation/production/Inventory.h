#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Item;

/// One place of an `Inventory`. Operatives keep their own lists of what they carry; this record is only described,
/// so that scenes which set one up load.
class IngredientSlot : public Component {
public:
    static void Describe(Schema<IngredientSlot>& schema);

    Ref<Item> item;
    int counter = 0;
    bool useCounter = false;
    Ref<IngredientSlot> targetSlot;
    int capacity = 0;
};

/// A row of ingredient slots. No part of the game fills or reads it: operatives carry their items themselves.
class Inventory : public Component {
public:
    static void Describe(Schema<Inventory>& schema);

    /// Replaces `slots` with `size` new, empty ones on this object.
    void Init();

    int size = 6;
    std::vector<Ref<IngredientSlot>> slots;
};

} // namespace qs
