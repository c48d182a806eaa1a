/*
 * Describes slots and inventories to the scene schema, and lets an inventory build its row of
 * slots as components of its own object.
 */
#include "game/simulation/production/Inventory.h"

#include "engine/scene/Schema.h"
#include "game/simulation/production/Item.h"

namespace qs {
namespace {

const Registration<IngredientSlot> slotRegistration("IngredientSlot");
const Registration<Inventory> registration("Inventory");

} // namespace

void IngredientSlot::Describe(Schema<IngredientSlot>& schema)
{
    schema.Field("item", &IngredientSlot::item)
        .Field("counter", &IngredientSlot::counter)
        .Field("useCounter", &IngredientSlot::useCounter)
        .Field("targetSlot", &IngredientSlot::targetSlot)
        .Field("capacity", &IngredientSlot::capacity);
}

void Inventory::Describe(Schema<Inventory>& schema)
{
    schema.Field("size", &Inventory::size).Field("slots", &Inventory::slots);
}

void Inventory::Init()
{
    slots.clear();
    // A `size` of zero or less leaves the list empty; a new slot keeps its defaults, with no item
    // and a counter of 0.
    for (int i = 0; i < size; ++i) slots.push_back(Object()->AddComponent<IngredientSlot>());
}

} // namespace qs
