#include "game/core/effects/AnimatorSequencer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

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
    co_await Seconds(delay);
    for (const AnimatorTrigger& step : animatorTriggers) {
        if (step.animator) step.animator->SetTrigger(step.trigger);
        else M::DM()->LogWarning(Path() + ": no animator for the trigger \"" + step.trigger + "\"");
        co_await Seconds(delay);
    }
}

} // namespace qs
