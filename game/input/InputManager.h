#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "game/input/ActionButtonEventType.h"
#include "game/input/ControllerTypes.h"

namespace qs {

class Camera;
class ClickCallback;
class ControllerCursor;
class SelectableMap;
class StoryPopup;
class TimelineEvent;
class UITutorialSequence;

/// Turns the player's input into game actions, late in each frame when the UI's own controls have had their turn. In a
/// fixed order the input goes to the escape routing, an open story popup, a tutorial, a story bubble, or the object
/// under the pointer. A controller, or the keyboard, works through the current navigation map or the cursor.
class InputManager : public Component {
public:
    using ActionButtonEventType = qs::ActionButtonEventType;
    using ActionButtonType = qs::ActionButtonType;
    using AxisDirection = qs::AxisDirection;

    /// A tutorial hint waiting for a click on its object, or anywhere when it has none.
    struct TutorialBlocker {
        Ref<TimelineEvent> event;
        Ref<SceneObject> object;
    };

    static void Describe(Schema<InputManager>& schema);

    void Init();
    bool Initialized() const { return initialized; }
    /// Ends any tutorial block.
    void Clear();

    /// In pixels. While the controller's cursor is shown, that is the pointer.
    Vec2 PointerPosition() const;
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

    /// The configuration's switch.
    bool IfUseController() const;
    /// Whether the player last used a controller or the keyboard, and not the pointer. Only then is a selection shown.
    bool IsControllerInUse() const { return controllerInUse; }
    bool IfCursorActive() const;
    bool IfControllerInputValid() const;

    /// The face button's action in input.yaml.
    static std::string_view GetButtonName(ActionButtonType button);
    /// The first of the face buttons that is held.
    static ActionButtonType GetButton();
    static Vec2 GetAxisVector();
    // The shoulder actions, "Show Cursor" on the right and "Activate Map" on the left, this frame.
    static bool GetRightBumperDown();
    static bool GetRightBumperUp();
    static bool GetLeftBumperDown();
    static bool GetLeftBumperUp();
    AxisDirection GetAxisDirection(Vec2 axis) const;
    /// In degrees anticlockwise from straight up.
    AxisDirection AngleToDirection(float angle) const;

    void HandleMapEnable(Ref<SelectableMap> map);
    void HandleMapDisable(Ref<SelectableMap> map);
    /// None stands for the front-most map that is on screen.
    void SetActiveMap(Ref<SelectableMap> map);
    /// The one to go back to from the front map, if any.
    Ref<SelectableMap> GetPreviousMap() const;
    Ref<SelectableMap> CurrentMap() const { return currentSelectableMap; }
    bool MapIsCurrent(Ref<SelectableMap> map) const { return map == currentSelectableMap; }

    /// Those that have been enabled, the one activated last in front.
    std::vector<Ref<SelectableMap>> selectableMaps;
    /// May be none.
    Ref<ControllerCursor> controllerCursor;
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
    /// Without `reachesScene` a release only closes the click-to-continue prompts.
    void RouteIntoLevel(ActionButtonEventType type, bool reachesScene);
    void RouteIntoTutorial();
    void DispatchRelease(Ref<SceneObject> target);
    void PassToCallback(Ref<ClickCallback> callback, ActionButtonEventType type);

    // In ControllerSteps.cpp.
    void FollowDeviceInUse();
    void SetControllerInUse(bool value);
    void HandleCursorVisibility();
    void HandleMapActivation();
    void BringPopupMapForward();
    bool MayActivate(Ref<SelectableMap> map) const;
    ActionButtonEventType ReadControllerEvent();
    void ReadStick();
    Ref<SceneObject> PickControllerTarget() const;
    /// What a face button means to the interface's controls, for which `ButtonRight` confirms and `ButtonDown` leaves.
    ActionButtonType InMenuLayout(ActionButtonType button) const;

    bool initialized = false;
    bool inputServedUI = false;
    ActionButtonEventType previousEventType = ActionButtonEventType::None;
    Ref<StoryPopup> activePopup;
    Ref<Camera> popupCamera;
    bool tutorialBlockActive = false;
    TutorialBlocker blocker;

    /// In degrees.
    float diagonalAxisZoneSize = 45;
    float axisDeadZone = 0.25f;
    /// Exchanges the lower and the right face button in menus, as players of most controllers expect.
    bool confirmWithLowerButton = false;

    Ref<SelectableMap> currentSelectableMap;
    AxisDirection previousDirection = AxisDirection::None;
    ActionButtonType previousButtonType = ActionButtonType::None;
    /// A control has taken the face button's press, so its hold and release are not to reach the level.
    bool pressServed = false;
    bool controllerInUse = false;
    /// Where the pointer lay when the controller took over.
    Vec2 restingPointer{0};
    bool cursorRequested = false;
};

} // namespace qs
