#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// A rectangle as large as the part of the scene that every shape of screen shows. What matters belongs inside it.
class AspectCommonFrame : public Component {
public:
    void ToggleDisplay() { Object()->SetActive(!Object()->IsActiveSelf()); }

private:
    void Update() override { DrawFrame(); }
    void DrawFrame() const;
};

} // namespace qs
