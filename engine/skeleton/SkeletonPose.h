#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace qs {

class Batch;

/// Where the bones and pictures of a skeleton are at one moment, in sheet pixels from the figure's origin.
class SkeletonPose {
public:
    struct Part {
        int slot = 0;
        const Picture* picture = nullptr;
        /// Places `Picture::Bounds`.
        Affine placement;
        Color tint;
    };

    struct Moment {
        /// Null for the setup pose.
        const SkeletonClip* animation = nullptr;
        /// From 0 to 1.
        float progress = 0;
        /// Seconds that run on through every animation.
        float blinkClock = 0;
    };

    /// `setAttachments` has what each slot shows unless the animation keys it.
    void Strike(const SkeletonData& data, const SkeletonData::Costume& costume, const Moment& moment,
                const std::vector<int>& setAttachments);

    /// From back to front.
    const std::vector<Part>& Parts() const { return parts; }
    Rect Bounds(const Affine& toWorld) const;
    void Draw(Batch& batch, const Affine& toWorld, Color color, float highlight) const;

private:
    void ApplyTracks(const SkeletonClip& animation, float progress);
    void PlaceBones(const SkeletonData& data);
    void Reach(const SkeletonData& data, int end);
    void Dress(const SkeletonData& data, const SkeletonData::Costume& costume, float blinkClock);

    // Kept between poses so that striking one allocates nothing.
    std::vector<SkeletonData::Placement> local;
    std::vector<Affine> placed;
    std::vector<int> attachments;
    std::vector<Part> parts;
};

} // namespace qs
