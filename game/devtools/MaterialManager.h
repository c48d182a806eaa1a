#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The flat colours of debug drawings, which is all the material that a `ShapeRenderer` needs.
class MaterialManager : public Component {
public:
    static constexpr Color BLACK() { return {0, 0, 0}; }
    static constexpr Color GREY() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color WHITE() { return {1, 1, 1}; }
    static constexpr Color RED() { return {1, 0, 0}; }
    static constexpr Color GREEN() { return {0, 1, 0}; }
    static constexpr Color BLUE() { return {0, 0, 1}; }
};

} // namespace qs
