/*
 * Registers the component under its name and gives it a `Create` with an empty body.
 */
#include "game/simulation/production/FlyingItem.h"

#include "engine/scene/Schema.h"
#include "game/simulation/production/Item.h"

namespace qs {
namespace {

const Registration<FlyingItem> registration("FlyingItem");

} // namespace

void FlyingItem::Create(Ref<Item>, Ref<SceneObject>) {}

} // namespace qs
