#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The full-screen interface of one content. The UI manager shows one at a time.
class Menu : public Component {
public:
    /// Runs each time the menu is shown.
    virtual void Init();
    virtual void InitCamera();
    virtual void Enable();
    virtual void Disable(std::function<void()> onFinish = {});
};

} // namespace qs
