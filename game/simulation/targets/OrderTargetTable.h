#pragma once

#include "game/simulation/targets/OrderTargetOccupiable.h"

namespace qs {

/// What the category "TABLE" stands for.
class OrderTargetTable : public OrderTargetOccupiable {};

} // namespace qs
