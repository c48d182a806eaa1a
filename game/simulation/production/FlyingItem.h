#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Item;

/// Kept so that scenes which carry it still load. Items fly through the flying canvas, which makers call directly.
class FlyingItem : public Component {
public:
    /// Does nothing.
    static void Create(Ref<Item> item, Ref<SceneObject> target);
};

} // namespace qs
