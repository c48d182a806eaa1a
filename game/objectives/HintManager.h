#pragma once

#include "engine/scene/Component.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"

namespace qs {

class Item;
class OperativeTarget;
class Order;

/// Points at the next useful station during gameplay.
class HintManager : public Component {
public:
    struct Suggestion {
        Ref<OperativeTarget> target;
        int priority = 0;
        bool topPriority = false;
    };

    static void Describe(Schema<HintManager>& schema);

    void Init() { initialized = true; }
    void Clear() { initialized = false; }
    bool Initialized() const { return initialized; }
    /// Also stores the choice in the profile.
    void ToggleHints(bool value) { M::PP()->SetCurrentShowHints(value); }

    /// Where to go next for that item of that order. The target is none when the hints have no answer.
    Suggestion GetOperativeTarget(Ref<Order> /*order*/, Ref<Item> /*item*/) const { return {}; }

    /// Tutorials use it too.
    Ref<SceneObject> hintPointerTemplate;

private:
    bool initialized = false;
};

} // namespace qs
