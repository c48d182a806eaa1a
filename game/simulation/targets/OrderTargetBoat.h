#pragma once

#include "game/simulation/targets/OrderTargetOccupiable.h"

namespace qs {

/// An order target whose guests row away to consume. It leaves the picture to the left, crosses the background as a
/// distant boat, and waits in the level's `OrderTargetParking` to come back. Its parent object is what moves.
class OrderTargetBoat : public OrderTargetOccupiable {
public:
    static void Describe(Schema<OrderTargetBoat>& schema);

    OrderTargetBoat() { type = Type::Boat; }

    bool IsReserved() const override { return away || OrderTargetOccupiable::IsReserved(); }
    Routine Occupy(Ref<Customer> guest) override;
    Routine Consume(Ref<Customer> guest) override;
    Routine ProceedToCheckout(Ref<Customer> guest) override;
    void StandUp(Ref<PathWalker> walker) override;

    /// Rows back in, to a mooring.
    Routine Return(Vec3 mooring);

    float speed = 2;
    bool isMoving = false;
    bool distantBoatIsMoving = false;
    Ref<SceneObject> distantBoat;

private:
    void SitDown(int chairIndex, Ref<PathWalker> walker) override;
    Routine Voyage();
    /// Along x, and then exactly onto the point.
    Routine Move(Vec3 target);
    Routine DistantBoatMove();

    bool away = false;
};

} // namespace qs
