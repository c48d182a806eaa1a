#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Image;
class Picture;
class RectTransform;

/// One heart of a bubble's row. The last one drains from the top, and trembles when it is nearly gone.
class BubbleHeartContainer : public Component {
public:
    static constexpr float heartMinThreshold = 0.1f;
    /// From here up a heart is drawn full.
    static constexpr float heartMaxThreshold = 0.7f;

    static void Describe(Schema<BubbleHeartContainer>& schema);

    /// Once, when its bubble is made: finds its pictures, and gives the heart inside the mask its picture.
    void Init();
    /// `remaining` is the satisfaction that the hearts before this one leave; above 1, more follow.
    void Display(float remaining);

    /// The heart's background, the mask in it that cuts the full heart inside to the height of what remains, and
    /// that heart.
    Ref<RectTransform> backgroundTransform, maskTransform, heartTransform;

private:
    void Tremble(bool on);
    void Jolt(float elapsed);

    Ref<Image> backgroundRawImage, heartRawImage;
    Asset<Picture> heart_filled, heart_filling_bg, heart_filling;
    float heartShakeDistance = 2;
    /// Seconds between two jolts of a trembling heart.
    float heartShakeFrequency = 0.08f;
};

} // namespace qs
