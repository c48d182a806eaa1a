#pragma once

#include "engine/base/Math.h"

namespace qs {

/// The four face buttons, by their places.
enum class ActionButtonType { None, ButtonDown, ButtonRight, ButtonLeft, ButtonUp };

/// Where the stick points, clockwise from north.
enum class AxisDirection { None, N, NE, E, SE, S, SW, W, NW };

/// The next direction clockwise. `None` stays.
AxisDirection GetNextDirection(AxisDirection direction);
/// The next direction anticlockwise. `None` stays.
AxisDirection GetPreviousDirection(AxisDirection direction);
/// Each part is -1, 0 or 1.
Vec2 DirectionToNormalizedAxis(AxisDirection direction);

} // namespace qs
