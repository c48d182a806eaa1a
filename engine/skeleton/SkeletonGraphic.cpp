/*
 * Plays a skeleton as a canvas graphic: creation wakes the player, Animate moves its clock by the
 * chosen kind of time, and Draw strikes the pose and draws it without highlight.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<SkeletonGraphic, Graphic> registration("SkeletonGraphic");

} // namespace

void SkeletonGraphic::Describe(Schema<SkeletonGraphic>& schema)
{
    DescribePlayer(schema);
    schema.Field("timeMode", &SkeletonGraphic::timeMode);
}

void SkeletonGraphic::OnCreated()
{
    Graphic::OnCreated();
    Wake(InstanceId());
}

void SkeletonGraphic::Animate() { Advance(Time::Delta(timeMode)); }

void SkeletonGraphic::Draw(Batch& batch, Color shown) { Pose().Draw(batch, Object()->ToWorld(), shown, 0); }

} // namespace qs
