#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The banner over a new item or a newly reached location. It lasts as long as its animation.
class NewItemPopup : public Component {
public:
    static void Describe(Schema<NewItemPopup>& schema);

    void OnShowAnimationEnd() { Destroy(Object()); }
};

} // namespace qs
