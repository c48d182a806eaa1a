/*
 * Steps through the eight compass directions by arithmetic on the enum's values and looks up the
 * stick vector for each.
 */
#include "game/input/ControllerTypes.h"

#include <array>

namespace qs {
namespace {

constexpr int compassPoints = 8;

AxisDirection Turn(AxisDirection direction, int stepsClockwise)
{
    if (direction == AxisDirection::None) return direction;
    // The shift by one keeps None out of the circle: from NW, (8 - 1 + 1) % 8 + 1 gives 1, which
    // is N.
    return static_cast<AxisDirection>((static_cast<int>(direction) - 1 + stepsClockwise) % compassPoints + 1);
}

} // namespace

AxisDirection GetNextDirection(AxisDirection direction) { return Turn(direction, 1); }

AxisDirection GetPreviousDirection(AxisDirection direction) { return Turn(direction, compassPoints - 1); }

Vec2 DirectionToNormalizedAxis(AxisDirection direction)
{
    const std::array<Vec2, compassPoints + 1> axes{
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    return axes[static_cast<std::size_t>(direction)];
}

} // namespace qs
