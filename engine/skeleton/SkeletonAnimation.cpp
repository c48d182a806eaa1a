/*
 * Connects a SkeletonPlayer to the component hooks: creation wakes it, and the animate step
 * advances it. Draw and Bounds place its pose with the same transform, so the bounds match what is
 * drawn.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<SkeletonAnimation, Renderer> registration("SkeletonAnimation");

} // namespace

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& schema)
{
    DescribePlayer(schema);
    schema.Field("color", &SkeletonAnimation::color).Field("highlight", &SkeletonAnimation::highlight);
}

void SkeletonAnimation::OnCreated() { Wake(InstanceId()); }

// Game time, so at a time scale of 0 the player is advanced by 0.
void SkeletonAnimation::Animate() { Advance(Time::Delta()); }

Affine SkeletonAnimation::PixelsToWorld() const
{
    return Object()->ToWorld() * Affine::From(Vec2(0), 0, Vec2(1 / Picture::pixelsPerUnit));
}

void SkeletonAnimation::Draw(Batch& batch) { Pose().Draw(batch, PixelsToWorld(), color, highlight); }

Rect SkeletonAnimation::Bounds() const { return Pose().Bounds(PixelsToWorld()); }

} // namespace qs
