#pragma once

#include "engine/scene/Component.h"

namespace qs {

struct AspectRatioSettings;

/// A rectangle as large as the part of the scene that every shape of screen shows. What matters belongs inside it.
class AspectCommonFrame : public Component {
public:
    void ToggleDisplay() { Object()->SetActive(!Object()->IsActiveSelf()); }

    /// Narrows the edges to what every framing of the camera configuration shows.
    void CalculateSize();
    /// Narrows the edges to what one framing shows; the first framing sets them.
    void GetBordersFromCameraSettings(const AspectRatioSettings& settings, bool isFirstSetting);
    /// Sizes the rectangle to the common area, centred on the scene.
    void DrawFrame();

private:
    void Update() override { DrawFrame(); }

    /// In scene units.
    float minTop = 0, maxBottom = 0, minRight = 0, maxLeft = 0;
};

} // namespace qs
