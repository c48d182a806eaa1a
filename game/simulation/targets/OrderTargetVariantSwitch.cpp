/*
 * Makes a new order target out of a key item. `SetKey` finds the variant with the same index as
 * the key, and `MakeVariant` copies it, inactive, under a carrier of its own and lets the slot
 * equip it. The copy then wakes in one of two ways: through the slot's spawn animation, or when
 * the flying key item arrives. Only then does it call a customer from the queue, who must want the
 * same key.
 */
#include "game/simulation/targets/OrderTargetVariantSwitch.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/simulation/targets/OrderTargetSlot.h"

namespace qs {
namespace {

const Registration<OrderTargetVariantSwitch> registration("OrderTargetVariantSwitch");

void AddServicePoint(Ref<OrderTarget> target, Ref<OrderTargetSlot> slot)
{
    // The settings are split in two: these three fields are copied here, while the role and the
    // node follow in `OrderTargetSlot::Receive`.
    const Ref<ServicePoint> point = target->Object()->AddComponent<ServicePoint>();
    target->servicePoint = point;
    if (Ref<ServicePoint> settings = slot->GetComponent<ServicePoint>()) {
        point->workDirection = settings->workDirection;
        point->autoBill = settings->autoBill;
        point->cleaner = settings->cleaner;
    }
}

/// The slot's first child stands in for the target until the animation calls `OnSpawnAnimationEnd`.
void PlaySpawnAnimation(Ref<Animator> animator, Ref<OrderTarget> target)
{
    // The slot's object needs at least one child here, and that child must come first.
    const Ref<SpriteRenderer> standIn = animator->Object()->Child(0)->GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> look = target->GetComponent<SpriteRenderer>();
    if (standIn && look) standIn->SetPicture(look->GetPicture());
    animator->SetTrigger("on_spawn_trigger");
}

} // namespace

void OrderTargetVariantSwitch::Describe(Schema<OrderTargetVariantSwitch>& schema)
{
    schema.Field("keys", &OrderTargetVariantSwitch::keys)
        .Field("variants", &OrderTargetVariantSwitch::variants)
        .Field("orderTargetSlots", &OrderTargetVariantSwitch::orderTargetSlots);
}

Ref<OrderTargetSlot> OrderTargetVariantSwitch::GetSlot() const
{
    // List order decides between free slots, and empty entries are skipped.
    for (const Ref<OrderTargetSlot>& slot : orderTargetSlots) {
        if (slot && slot->Enabled()) return slot;
    }
    return {};
}

// The caller must pass a real slot, such as one from `GetSlot`, since it is used without a check.
void OrderTargetVariantSwitch::SetKey(Vec3 setterPosition, Ref<Item> key, Ref<OrderTargetSlot> slot)
{
    const int index = IndexOf(keys, key);
    // An item that is no key here is ignored silently; only a known key without a usable variant
    // is worth a warning.
    if (index < 0) return;
    // `keys` and `variants` run in parallel: with three keys and two variants, the third key has
    // index 2 and ends here.
    if (index >= Count(variants) || !variants[index] || !variants[index]->GetComponent<OrderTarget>()) {
        return M::DM()->LogWarning(Path() + " has no order target among its variants for the key " + key->Name());
    }

    const Ref<OrderTarget> target = MakeVariant(variants[index], slot);
    // Set before any customer is called, because the queue compares this key with the one each
    // customer wants.
    target->key = key;
    if (Ref<Animator> animator = slot->GetComponent<Animator>()) {
        PlaySpawnAnimation(animator, target);
    } else {
        FlyItem(*key, setterPosition, slot->Object()->Position(), [target] {
            // The target may be gone by the time the item lands.
            if (!target) return;
            target->Object()->SetActive(true);
            target->CallCustomerFromQueue();
        });
    }

    // The bonus, the list and the event don't wait for the animation or the flight, so listeners
    // can be handed a target that is still inactive.
    M::GM()->CheckSeriesBonus(InteractionType::Service);
    M::OM()->orderPoints.push_back(target);
    M::EM()->OnOrderTargetSpawned(this, target);
}

Ref<OrderTarget> OrderTargetVariantSwitch::MakeVariant(Ref<SceneObject> original, Ref<OrderTargetSlot> slot) const
{
    // A boat moves by its parent, so each variant gets one of its own.
    const Ref<SceneObject> carrier = SceneObject::Create("Variant", slot->Object());
    carrier->AddComponent<Movement>();
    const Ref<SceneObject> copy = Instantiate(original, carrier);
    // Stays hidden until `OnSpawnAnimationEnd` or the end of the item's flight switches it on.
    copy->SetActive(false);
    copy->SetLocalPosition(Vec3(0));

    const Ref<OrderTarget> target = copy->GetComponent<OrderTarget>();
    // Must come before `Receive`, which looks for the service point on the target to give it a
    // role and a node.
    AddServicePoint(target, slot);
    slot->Receive(target);
    // Added to whatever cleaning items the variant brings along.
    for (const Ref<Item>& item : AvailableCleaningItems()) target->cleaningItems.push_back(item);
    return target;
}

std::vector<Ref<Item>> OrderTargetVariantSwitch::AvailableCleaningItems() const
{
    // A copy, so the filter leaves the list of the order target on this object whole. That
    // component has to be there.
    std::vector<Ref<Item>> items = GetComponent<OrderTarget>()->cleaningItems;
    std::erase_if(items, [](Ref<Item> item) { return !item || !M::LM()->availableItems.contains(item->Name()); });
    return items;
}

} // namespace qs
