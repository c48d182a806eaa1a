/*
 * Moves one picture along an arc and removes it afterwards. Fly stores the ends and the callback,
 * then starts the flight at once or leaves that to the appear animation. Move, swell and fade are
 * separate tweens timed by flyingTime, while Update turns through the pictures. SetSprites and
 * SetParams have to come before Fly, since the flight reads the picture's height and both settings
 * as it starts.
 */
#include "game/ui/effects/FlyingObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace qs {

namespace {
const Registration<FlyingObject> registration("FlyingObject");
}

void FlyingObject::Describe(Schema<FlyingObject>& schema)
{
    schema.Field("image", &FlyingObject::image)
        .Field("flyingTime", &FlyingObject::flyingTime)
        .Operation("OnAppearAnimationFinish", &FlyingObject::OnAppearAnimationFinish);
}

void FlyingObject::OnCreated() { image->Object()->SetActive(false); }

void FlyingObject::SetSprites(std::vector<Asset<Picture>> pictures)
{
    sprites = std::move(pictures);
    if (!sprites.empty()) ShowSprite(0);
}

void FlyingObject::SetParams(FadeType fadeType, bool swell)
{
    fade = fadeType;
    scale = swell;
}

void FlyingObject::Fly(Vec2 from, Vec2 to, std::function<void()> onArrival)
{
    callback = std::move(onArrival);
    beginPos = from;
    endPos = to;
    if (!GetComponent<Animator>()) OnAppearAnimationFinish();
}

void FlyingObject::OnAppearAnimationFinish()
{
    Tween::MoveAlong(Object(), CalculatePoints(), flyingTime, Tween::Space::Local).OnRealTime().Then([this] {
        TargetReached();
    });
    StartSwelling();
    StartFading();
}

std::vector<Vec3> FlyingObject::CalculatePoints() const
{
    const float top = RectTransform::Of(Object()->Parent())->LocalRect().max.y;
    const float height = image->GetRect()->Height() * (scale ? itemMaxScale : 1);
    // With ends at 0 and 200 the peak is 300, but under a top of 320 a picture 100 high lowers it
    // to 270. Only the inner points use the peak, so an end above it is still reached.
    const float peak = std::min(std::max(beginPos.y, endPos.y) + peakOffset, top - height / 2);
    const auto across = [this](float share) { return Lerp(beginPos.x, endPos.x, share); };
    return {{beginPos, 0},
            {across(0.25f), Lerp(beginPos.y, peak, 0.75f), 0},
            {across(0.5f), peak, 0},
            {across(0.75f), Lerp(endPos.y, peak, 0.75f), 0},
            {endPos, 0}};
}

void FlyingObject::StartSwelling()
{
    image->Object()->SetLocalScale(scale ? 0 : 1);
    if (!scale) return;
    // Grows in one half of the flight and shrinks in the other: over 1 second it is largest at 0.5
    // and back at 0 on arrival.
    Tween::ScaleTo(image->Object(), Vec2(itemMaxScale), flyingTime / 2).OnRealTime().Looped(Tween::Loop::PingPong);
}

void FlyingObject::StartFading()
{
    const auto apply = [this](float alpha) { ChangeAlpha(alpha); };
    const float length = flyingTime * fadeTime;
    // A fade-out begins late, so the alpha must be set here for the time before it.
    ChangeAlpha(fade == FadeType::FadeIn ? 0 : 1);
    if (fade == FadeType::FadeIn) Tween::Value(Object(), 0, 1, length, apply).OnRealTime();
    if (fade == FadeType::FadeOut)
        Tween::Value(Object(), 1, 0, length, apply).OnRealTime().Delayed(flyingTime - length);
}

void FlyingObject::ChangeAlpha(float alpha) { image->SetAlpha(Clamp01(alpha)); }

void FlyingObject::Update()
{
    if (sprites.empty() || targetReached) return;
    timeForChangeSprite -= Time::Delta();
    if (timeForChangeSprite <= 0) ShowSprite((spriteIndex + 1) % Count(sprites));
}

void FlyingObject::ShowSprite(int index)
{
    spriteIndex = index;
    // Four pictures in a loop of 0.25 seconds get 0.0625 seconds each. The list must not be empty
    // here.
    timeForChangeSprite = itemLoopTime / static_cast<float>(sprites.size());
    image->SetPicture(sprites[index]);
    if (sprites[index]) image->SetNativeSize();
    image->Object()->SetActive(static_cast<bool>(sprites[index]));
}

void FlyingObject::TargetReached()
{
    targetReached = true;
    // The object lasts until the next frame, so it still exists while the callback runs.
    StartRoutine(DestroyNextFrame());
    if (callback) callback();
}

Routine FlyingObject::DestroyNextFrame()
{
    co_await NextFrame();
    Destroy(Object());
}

} // namespace qs
