/*
 * Sets the animator's speed once, to 1 divided by the chosen duration: a duration of 2 gives speed
 * 0.5.
 */
#include "game/core/effects/Fader.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Fader> registration("Fader");
}

void Fader::Describe(Schema<Fader>& schema)
{
    schema.Field("minTime", &Fader::minTime).Field("maxTime", &Fader::maxTime);
}

void Fader::OnFirstFrame() { GetComponent<Animator>()->SetSpeed(1 / Duration()); }

float Fader::Duration() const
{
    if (minTime > 0 && minTime < maxTime) return Random::Range(minTime, maxTime);
    if (maxTime > 0) return maxTime;
    // Falling back to 1 keeps the divisor in `OnFirstFrame` above zero.
    return minTime > 0 ? minTime : 1;
}

} // namespace qs
