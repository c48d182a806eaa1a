#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The frame in which scripts give places such as "M20": columns A to Z to the right, rows from 1 downwards.
class StoryGrid : public Component {
public:
    static constexpr Vec2 fieldSize{1.2f, 1.2f};
    static constexpr int gridSize = 26;
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// Where a place lies in the world, by the scene's grid; the place's z is added to the depth.
    static Vec3 ToWorld(Vec3 place);

    static void Describe(Schema<StoryGrid>& schema);

private:
    /// How much further back a place lies for each unit of its height. At 1 the grid lies on the floor as the walk
    /// graph does, and figures at grid places overlap the right way without a z of their own.
    float slope = 1;
};

} // namespace qs
