/*
 * Finds whether two outlines touch and the shortest move that parts them. WayOutOf picks the
 * method: a shape of one point is handled as a circle, two polygons are compared by their extents
 * across each edge. A result of zero length means that they just touch, while no result means a
 * gap or an empty shape.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace qs {
namespace {

using Polygon = std::vector<Vec2>;

// Counts the edges crossed on the way from p to the right; an odd number means inside. For (0.5,
// 0.5) in the unit square only the right edge counts. The polygon must not be empty.
bool Encloses(const Polygon& polygon, Vec2 p)
{
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        // The first test also rules out level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

Vec2 NearestOnOutline(const Polygon& polygon, Vec2 p)
{
    Vec2 a = polygon.back(), nearest = a;
    for (const Vec2 b : polygon) {
        // Equal neighbours would give 0 / 0. A single point is its own neighbour, which lets a
        // circle's centre pass through here as an outline.
        const Vec2 onEdge = a == b ? a : Lerp(a, b, glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
        if (glm::distance(p, onEdge) < glm::distance(p, nearest)) nearest = onEdge;
        a = b;
    }
    return nearest;
}

std::optional<Vec2> CircleWayOut(Vec2 center, float radius, const Shape& other)
{
    const Vec2 away = center - NearestOnOutline(other.points, center);
    // Inside, the distance to the outline adds to the depth, and the direction turns round to lead
    // outwards. With radius 0.5 and distance 0.3, the depth is 0.2 from outside and 0.8 from
    // inside.
    const float side = Encloses(other.points, center) ? -1 : 1;
    const float depth = radius + other.radius - side * glm::length(away);
    if (depth < 0) return std::nullopt;
    // A centre exactly on the outline has no direction, and normalizing zero would give NaN, so
    // the x axis stands in.
    return (away == Vec2(0) ? Vec2(1, 0) : glm::normalize(away)) * side * depth;
}

// Gives the lowest dot product in x and the highest in y.
Vec2 ExtentAlong(const Polygon& polygon, Vec2 axis)
{
    Vec2 extent(glm::dot(polygon.front(), axis));
    for (const Vec2 p : polygon)
        extent = {std::min(extent.x, glm::dot(p, axis)), std::max(extent.y, glm::dot(p, axis))};
    return extent;
}

// Two convex polygons are apart exactly when their shadows across one of their edges are.
std::optional<Vec2> PolygonWayOut(const Polygon& own, const Polygon& other)
{
    float shortest = std::numeric_limits<float>::max();
    std::optional<Vec2> way;
    for (const Polygon* polygon : {&own, &other}) {
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            const Vec2 edge = (*polygon)[(i + 1) % polygon->size()] - (*polygon)[i];
            const Vec2 axis = Normalized(Vec2(-edge.y, edge.x));
            // Along a zero axis every extent is 0, so a repeated point would pass for a depth of 0
            // and hide the real way out.
            if (axis == Vec2(0)) continue;
            const Vec2 a = ExtentAlong(own, axis), b = ExtentAlong(other, axis);
            // With a from 0 to 2 and b from 1.5 to 4, forwards is 4 and backwards 0.5, so the move
            // is -0.5 along the axis.
            const float forwards = b.y - a.x, backwards = a.y - b.x, depth = std::min(forwards, backwards);
            if (depth < 0) return std::nullopt;
            if (depth < shortest) way = axis * (forwards < backwards ? depth : -depth);
            shortest = std::min(shortest, depth);
        }
    }
    return way;
}

} // namespace

Rect Shape::Bounds() const
{
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return {bounds.min - radius, bounds.max + radius};
}

std::optional<Vec2> Shape::WayOutOf(const Shape& other) const
{
    if (points.empty() || other.points.empty()) return std::nullopt;
    if (points.size() == 1) return CircleWayOut(points.front(), radius, other);
    if (other.points.size() > 1) return PolygonWayOut(points, other.points);
    // Here the other shape is the single point, so the call turns round once and ends in the
    // circle case; the move is then negated to apply to this shape.
    const auto opposite = other.WayOutOf(*this);
    return opposite ? std::optional(-*opposite) : std::nullopt;
}

} // namespace qs
