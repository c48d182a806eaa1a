#include "game/ui/bubbles/BubbleHeartContainer.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/ui/controls/Image.h"

namespace qs {
namespace {

const Registration<BubbleHeartContainer> registration("BubbleHeartContainer");

constexpr float shakeTime = 0.5f;

} // namespace

void BubbleHeartContainer::Describe(Schema<BubbleHeartContainer>& schema)
{
    schema.Field("background", &BubbleHeartContainer::background)
        .Field("mask", &BubbleHeartContainer::mask)
        .Field("heart_filled", &BubbleHeartContainer::heart_filled)
        .Field("heart_filling_bg", &BubbleHeartContainer::heart_filling_bg)
        .Field("heartShakeDistance", &BubbleHeartContainer::heartShakeDistance);
}

void BubbleHeartContainer::Display(float remaining)
{
    const bool isLast = remaining <= 1;
    background->SetPicture(isLast ? heart_filling_bg : heart_filled);
    mask->Object()->SetActive(isLast);
    mask->SetHeight(std::nearbyint(Clamp01(remaining / heartMaxThreshold) * background->GetRect()->Height()));
    Tremble(remaining <= heartMinThreshold);
}

void BubbleHeartContainer::Tremble(bool on)
{
    const Ref<SceneObject> heart = background->Object();
    if (on == Tween::IsRunning(heart)) return;
    if (on) {
        Tween::Shake(heart, Vec2(heartShakeDistance), shakeTime).Looped(Tween::Loop::Repeat).OnRealTime();
    } else {
        Tween::Stop(heart);
        background->GetRect()->SetAnchoredPosition(Vec2(0));
    }
}

} // namespace qs
