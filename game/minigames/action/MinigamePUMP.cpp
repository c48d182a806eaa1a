/*
 * Scales an object up with each press and down over time, both through Fill, which works in
 * percent of the full scale. OnMinigameStart must run before Fill, because it records that full
 * scale. When a press reaches it, the draining stops and the minigame finishes after a short
 * delay.
 */
#include "game/minigames/action/MinigamePUMP.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/core/effects/VFXManager.h"

namespace qs {
namespace {

const Registration<MinigamePUMP, Minigame> registration("MinigamePUMP");

constexpr float finishDelay = 0.5f;
constexpr float pulseTime = 0.5f, pulseAmount = -0.25f;

} // namespace

void MinigamePUMP::Describe(Schema<MinigamePUMP>& schema)
{
    schema.Field("fillObject", &MinigamePUMP::fillObject)
        .Field("fillPercentPerPush", &MinigamePUMP::fillPercentPerPush)
        .Field("dropPercentPerSecond", &MinigamePUMP::dropPercentPerSecond)
        .Field("textInstructionsObject", &MinigamePUMP::textInstructionsObject);
}

void MinigamePUMP::OnMinigameStart()
{
    Minigame::OnMinigameStart();
    complete = false;
    // Read at the first start alone, since later starts find the object at whatever scale the last
    // run left.
    if (!targetScale) targetScale = fillObject->LocalScale();
    fillObject->SetLocalScale(0);
    textInstructionsObject->SetActive(true);
}

void MinigamePUMP::OnButtonDown(Ref<MinigameElementButton>)
{
    Fill(fillPercentPerPush);
    M::VFX()->DoPulse(textInstructionsObject, "", nullptr, pulseTime, pulseAmount, pulseAmount);
    // The exact comparison works because Fill clamps: a push of 10 percent at 95 percent gives
    // exactly the target scale, not 105 percent of it.
    if (fillObject->LocalScale() != *targetScale) return;

    complete = true;
    textInstructionsObject->SetActive(false);
    StartRoutine(FinishAfter(finishDelay));
}

void MinigamePUMP::Update()
{
    // Without the check for completion the gauge would sink again during the finish delay. At 10
    // percent per second a frame of 0.02 seconds drains 0.2 percent.
    if (IsRunning() && !complete) Fill(-dropPercentPerSecond * Time::Delta());
}

void MinigamePUMP::Fill(float percent)
{
    const Vec2 scale = fillObject->LocalScale() + *targetScale * percent / 100.0f;
    fillObject->SetLocalScale(glm::clamp(scale, Vec2(0), *targetScale));
}

} // namespace qs
