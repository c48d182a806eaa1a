#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// While enabled, puts a rim around the text on its object.
class Outline : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// The rim is as wide as the longer of the two, whatever their signs.
    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 value) { distance = value; }
    float Width() const { return std::max(std::abs(distance.x), std::abs(distance.y)); }

private:
    Color color{0, 0, 0, 1};
    Vec2 distance{2};
};

} // namespace qs
