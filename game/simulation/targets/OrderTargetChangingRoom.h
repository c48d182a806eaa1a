#pragma once

#include "game/simulation/targets/OrderTargetOccupiable.h"

namespace qs {

/// An order target whose guest consumes inside, behind a closed curtain.
class OrderTargetChangingRoom : public OrderTargetOccupiable {
public:
    static void Describe(Schema<OrderTargetChangingRoom>& schema);

    OrderTargetChangingRoom() { type = Type::ChangingRoom; }

    Routine Consume(Ref<Customer> guest) override;
    void OnVisitCutShort(Ref<Customer> guest) override;
    void OpenCurtain(bool open);

private:
    void StepInside(Ref<Customer> guest);

    Ref<PathTarget> insideTarget;
    Ref<SpriteRenderer> openedCurtain, closedCurtain;
};

} // namespace qs
