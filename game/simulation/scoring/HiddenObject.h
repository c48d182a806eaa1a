#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Something to find in the scene by pressing on it. It needs a `ClickCallback` on its object.
class HiddenObject : public Component {
public:
    void OnFindObject();

private:
    void OnFirstFrame() override;
};

} // namespace qs
