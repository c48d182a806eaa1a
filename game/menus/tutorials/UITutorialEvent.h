#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Bubble;
class BubbleSpeaker;
class Button;
class ClickCallback;
class UITutorialSequence;

/// One step of a menu tutorial: a message, perhaps an arrow, and the one control that may be clicked meanwhile. With
/// neither a button nor a click target, a click anywhere closes it.
class UITutorialEvent {
public:
    static void Describe(Schema<UITutorialEvent>& schema);

    void Play(Ref<UITutorialSequence> sequence);
    void Close(Ref<UITutorialSequence> sequence);
    /// Puts up the click blocker, with this step's control as its exception.
    void BlockOtherClicks() const;
    /// Since the step was opened or its arrow placed.
    bool PointedObjectMoved() const;
    void RefreshArrowPosition();
    bool IsOpen() const { return open; }

    Ref<Button> closeButton;
    /// A target in the world. It comes before `closeButton`.
    Ref<ClickCallback> closeClickCallback;

private:
    Ref<Button> ClosingButton() const;
    Vec3 PointedPosition() const;

    /// A translation key.
    std::string message;
    Ref<BubbleSpeaker> bubbleSpeaker;
    Ref<SceneObject> objectToPoint;
    /// Degrees; at 0 the arrow points down.
    float arrowRotation = 0;

    Vec3 closeClickCallbackOriginalPosition{0}, lastPointedPosition{0};
    Ref<SceneObject> arrowObject;
    Ref<Bubble> bubble;
    bool open = false;
};

} // namespace qs
