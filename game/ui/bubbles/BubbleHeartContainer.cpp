/*
 * Draws one heart of a bubble's row from the satisfaction passed to Display. Above 1 the heart is
 * simply the filled picture; at 1 or less the filling background shows, and a mask as high as what
 * remains uncovers the heart inside it. Near the end Tremble runs a looping tween that calls Jolt
 * to shake the background.
 */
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
    schema.Field("backgroundTransform", &BubbleHeartContainer::backgroundTransform)
        .Field("maskTransform", &BubbleHeartContainer::maskTransform)
        .Field("heartTransform", &BubbleHeartContainer::heartTransform)
        .Field("heart_filled", &BubbleHeartContainer::heart_filled)
        .Field("heart_filling_bg", &BubbleHeartContainer::heart_filling_bg)
        .Field("heart_filling", &BubbleHeartContainer::heart_filling)
        .Field("heartShakeDistance", &BubbleHeartContainer::heartShakeDistance)
        .Field("heartShakeFrequency", &BubbleHeartContainer::heartShakeFrequency);
}

void BubbleHeartContainer::Init()
{
    backgroundRawImage = backgroundTransform->GetComponent<Image>();
    heartRawImage = heartTransform->GetComponent<Image>();
    if (heart_filling) heartRawImage->SetPicture(heart_filling);
}

void BubbleHeartContainer::Display(float remaining)
{
    if (!backgroundRawImage) Init();
    const bool isLast = remaining <= 1;
    backgroundRawImage->SetPicture(isLast ? heart_filling_bg : heart_filled);
    maskTransform->Object()->SetActive(isLast);
    // A remaining of 0.35 is half of 0.7, so a heart 40 high gets a mask 20 high. From 0.7 up the
    // clamp holds it at 40.
    maskTransform->SetHeight(std::nearbyint(Clamp01(remaining / heartMaxThreshold) * heartTransform->Height()));
    Tremble(remaining <= heartMinThreshold);
}

void BubbleHeartContainer::Tremble(bool on)
{
    const Ref<SceneObject> heart = backgroundTransform->Object();
    // The running tween is itself the state, so repeated calls with the same answer do not restart
    // the shake.
    if (on == Tween::IsRunning(heart)) return;
    if (on) {
        Tween::Value(heart, 0, shakeTime, shakeTime, [this](float elapsed) { Jolt(elapsed); })
            .Looped(Tween::Loop::Repeat)
            .OnRealTime();
    } else {
        Tween::Stop(heart);
        // The tween may stop between jolts, which would leave the heart off its place.
        backgroundTransform->SetAnchoredPosition(Vec2(0));
    }
}

void BubbleHeartContainer::Jolt(float elapsed)
{
    // At 0.08 seconds a jolt, 0.2 seconds gives 2.5, cut to 2: direction {1, -1}, or an offset of
    // (2, -2) at the default distance. The floor of 0.01 keeps a frequency of zero from dividing
    // by zero.
    const int jolt = int(elapsed / std::max(heartShakeFrequency, 0.01f)) % int(std::size(joltDirections));
    backgroundTransform->SetAnchoredPosition(heartShakeDistance * joltDirections[jolt]);
}

} // namespace qs
