#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Image;
class Picture;

/// One picture on its way across the screen. It follows an arc in real time, may swell, fade and cycle through its
/// pictures as it goes, calls back when it arrives, and then destroys itself.
class FlyingObject : public Component {
public:
    enum class FadeType { None, FadeIn, FadeOut };

    static void Describe(Schema<FlyingObject>& schema);

    void SetSprites(std::vector<Asset<Picture>> pictures);
    void SetParams(FadeType fadeType, bool swell);
    /// Between two points of its canvas. With an appear animation it waits for that to call
    /// `OnAppearAnimationFinish`.
    void Fly(Vec2 from, Vec2 to, std::function<void()> onArrival);
    void OnAppearAnimationFinish();
    /// The five points of the arc, flattened where the picture would leave the top of the canvas.
    std::vector<Vec3> CalculatePoints() const;

    /// How far the arc rises above the higher of its ends.
    float peakOffset = 100;
    float itemMaxScale = 1.2f;
    /// Seconds for one round through all its pictures.
    float itemLoopTime = 5;
    float flyingTime = 10;
    /// The share of the flight that a fade takes.
    float fadeTime = 0.1f;

private:
    void OnCreated() override;
    void Update() override;
    void ShowSprite(int index);
    void StartSwelling();
    void StartFading();
    void ChangeAlpha(float alpha);
    void TargetReached();
    Routine DestroyNextFrame();

    Ref<Image> image;
    Vec2 beginPos{0}, endPos{0};
    std::function<void()> callback;
    std::vector<Asset<Picture>> sprites;
    int spriteIndex = 0;
    float timeForChangeSprite = 0;
    FadeType fade = FadeType::None;
    bool scale = false;
    bool targetReached = false;
};

} // namespace qs
