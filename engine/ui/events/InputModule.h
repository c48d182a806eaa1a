#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Turns some kind of input into UI events. Of the enabled modules the last one enabled is in use; with none, mouse
/// and touch are. A subclass that overrides a hook calls its base's.
class InputModule : public Component {
public:
    /// Once a frame, before any update.
    virtual void Process() = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Mouse and touch.
class StandardInputModule : public InputModule {
public:
    void Process() override;
};

} // namespace qs
