// The input manager's steps for controllers and the keyboard.
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/input/InputManager.h"
#include "game/input/TargetPicking.h"
#include "game/input/cursor/ControllerCursor.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/minigames/fight/MinigameHackNSlash.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"

#include <ranges>

namespace qs {
namespace {

constexpr char showCursor[] = "Show Cursor", activateMap[] = "Activate Map";

// False in the intro and outro, and also while no timeline is current.
bool GameplayRuns()
{
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    return timeline && timeline->type == TimelineType::Gameplay;
}

/// The fight reads the stick itself; all other minigames are played by pointing.
bool MinigameNeedsPointer()
{
    const std::vector<Ref<Minigame>> minigames = FindAll<Minigame>();
    return std::ranges::any_of(
        minigames, [](const Ref<Minigame>& game) { return game->IsRunning() && !game.As<MinigameHackNSlash>(); });
}

bool IsOnScreen(const Ref<SelectableMap>& map) { return map && map->Object()->IsActiveInScene(); }

} // namespace

bool InputManager::IfUseController() const
{
    const Ref<MainConfig> config = MainManager::Config();
    return config && config->useController;
}

bool InputManager::IfCursorActive() const { return controllerCursor && controllerCursor->IsActive(); }

// The button type outlives the press by one frame: `ReadControllerEvent` keeps it for `ButtonUp`
// and clears it on the next frame without a button. A target can therefore still be picked on
// release.
bool InputManager::IfControllerInputValid() const
{
    return currentSelectableMap && previousButtonType != ActionButtonType::None;
}

std::string_view InputManager::GetButtonName(ActionButtonType button)
{
    // Indexed by the value of `ActionButtonType`, so the order must follow that enum. The first
    // entry belongs to `None`, and a value past the end also gives an empty name.
    constexpr std::array<std::string_view, 5> names{"", "Action Down", "Action Right", "Action Left", "Action Up"};
    const auto index = static_cast<std::size_t>(button);
    return index < names.size() ? names[index] : "";
}

ActionButtonType InputManager::GetButton()
{
    using enum qs::ActionButtonType;
    // With several buttons held, the first in this order counts: down, right, left, up.
    for (const ActionButtonType button : {ButtonDown, ButtonRight, ButtonLeft, ButtonUp}) {
        if (Input::Action(GetButtonName(button)).held) return button;
    }
    return None;
}

Vec2 InputManager::GetAxisVector() { return {Input::Axis("Horizontal"), Input::Axis("Vertical")}; }

bool InputManager::GetRightBumperDown() { return Input::Action(showCursor).down; }

bool InputManager::GetRightBumperUp() { return Input::Action(showCursor).up; }

bool InputManager::GetLeftBumperDown() { return Input::Action(activateMap).down; }

bool InputManager::GetLeftBumperUp() { return Input::Action(activateMap).up; }

AxisDirection InputManager::GetAxisDirection(Vec2 axis) const
{
    if (glm::length(axis) <= axisDeadZone) return AxisDirection::None;
    // Turned so that 0 degrees is up, 90 is left, -90 is right and either end of the range, 180 or
    // -180, is down.
    return AngleToDirection(glm::degrees(std::atan2(-axis.x, axis.y)));
}

AxisDirection InputManager::AngleToDirection(float angle) const
{
    // Four cardinal and four diagonal sectors share the circle, so one of each makes 90 degrees.
    // The walk starts at S, which straddles 180, and steps on while the angle lies at or below the
    // sector's end. With diagonals of 45 degrees the ends are 157.5, 112.5, 67.5 and so on: 170
    // stays S, and 90 passes two ends and stops two steps on. An angle of -170 passes all eight,
    // which has to lead round to S again.
    const float cardinalZoneSize = 90 - diagonalAxisZoneSize;
    AxisDirection direction = AxisDirection::S;
    float sectorEnd = 180 - cardinalZoneSize / 2;
    for (int sector = 0; sector < 8 && angle <= sectorEnd; ++sector) {
        direction = GetNextDirection(direction);
        sectorEnd -= sector % 2 == 0 ? diagonalAxisZoneSize : cardinalZoneSize;
    }
    return direction;
}

void InputManager::HandleMapEnable(Ref<SelectableMap> map)
{
    if (!IfUseController()) return;
    if (!Contains(selectableMaps, map)) selectableMaps.push_back(map);
    const Ref<SelectableMap> before = currentSelectableMap;
    SetActiveMap(map);
    // The old map is deactivated only if it is another one; otherwise enabling the current map
    // again would switch off what `SetActiveMap` has just activated.
    if (before && before != map) before->Deactivate();
}

void InputManager::HandleMapDisable(Ref<SelectableMap> map)
{
    if (!IfUseController()) return;
    map->Deactivate();
    if (MapIsCurrent(map)) SetActiveMap(nullptr);
}

void InputManager::SetActiveMap(Ref<SelectableMap> map)
{
    // No map given means the first one in the list that is on screen, and if there is none, no map
    // is current.
    if (!map) {
        const auto front = std::ranges::find_if(selectableMaps, IsOnScreen);
        if (front != selectableMaps.end()) map = *front;
    }
    currentSelectableMap = map;
    // A map can be current without being active: while the cursor is out, or, for a gameplay map,
    // outside gameplay. It is activated later by `HandleCursorVisibility` or
    // `HandleMapActivation`.
    if (map && MayActivate(map)) map->Activate();
}

Ref<SelectableMap> InputManager::GetPreviousMap() const
{
    // Skips the front of the list and returns the next map that is on screen and, if it belongs to
    // the level, has gameplay running.
    for (const Ref<SelectableMap>& map : selectableMaps | std::views::drop(1)) {
        if (IsOnScreen(map) && (!map->gameplayMap || GameplayRuns())) return map;
    }
    return nullptr;
}

bool InputManager::MayActivate(Ref<SelectableMap> map) const
{
    // The free cursor and a map's selection exclude each other.
    return !IfCursorActive() && (!map->gameplayMap || GameplayRuns());
}

void InputManager::FollowDeviceInUse()
{
    const bool steered = GetAxisDirection(GetAxisVector()) != AxisDirection::None;
    const bool pressed =
        GetButton() != ActionButtonType::None || Input::Action(showCursor).held || Input::Action(activateMap).held;
    if (steered || pressed) {
        // The push that brings the selection to light does not also move it.
        if (!controllerInUse) previousDirection = GetAxisDirection(GetAxisVector());
        // Remembers where the pointer lay while the controller was in use. The mouse takes over
        // with a click or once it is further from there than the drag threshold, so a slight nudge
        // of the desk does not. If neither device does anything, the last one stays in use.
        restingPointer = Input::PointerPosition();
        SetControllerInUse(true);
    } else if (Input::Pointer().down ||
               glm::distance(Input::PointerPosition(), restingPointer) > EventSystem::DragThreshold()) {
        SetControllerInUse(false);
    }
}

void InputManager::SetControllerInUse(bool value)
{
    // Acts on a change only, and after the field is set, so that the map shows its selection
    // according to the new value.
    if (std::exchange(controllerInUse, value) == value) return;
    if (currentSelectableMap) currentSelectableMap->ShowSelection();
}

void InputManager::HandleCursorVisibility()
{
    if (!controllerCursor) return;
    const ButtonState button = Input::Action(showCursor);
    // The request begins with a press during gameplay and lasts while the button is held, even if
    // gameplay ends meanwhile. A button that was already down when gameplay began does not bring
    // the cursor.
    cursorRequested = button.held && (cursorRequested || (button.down && GameplayRuns()));

    // A menu's map in front keeps a minigame from calling up the cursor, though not a request by
    // the button.
    const bool levelInFront = !currentSelectableMap || currentSelectableMap->gameplayMap;
    const bool wanted = controllerInUse && (cursorRequested || (levelInFront && MinigameNeedsPointer()));
    if (wanted == controllerCursor->IsActive()) return;
    // A requested cursor starts from the current map; one that a minigame calls up is not
    // repositioned here.
    if (wanted && cursorRequested) controllerCursor->SetPosition(currentSelectableMap);
    // Has to precede the code below: `MayActivate` refuses while the cursor is active, so the
    // selection could not return if the cursor were hidden later.
    controllerCursor->SetActive(wanted);
    if (!currentSelectableMap) return;
    if (wanted) currentSelectableMap->Deactivate();
    else if (MayActivate(currentSelectableMap)) currentSelectableMap->Activate();
}

void InputManager::HandleMapActivation()
{
    // Empty references go first, since the loop below uses each map without a check.
    std::erase_if(selectableMaps, [](const Ref<SelectableMap>& map) { return !map; });
    BringPopupMapForward();

    // Read once, so that each map is given the same state of the bumpers.
    const bool leftDown = GetLeftBumperDown(), leftUp = GetLeftBumperUp();
    const bool rightDown = GetRightBumperDown(), rightUp = GetRightBumperUp();
    // A copy, since activating a map reorders the list.
    const std::vector<Ref<SelectableMap>> maps(selectableMaps.rbegin(), selectableMaps.rend());
    for (const Ref<SelectableMap>& map : maps) {
        map->HandleActvationButtons(leftDown, leftUp, rightDown, rightUp);
        // Checked each frame, so a current gameplay map comes on when gameplay starts and goes off
        // when it ends, without being enabled anew. Menu maps are only switched off here.
        if (!MapIsCurrent(map) || !MayActivate(map)) {
            map->Deactivate();
        } else if (map->gameplayMap) {
            map->Object()->SetActive(true);
            map->Activate();
        }
    }
    if (controllerInUse && currentSelectableMap) currentSelectableMap->KeepSelection();
}

/// Maps become current in the order they are enabled, but what appears behind a modal popup has to wait for it.
void InputManager::BringPopupMapForward()
{
    for (const Ref<Popup>& popup : M::UI()->openPopups | std::views::reverse) {
        // Popups that let the level be played, or that are already closing, do not claim the
        // controller.
        if (!popup || !popup->blockGameplayControl || !popup->StaysOpen()) continue;
        // Stops at the first blocking popup that already holds the current map. Without this the
        // popup's map would be enabled again in each frame, and a second map inside the popup
        // could not stay current.
        if (currentSelectableMap && currentSelectableMap->Object()->IsWithin(popup->Object())) return;
        if (const Ref<SelectableMap> map = popup->FindInChildren<SelectableMap>()) return HandleMapEnable(map);
    }
}

ActionButtonEventType InputManager::ReadControllerEvent()
{
    using Event = ActionButtonEventType;
    if (!IfUseController()) {
        // Goes through a copy, as the list may change while maps are switched.
        for (const Ref<SelectableMap>& map : std::vector(selectableMaps)) {
            if (map) map->Deactivate();
        }
        return Event::None;
    }
    // The stick comes before the buttons, so a press in the same frame meets the direction already
    // handled.
    ReadStick();

    // `previousEventType` is read but not set here; it must hold the last frame's event by the
    // next call. A press of three frames then gives `ButtonDown`, `ButtonHold`, `ButtonHold`, and
    // after it `ButtonUp`. Changing to another button without a gap gives `ButtonHold` with the
    // new type, not a second `ButtonDown`.
    const bool wasPressed = previousEventType == Event::ButtonDown || previousEventType == Event::ButtonHold;
    Event event = Event::None;
    if (const ActionButtonType held = GetButton(); held != ActionButtonType::None) {
        previousButtonType = held;
        event = wasPressed ? Event::ButtonHold : Event::ButtonDown;
    } else if (wasPressed && previousButtonType != ActionButtonType::None) {
        event = Event::ButtonUp;
    } else {
        previousButtonType = ActionButtonType::None;
    }

    // `ButtonDown` has to clear it too, because a new press may follow a release directly, with no
    // frame of `None` between.
    if (event == Event::None || event == Event::ButtonDown) pressServed = false;
    // Nor are the hold and release of a press that a control took the map's: letting go of a slider by the button
    // that also closes its popup must not do both.
    if (event != Event::None && !pressServed) {
        // The curtain that keeps the pointer from a screen on its way out does not stop a controller.
        pressServed =
            M::MM()->IsLoadingScene() ||
            (currentSelectableMap && currentSelectableMap->HandleButtonEvent(InMenuLayout(previousButtonType), event));
    }
    // Returned even if the map has taken the press or a scene is loading, since the next frame's
    // event is worked out from it.
    return event;
}

void InputManager::ReadStick()
{
    if (IfCursorActive()) return controllerCursor->Move(GetAxisVector());
    const AxisDirection direction = GetAxisDirection(GetAxisVector());
    // Only a change is passed on, so a stick held to one side gives one call, and its return to
    // the centre another with `None`. Without a current map the direction is not recorded, so one
    // still held when a map appears is handled then.
    if (direction == previousDirection || !currentSelectableMap) return;
    previousDirection = direction;
    currentSelectableMap->HandleDirection(direction);
}

Ref<SceneObject> InputManager::PickControllerTarget() const
{
    if (IfCursorActive()) {
        const Ref<SceneObject> receiver = controllerCursor->GetReceiver();
        // If the cursor has no receiver of its own, the ordinary picking at the pointer's position
        // decides.
        return receiver ? receiver : PickTargetAt(MousePosition());
    }
    if (!IfControllerInputValid() || !currentSelectableMap->IsActive()) return nullptr;
    // A station's buttons go by their places.
    const bool inLevel = currentSelectableMap->gameplayMap;
    return currentSelectableMap->GetInteractionObject(inLevel ? previousButtonType : InMenuLayout(previousButtonType));
}

ActionButtonType InputManager::InMenuLayout(ActionButtonType button) const
{
    using enum qs::ActionButtonType;
    if (!confirmWithLowerButton) return button;
    // Swaps the lower and the right button and leaves the other two: with the setting on, a press
    // of `ButtonDown` reaches a menu as `ButtonRight`, and the reverse.
    return button == ButtonDown ? ButtonRight : button == ButtonRight ? ButtonDown : button;
}

} // namespace qs
