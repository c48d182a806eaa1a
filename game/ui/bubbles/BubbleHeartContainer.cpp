#include "game/ui/bubbles/BubbleHeartContainer.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/ui/controls/Image.h"

namespace qs {
namespace {

const Registration<BubbleHeartContainer> registration("BubbleHeartContainer");

constexpr float shakeTime = 0.5f;
/// The corners of its reach that a trembling heart jumps between, in turn.
constexpr Vec2 joltDirections[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

} // namespace

void BubbleHeartContainer::Describe(Schema<BubbleHeartContainer>& schema)
{
    schema.Field("background", &BubbleHeartContainer::background)
        .Field("mask", &BubbleHeartContainer::mask)
        .Field("heart_filled", &BubbleHeartContainer::heart_filled)
        .Field("heart_filling_bg", &BubbleHeartContainer::heart_filling_bg)
        .Field("heartShakeDistance", &BubbleHeartContainer::heartShakeDistance)
        .Field("heartShakeFrequency", &BubbleHeartContainer::heartShakeFrequency);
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
        Tween::Value(heart, 0, shakeTime, shakeTime, [this](float elapsed) { Jolt(elapsed); })
            .Looped(Tween::Loop::Repeat)
            .OnRealTime();
    } else {
        Tween::Stop(heart);
        background->GetRect()->SetAnchoredPosition(Vec2(0));
    }
}

void BubbleHeartContainer::Jolt(float elapsed)
{
    const int jolt = int(elapsed / std::max(heartShakeFrequency, 0.01f)) % int(std::size(joltDirections));
    background->GetRect()->SetAnchoredPosition(heartShakeDistance * joltDirections[jolt]);
}

} // namespace qs
