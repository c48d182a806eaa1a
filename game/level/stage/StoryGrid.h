#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The frame in which scripts give places such as "M20": columns A to Z to the right, rows from 1 downwards.
class StoryGrid : public Component {
public:
    static constexpr Vec2 fieldSize{1.2f, 1.2f};
    static constexpr int gridSize = 26;
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// Where a place lies in the world: the grid's transform takes its x and y, and its z is added to the grid's depth.
    /// A figure that must stand behind or before others at a grid place is given its z in the place.
    static Vec3 ToWorld(Vec3 place);
};

} // namespace qs
