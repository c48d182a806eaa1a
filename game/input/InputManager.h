#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "game/input/ActionButtonEventType.h"

namespace qs {

class Camera;
class ClickCallback;
class StoryPopup;
class TimelineEvent;
class UITutorialSequence;

/// Turns the player's input into game actions, late in each frame when the UI's own controls have had their turn. In a
/// fixed order the input goes to the escape routing, an open story popup, a tutorial, a story bubble, or the object
/// under the pointer.
class InputManager : public Component {
public:
    using ActionButtonEventType = qs::ActionButtonEventType;

    /// A tutorial hint waiting for a click on its object, or anywhere when it has none.
    struct TutorialBlocker {
        Ref<TimelineEvent> event;
        Ref<SceneObject> object;
    };

    void Init();
    bool Initialized() const { return initialized; }
    /// Ends any tutorial block.
    void Clear();

    /// In the world.
    Vec2 MousePosition() const;
    /// A UI control has used this frame's click, so it is not to reach the level too.
    void InputServedUI(Ref<SceneObject> callerObject);
    void CallMouseEvent(Ref<SceneObject> target, ActionButtonEventType type);

    /// Sends all pointer input into that popup's picture.
    void PassInput(Ref<StoryPopup> storyPopup);
    void ReleaseInput() { PassInput(nullptr); }
    Ref<StoryPopup> ActivePopup() const { return activePopup; }

    bool TutorialBlockActive() const { return tutorialBlockActive || blocker.event; }
    void SetTutorialBlockActive(bool value) { tutorialBlockActive = value; }
    void SetTutorialBlocker(Ref<TimelineEvent> event, Ref<SceneObject> object) { blocker = {event, object}; }
    TutorialBlocker GetTutorialBlocker() const { return blocker; }
    /// Gives the waiting hint the click it asks for.
    void ForceTutorialClick();
    void OnDeleteItemAttempt() { DeleteItemAttemptCallback.Raise(); }

    /// Whether clicks may command operatives.
    bool controlAllowed = false;
    std::vector<Ref<UITutorialSequence>> UITutorialSequences;
    /// The text field being typed in, if any.
    Ref<Component> activeInputField;
    /// The player tried to throw an item away during a tutorial.
    Signal<> DeleteItemAttemptCallback;

private:
    void LateUpdate() override;

    ActionButtonEventType ReadEventType();
    Ref<SceneObject> PickTarget();
    bool IsBlockedByPopup() const;
    void RouteIntoStoryPopup(ActionButtonEventType type);
    void RouteIntoLevel(ActionButtonEventType type);
    void RouteIntoTutorial();
    void DispatchRelease(Ref<SceneObject> target);
    void PassToCallback(Ref<ClickCallback> callback, ActionButtonEventType type);

    bool initialized = false;
    bool inputServedUI = false;
    ActionButtonEventType previousEventType = ActionButtonEventType::None;
    Ref<StoryPopup> activePopup;
    Ref<Camera> popupCamera;
    bool tutorialBlockActive = false;
    TutorialBlocker blocker;
};

} // namespace qs
