#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The project's changes to the menu tutorials, in the "config" scene.
class UITutorialConfig : public Component {
public:
    void Init() { initialized = true; }
    bool Initialized() const { return initialized; }

private:
    bool initialized = false;
};

} // namespace qs
