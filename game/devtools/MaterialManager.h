#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// How a debug drawing is drawn. The engine draws in order, from either side of a triangle and with no depth buffer,
/// so what is left to a material is its colour and its place in that order.
struct DebugMaterial {
    /// Opaque, so that it replaces what lies below it, as drawing without blending would.
    Color color;
    /// After everything that a location draws, whatever its depth, as a depth test that always passes would have it.
    int sortingOrder = 0;
};

/// The shared materials of debug drawings: the path graph, spawn points and targets of a level. Each is made on its
/// first use and kept for the run.
class MaterialManager : public Component {
public:
    static const DebugMaterial& BLACK();
    static const DebugMaterial& GREY();
    static const DebugMaterial& WHITE();
    static const DebugMaterial& RED();
    static const DebugMaterial& GREEN();
    static const DebugMaterial& BLUE();

private:
    static DebugMaterial InitMaterial(Color color);
};

} // namespace qs
