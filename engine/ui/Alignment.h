#pragma once

#include "engine/base/Math.h"

namespace qs {

/// Where content sits in a rectangle that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 ShareBefore(Alignment alignment)
{
    return Vec2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) / 2.0f;
}

} // namespace qs
