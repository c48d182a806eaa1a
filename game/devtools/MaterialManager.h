#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The flat colours of debug drawings.
class MaterialManager : public Component {
public:
    static Color WHITE() { return {1, 1, 1, 1}; }
};

} // namespace qs
