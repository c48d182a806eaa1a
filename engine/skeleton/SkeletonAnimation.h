#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace qs {

/// An animated puppet in the world, on game time. A negative horizontal scale on its object mirrors it.
class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    static void Describe(Schema<SkeletonAnimation>& schema);

    // Component has a private member of this name.
    using SkeletonPlayer::started;

    /// Multiplies the colours of all its parts.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// How much it is lit up, from 0 to 1.
    float Highlight() const { return highlight; }
    void SetHighlight(float value) { highlight = value; }

    void Draw(Batch& batch) override;
    /// Around the present pose.
    Rect Bounds() const override;

private:
    void OnCreated() override;
    void Animate() override;
    Affine PixelsToWorld() const;

    Color color;
    float highlight = 0;
};

} // namespace qs
