#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace qs {

/// An animated puppet on a canvas. It stands on the pivot of its rectangle at its natural size, a sheet pixel to a
/// canvas unit; scale the object to fit it into a frame.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    static void Describe(Schema<SkeletonGraphic>& schema);

    // Component has a private member of this name.
    using SkeletonPlayer::started;

    /// On real time it keeps moving while the game is paused.
    TimeMode GetTimeMode() const { return timeMode; }
    void SetTimeMode(TimeMode value) { timeMode = value; }

    void Draw(Batch& batch, Color shown) override;

private:
    void OnCreated() override;
    void Animate() override;

    TimeMode timeMode = TimeMode::Scaled;
};

} // namespace qs
