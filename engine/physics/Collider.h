#pragma once

#include "engine/scene/Component.h"

namespace qs {

struct Shape;

/// An area of the world that queries can find and that a `Body` touches. It follows its object's transform at once.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// The upright rectangle around it, in the world.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    virtual Shape WorldShape() const = 0;

    Vec2 offset{0};
    /// A trigger reports what touches it, and pushes nothing away.
    bool isTrigger = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    Shape WorldShape() const override;

    Vec2 size{1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);
    Shape WorldShape() const override;

    float radius = 0.5f;
};

/// Any outline serves for queries and against circles; against boxes and other polygons it should be convex.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);
    Shape WorldShape() const override;

    std::vector<Vec2> points;
};

// The enabled colliders there, front-most first and otherwise in hierarchy order. These work while the game is paused.
std::vector<Ref<Collider>> OverlapPoint(Vec2 worldPoint);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius);

} // namespace qs
