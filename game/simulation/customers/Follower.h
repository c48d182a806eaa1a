#pragma once

#include "game/simulation/paths/PathWalker.h"

namespace qs {

class Customer;
class OrderTarget;

/// A member of a customer's group. It goes where the customer sends it.
class Follower : public PathWalker {
public:
    void Despawn();

    Ref<Customer> customer;
    /// Where it has settled, until it gets up.
    Ref<OrderTarget> orderTarget;
};

/// Destroys a figure, and takes it out of the level's spawned actors.
void DespawnFigure(Ref<SceneObject> figure);

} // namespace qs
