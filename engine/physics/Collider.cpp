/*
 * Turns each kind of collider into a shape in world coordinates and answers queries with it. Every
 * shape is computed on demand from the object's present transform, so nothing has to be refreshed
 * after a move. Bounds, point tests and overlap searches all rest on WorldShape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Collider> colliderClass("Collider");
const Registration<BoxCollider, Collider> boxClass("BoxCollider");
const Registration<CircleCollider, Collider> circleClass("CircleCollider");
const Registration<PolygonCollider, Collider> polygonClass("PolygonCollider");

// The offset is added before the transform, so it turns and scales with the object. The radius is
// passed on as it is: the caller has to scale it.
Shape InWorld(const Collider& collider, std::vector<Vec2> points, float radius = 0)
{
    for (Vec2& point : points) point = collider.Object()->ToWorld().Point(point + collider.offset);
    return {std::move(points), radius};
}

} // namespace

void Collider::Describe(Schema<Collider>& schema)
{
    schema.Field("offset", &Collider::offset).Field("isTrigger", &Collider::isTrigger);
}

Rect Collider::Bounds() const { return WorldShape().Bounds(); }

// The point is tested as a circle of radius 0. A depth of 0 still counts as touching, so a point
// on the edge is contained.
bool Collider::Contains(Vec2 worldPoint) const { return Shape{{worldPoint}}.WayOutOf(WorldShape()).has_value(); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) { schema.Field("size", &BoxCollider::size); }

Shape BoxCollider::WorldShape() const
{
    const Vec2 half = size / 2.0f;
    // The corners go round the outline in order, as edges join neighbours. Size (2, 1) gives (-1,
    // -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    return InWorld(*this, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) { schema.Field("radius", &CircleCollider::radius); }

Shape CircleCollider::WorldShape() const
{
    // A circle stays a circle under uneven scale and takes the larger factor. Scale (-3, 2) turns
    // radius 0.5 into 1.5; the sign of a mirrored axis must not count.
    const Vec2 scale = glm::abs(Object()->WorldScale());
    return InWorld(*this, {Vec2(0)}, radius * std::max(scale.x, scale.y));
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) { schema.Field("points", &PolygonCollider::points); }

Shape PolygonCollider::WorldShape() const { return InWorld(*this, points); }

std::vector<Ref<Collider>> OverlapPoint(Vec2 worldPoint) { return OverlapCircle(worldPoint, 0); }

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius)
{
    const Shape circle{{center}, radius};
    std::vector<Ref<Collider>> found = FindAll<Collider>();
    std::erase_if(found, [&](Ref<Collider> c) { return !c->IsEnabled() || !circle.WayOutOf(c->WorldShape()); });
    // A lower z comes first. The sort is stable so that equal depths keep the order in which
    // FindAll gave them.
    std::ranges::stable_sort(found, {}, [](Ref<Collider> c) { return c->Object()->Position().z; });
    return found;
}

} // namespace qs
