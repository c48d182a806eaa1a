/*
 * Decides once a frame, in LateUpdate, who receives the player's input. Escape comes first, and a
 * click that the UI has used ends the frame. Otherwise ReadEventType reduces controller and
 * pointer to one event, which goes into the story popup's picture or into the level, where a
 * tutorial block and a story bubble come before the object under the pointer. CallMouseEvent then
 * separates releases, which can command operatives, from presses and holds, which go to click
 * callbacks. previousButtonType tells whether a face button or the pointer is the source.
 * LateUpdate does nothing until Init has run.
 */
#include "game/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/input/TargetPicking.h"
#include "game/input/cursor/ControllerCursor.h"
#include "game/level/LevelManager.h"
#include "game/level/TimelineEvent.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/scoring/Critter.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/ClickCallback.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/InputField.h"
#include "game/ui/popups/StoryPopup.h"

namespace qs {
namespace {

const Registration<InputManager> registration("InputManager");

/// The station that a bubble stands for: its speaker's, or that of the place where its customer sits.
Ref<OperativeTarget> TargetOfSpeaker(Ref<BubbleSpeaker> speaker)
{
    // A station on the speaker itself wins; the customer's seat is looked at only without one. The
    // result is null if neither leads to a station.
    if (const Ref<OperativeTarget> own = speaker->GetComponent<OperativeTarget>()) return own;
    const Ref<Customer> customer = speaker->GetComponent<Customer>();
    return customer && customer->orderTarget ? customer->orderTarget->GetComponent<OperativeTarget>() : nullptr;
}

void SendOperativeTo(Ref<OperativeTarget> target)
{
    if (const Ref<ItemCooker> cooker = target->GetComponent<ItemCooker>()) {
        // A cooker that is still cooking or has burned gets no operative, and the click is spent
        // all the same, because DispatchRelease returns after this call.
        if (cooker->currentSate == CookerState::Cooking || cooker->currentSate == CookerState::Burned) return;
        // What the player came for in time must not burn while the operative is on the way.
        if (cooker->currentSate == CookerState::Done) cooker->stopped = true;
    }
    if (const Ref<Operative> operative = Operative::ForRole(target->OperativeRole())) operative->AddTarget(target);
}

} // namespace

void InputManager::Describe(Schema<InputManager>& schema)
{
    schema.Field("controllerCursor", &InputManager::controllerCursor)
        .Field("diagonalAxisZoneSize", &InputManager::diagonalAxisZoneSize)
        .Field("axisDeadZone", &InputManager::axisDeadZone)
        .Field("confirmWithLowerButton", &InputManager::confirmWithLowerButton);
}

void InputManager::Init()
{
    if (controllerCursor) controllerCursor->SetActive(false);
    initialized = true;
}

void InputManager::Clear()
{
    tutorialBlockActive = false;
    blocker = {};
}

Vec2 InputManager::PointerPosition() const
{
    if (!IfCursorActive()) return Input::PointerPosition();
    // The cursor is an object in the world, so it is projected to the screen; callers get pixels
    // whichever device is in use.
    return M::CM()->gameplayCamera->WorldToScreen(controllerCursor->Object()->Position2D());
}

Vec2 InputManager::MousePosition() const { return M::CM()->MainCamera()->ScreenToWorld(PointerPosition()); }

void InputManager::InputServedUI(Ref<SceneObject> callerObject)
{
    // The object that a tutorial hint waits for is exempt. Were its click marked as served,
    // LateUpdate would stop early and the hint would not see the release it needs.
    if (!blocker.object || callerObject != blocker.object) inputServedUI = true;
}

void InputManager::PassInput(Ref<StoryPopup> storyPopup)
{
    activePopup = storyPopup;
    popupCamera = storyPopup ? M::UI()->GetStoryPopupCamera(storyPopup) : nullptr;
}

void InputManager::LateUpdate()
{
    if (!initialized) return;
    if (activeInputField && !activeInputField->IsActiveAndEnabled()) activeInputField = nullptr;
    if (Input::Action("Escape").down) return C::EscapeContent();
    // Reading the flag also clears it, so one served click holds back one pass. With a face button
    // as the source, pressServed carries the block over to the frames that follow.
    if (std::exchange(inputServedUI, false)) {
        pressServed = previousButtonType != ActionButtonType::None;
        return;
    }
    if (IfUseController()) {
        FollowDeviceInUse();
        HandleCursorVisibility();
        HandleMapActivation();
    }

    const ActionButtonEventType type = previousEventType = ReadEventType();
    if (type == ActionButtonEventType::None) return;
    // Behind the curtain or the loading screen is a scene that is on its way out, or not set up yet; and the hold and
    // release of a controller press that a control took are that control's.
    const bool reachesScene = !pressServed && !M::MM()->IsLoadingScene();
    // An active story popup takes the event even when reachesScene is false, so nothing falls
    // through to the level behind it.
    if (activePopup && activePopup->Object()->IsActiveSelf()) {
        if (reachesScene) RouteIntoStoryPopup(type);
    } else if (!IsBlockedByPopup()) {
        RouteIntoLevel(type, reachesScene);
    }
}

ActionButtonEventType InputManager::ReadEventType()
{
    // A controller event hides whatever the pointer does in the same frame.
    if (const ActionButtonEventType type = ReadControllerEvent(); type != ActionButtonEventType::None) return type;
    const ButtonState button = Input::Pointer();
    if (button.down) return ActionButtonEventType::ButtonDown;
    if (button.up) return ActionButtonEventType::ButtonUp;
    return button.held ? ActionButtonEventType::ButtonHold : ActionButtonEventType::None;
}

Ref<SceneObject> InputManager::PickTarget()
{
    // Without a face button the position decides; with one, the controller's own choice of target
    // does.
    return previousButtonType == ActionButtonType::None ? PickTargetAt(MousePosition()) : PickControllerTarget();
}

bool InputManager::IsBlockedByPopup() const
{
    if (C::IF_DEBUG_MODE() && M::DM()->IsAnimationViewerShown()) return true;
    // Being in the list is not enough: a popup blocks if it has the flag set and its object is
    // active. Empty entries are skipped.
    return std::ranges::any_of(M::UI()->openPopups, [](const Ref<Popup>& popup) {
        return popup && popup->blockGameplayControl && popup->Object()->IsActiveSelf();
    });
}

void InputManager::RouteIntoStoryPopup(ActionButtonEventType type)
{
    // Without its cursor a controller points at nothing: a press meant for a menu over the picture must not land
    // wherever the mouse was left.
    if (previousButtonType != ActionButtonType::None && !IfCursorActive()) return;
    const Ref<RectTransform> picture = RectTransform::Of(activePopup->Object()->Child(0));
    // The offset from the picture's minimum corner, divided by its size, is a viewport position.
    // In a picture of 400 by 300, an offset of (100, 150) becomes (0.25, 0.5), which the popup's
    // camera turns into a point of its own scene.
    const Vec2 fromCorner = picture->ScreenToLocal(PointerPosition()) - picture->LocalRect().min;
    const Vec2 point = popupCamera->ViewportToWorld(fromCorner / picture->Size());

    const std::vector<Ref<Collider>> colliders = OverlapPoint(point);
    if (colliders.empty()) return;
    // Just the first collider at the point is asked; if it has no callback, the click ends here.
    if (const Ref<ClickCallback> callback = colliders.front()->GetComponent<ClickCallback>())
        callback->Click(type, {point, 0});
}

void InputManager::RouteIntoLevel(ActionButtonEventType type, bool reachesScene)
{
    const bool released = type == ActionButtonEventType::ButtonUp;
    // This comes before the check of reachesScene, so that a release closes the prompts even when
    // it may go no further.
    if (released) {
        for (const Ref<Popup>& prompt : {M::UI()->clickToContinuePopup, M::UI()->clickToContinueTutorialPopup})
            prompt->Close();
    }
    if (!reachesScene) return;

    // While a tutorial block is active nothing passes to the branches below, not even a release
    // that misses the hint's object. Next, the first release after a story bubble hides the
    // bubbles and is used up by that. Testing `released` first matters, as the exchange would
    // otherwise clear the flag on the press.
    if (TutorialBlockActive()) {
        if (released && blocker.event) RouteIntoTutorial();
    } else if (released && std::exchange(M::LM()->storyBubble, false)) {
        M::UI()->bubbleCanvas->HideAllBubbles();
    } else if (const Ref<SceneObject> target = PickTarget()) {
        CallMouseEvent(target, type);
    }
}

void InputManager::RouteIntoTutorial()
{
    if (!blocker.object || PickTarget() == blocker.object) ForceTutorialClick();
}

void InputManager::ForceTutorialClick()
{
    if (!blocker.event) return;
    // The blocker is emptied before Finish() runs, so a new one set during that call is kept, and
    // the block is already lifted when the object receives its click.
    const TutorialBlocker satisfied = std::exchange(blocker, {});
    satisfied.event->Finish();
    if (satisfied.object) CallMouseEvent(satisfied.object, ActionButtonEventType::ButtonUp);
}

void InputManager::CallMouseEvent(Ref<SceneObject> target, ActionButtonEventType type)
{
    if (type == ActionButtonEventType::None) return;
    if (type == ActionButtonEventType::ButtonUp) return DispatchRelease(target);

    const Ref<ClickCallback> callback = target->GetComponent<ClickCallback>();
    // With control not allowed, callbacks marked gameplayOnly are passed over and the others still
    // work.
    if (callback && (controlAllowed || !callback->gameplayOnly)) PassToCallback(callback, type);
}

void InputManager::DispatchRelease(Ref<SceneObject> target)
{
    Ref<ClickableActor> actor;
    if (const Ref<Bubble> bubble = target->GetComponent<Bubble>(); bubble && bubble->speaker) {
        actor = bubble->speaker->GetComponent<ClickableActor>();
        // The station hears of the click on its bubble whether or not control is allowed; the
        // commands further down do depend on it.
        if (const Ref<OperativeTarget> station = TargetOfSpeaker(bubble->speaker)) station->OnBubbleCicked();
    }
    // A bubble's click counts for its speaker's actor. The target's own actor is the fallback,
    // also when the speaker has none.
    if (!actor) actor = target->GetComponent<ClickableActor>();

    // The order is the precedence: station, critter, actor. Each returns, so a target that also
    // has a callback gets the release there only if none of these applied or control is not
    // allowed.
    if (controlAllowed) {
        if (const Ref<OperativeTarget> station = target->GetComponent<OperativeTarget>())
            return SendOperativeTo(station);
        if (target->GetComponent<Critter>()) return M::GM()->OnCritterClicked();
        if (actor) return actor->OnClick();
    }
    if (const Ref<ClickCallback> callback = target->GetComponent<ClickCallback>()) {
        PassToCallback(callback, ActionButtonEventType::ButtonUp);
    }
}

void InputManager::PassToCallback(Ref<ClickCallback> callback, ActionButtonEventType type)
{
    const Ref<ButtonBlocker> buttonBlocker = M::UI()->buttonBlocker;
    // An active button blocker decides which callback, if any, may answer. If it names none, a
    // release counts as a click on the blocker's own button, while presses and holds are dropped.
    if (buttonBlocker && buttonBlocker->Object()->IsActiveInScene()) {
        callback = buttonBlocker->GetCallbackByCaller(callback);
        if (!callback && type == ActionButtonEventType::ButtonUp) buttonBlocker->GetButton()->onClick.Raise();
    }
    if (callback) callback->Click(type, {PointerPosition(), 0});
}

} // namespace qs
