#pragma once

#include "game/simulation/production/Mechanics.h"

namespace qs {

class OrderTargetVariantSwitch;

/// A station that hands the `Item` on its object to a variant switch, which brings in the order target for that key.
/// With a `Stocker` the keys are counted, and each comes back when its target is cleaned away.
class KeySetter : public Mechanics {
public:
    static void Describe(Schema<KeySetter>& schema);

    void OnActionEnd(Ref<Operative> operative) override;
    bool PredictSuccess() const override;
    InteractionType GetSuccessInteractionType() const override { return InteractionType::Service; }

    Ref<OrderTargetVariantSwitch> variantSwitch;
};

} // namespace qs
