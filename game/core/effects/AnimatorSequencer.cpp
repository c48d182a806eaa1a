#include "game/core/effects/AnimatorSequencer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<AnimatorSequencer> registration("AnimatorSequencer");
}

void AnimatorSequencer::AnimatorTrigger::Describe(Schema<AnimatorTrigger>& schema)
{
    schema.Field("animator", &AnimatorTrigger::animator).Field("trigger", &AnimatorTrigger::trigger);
}

void AnimatorSequencer::Describe(Schema<AnimatorSequencer>& schema)
{
    schema.Field("delay", &AnimatorSequencer::delay).Field("animatorTriggers", &AnimatorSequencer::animatorTriggers);
}

Routine AnimatorSequencer::Sequence()
{
    for (const AnimatorTrigger& step : animatorTriggers) {
        co_await Seconds(delay);
        step.animator->SetTrigger(step.trigger);
    }
}

} // namespace qs
