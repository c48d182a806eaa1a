#pragma once

#include "game/minigames/Minigame.h"

namespace qs {

class CircleCollider;

/// A slider's handle is hauled to the far end in short strokes, and slips back between them. The slider is not
/// interactable: the strokes come from the round click target on its handle.
class MinigameSTRUGGLE : public Minigame {
public:
    static void Describe(Schema<MinigameSTRUGGLE>& schema);

    void OnMinigameStart() override;
    void OnSliderDown(Ref<MinigameElementSlider> element) override;
    void OnSliderHold(Ref<MinigameElementSlider> element) override;
    void OnSliderUp(Ref<MinigameElementSlider>) override { LetGo(); }

    /// The value sinks by the product of these two in each frame, until it is below the first.
    float dropPerSecond = 0.005f, dropTimeInterval = 0.25f;
    /// The pixels of pointer travel that make up the slider's range.
    float targetDistance = 3500;
    /// The longest stroke, in pixels.
    float dragRange = 200;

private:
    void Update() override;
    void OnStopped() override { LetGo(); }
    void LetGo();

    /// The one pressed last.
    Ref<MinigameElementSlider> activeSlider;
    /// During a stroke: the handle's collider, enlarged so that the pointer cannot slip off it.
    Ref<CircleCollider> grip;
    float originalColliderRadius = 0;
    float valueAtDragStart = 0, dragStartCoord = 0;
    bool drop = false;
    bool complete = false;
};

} // namespace qs
