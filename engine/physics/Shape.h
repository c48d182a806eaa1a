#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace qs {

/// A collider's outline in the world: a polygon, or one point and a radius.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    Rect Bounds() const;
    /// The shortest move that takes this out of `other`; none when they do not touch.
    std::optional<Vec2> WayOutOf(const Shape& other) const;
};

} // namespace qs
