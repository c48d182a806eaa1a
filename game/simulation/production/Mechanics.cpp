/*
 * Supplies the defaults for stations: an action always starts, drops the operative's virtual item
 * first, and reports its interaction type by what PredictSuccess says at that moment.
 */
#include "game/simulation/production/Mechanics.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Mechanics> registration("Mechanics");

} // namespace

bool Mechanics::TryActionStart(Ref<Operative> operative)
{
    OnActionStart(operative);
    return true;
}

void Mechanics::OnActionStart(Ref<Operative> operative) { operative->SetVirtualItem(nullptr); }

InteractionType Mechanics::GetInteractionType() const
{
    return PredictSuccess() ? GetSuccessInteractionType() : GetFailInteractionType();
}

} // namespace qs
