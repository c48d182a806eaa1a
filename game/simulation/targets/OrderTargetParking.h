#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace qs {

class OrderTarget;
class OrderTargetSlot;

/// Where boats wait out of sight after their trip, to come back into one slot in turn.
class OrderTargetParking : public Component {
public:
    static void Describe(Schema<OrderTargetParking>& schema);

    Ref<OrderTargetSlot> orderTargetSlot;
    std::deque<Ref<OrderTarget>> orderTargets;
    /// Where a returning boat starts from.
    Ref<SceneObject> queueSpot;

private:
    void Update() override;
    Routine CallOrderTarget(Ref<OrderTarget> target);
};

} // namespace qs
