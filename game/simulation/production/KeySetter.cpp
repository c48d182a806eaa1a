/*
 * Spends a key from the pile, if there is one, and passes it to the variant switch, provided that
 * the switch offers a slot.
 */
#include "game/simulation/production/KeySetter.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/targets/OrderTargetVariantSwitch.h"

namespace qs {
namespace {

const Registration<KeySetter, Mechanics> registration("KeySetter");

} // namespace

void KeySetter::Describe(Schema<KeySetter>& schema) { schema.Field("variantSwitch", &KeySetter::variantSwitch); }

bool KeySetter::PredictSuccess() const { return variantSwitch && variantSwitch->GetSlot(); }

void KeySetter::OnActionEnd(Ref<Operative>)
{
    if (!variantSwitch) return M::DM()->LogWarning("Key setter " + Path() + " has no variant switch");
    const Ref<Stocker> pile = GetComponent<Stocker>();
    // The slot is asked for again because it may have been taken during the work time. Without a
    // pile the supply of keys is unlimited.
    if (!PredictSuccess() || (pile && pile->Count() <= 0)) return;

    if (pile) pile->Decrement();
    variantSwitch->SetKey(Object()->Position(), GetComponent<Item>(), variantSwitch->GetSlot());
}

} // namespace qs
