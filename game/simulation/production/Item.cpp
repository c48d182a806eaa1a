/*
 * Describes an item's fields and finds the picture that stands for it in an inventory.
 */
#include "game/simulation/production/Item.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Item> registration("Item");

} // namespace

void Item::Describe(Schema<Item>& schema)
{
    schema.Field("type", &Item::type).Field("inventorySprite", &Item::inventorySprite);
}

Asset<Picture> Item::GetInventorySprite() const
{
    // The item's own setting wins; without it and without a renderer the result is null.
    if (inventorySprite) return inventorySprite;
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    return sprite ? sprite->GetPicture() : nullptr;
}

} // namespace qs
