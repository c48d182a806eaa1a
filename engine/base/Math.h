#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qs {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) colour, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transformation: where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A collapsed transformation has no inverse; the result then takes every point to the origin.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& r) const
    {
        const Vec2 half = r.Size() / 2.0f;
        return Rect::Around(Point(r.Center()), (glm::abs(x * half.x) + glm::abs(y * half.y)) * 2.0f);
    }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// A colour channel as a byte, rounded. Whatever is not above 0, a NaN too, becomes 0.
inline std::uint8_t ChannelByte(float channel)
{
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

/// `t` is held to [0, 1].
template <class T> T Lerp(T from, T to, float t) { return from + (to - from) * Clamp01(t); }

inline Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where `value` lies between the two, held to [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps towards `to` without passing it.
template <class T> T MoveTowards(T from, T to, float step)
{
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

/// The vector at length 1, or zero when it has no direction.
template <class T> T Normalized(T v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : T(0);
}

/// The same angle in [0, 360).
inline float WrapAngle(float degrees)
{
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

} // namespace qs
