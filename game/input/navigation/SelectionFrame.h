#pragma once

#include "engine/scene/Component.h"

namespace qs {

class RectTransform;

/// The one frame that goes round whatever is selected and has no frame of its own, gliding from slot to slot.
class SelectionFrame : public Component {
public:
    static void Describe(Schema<SelectionFrame>& schema);

private:
    void LateUpdate() override;

    Ref<RectTransform> frame;
    /// From the selected thing's edge to the frame's, in the canvas's units.
    float margin = 14;

    /// In the world; none while it is hidden.
    std::optional<Rect> shown;
};

} // namespace qs
