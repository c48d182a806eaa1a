#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Scales the UI skeleton beside it, in proportion, to fit its rectangle.
class SkeletonGraphicFitter : public Component {
private:
    void Update() override;
};

} // namespace qs
