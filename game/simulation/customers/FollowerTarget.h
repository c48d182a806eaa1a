#pragma once

#include "game/simulation/paths/PathTarget.h"

namespace qs {

/// A place for one follower, on the same object as the customer's spot. Follower i takes the i-th of them.
class FollowerTarget : public PathTarget {};

} // namespace qs
