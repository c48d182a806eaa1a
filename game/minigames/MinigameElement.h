#pragma once

#include "engine/scene/Component.h"
#include "game/input/ActionButtonEventType.h"

namespace qs {

class ClickCallback;
class Minigame;
class Slider;

/// Something below a minigame's object that the player works. It reports to the minigame while that runs.
class MinigameElement : public Component {
public:
    /// Before every run.
    virtual void Init();
    /// Where its click target last saw the pointer: in the world inside a story popup, else in screen pixels.
    Vec2 PointerPosition() const;

    Ref<ClickCallback> clickCallback;
    Ref<Minigame> minigame;

protected:
    /// Takes the presses, holds and releases of the click target on that object.
    void ListenTo(Ref<SceneObject> target);
    bool IsInPlay() const;

private:
    virtual void Forward(ActionButtonEventType) {}
};

class MinigameElementButton : public MinigameElement {
private:
    void Forward(ActionButtonEventType event) override;
};

/// Beside a slider control, whose handle carries the click target.
class MinigameElementSlider : public MinigameElement {
public:
    static void Describe(Schema<MinigameElementSlider>& schema);

    /// Also puts the slider back where it was before the first run.
    void Init() override;
    /// For the scene to bind to the slider's change.
    void OnValueChanged();

    Ref<Slider> slider;
    Ref<SceneObject> handle;

private:
    void Forward(ActionButtonEventType event) override;

    float startValue = 0;
};

} // namespace qs
