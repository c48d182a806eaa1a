#pragma once

#include "engine/scene/Component.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"

namespace qs {

/// Points at the next useful station during gameplay.
class HintManager : public Component {
public:
    static void Describe(Schema<HintManager>& schema);

    void Init() { initialized = true; }
    void Clear() { initialized = false; }
    bool Initialized() const { return initialized; }
    /// Also stores the choice in the profile.
    void ToggleHints(bool value) { M::PP()->SetCurrentShowHints(value); }

    /// Tutorials use it too.
    Ref<SceneObject> hintPointerTemplate;

private:
    bool initialized = false;
};

} // namespace qs
