/*
 * Collects SDL events and turns them, frame by frame, into the state of keys, pointer, wheel and
 * controllers. Queue stores events as they arrive, and BeginFrame clears the last frame's edges
 * and then applies the queue in order. An Apply that returns false has met an event that would
 * hide something this frame must still show; that event and all behind it wait for the next frame,
 * which preserves their order. Newly connected controllers bypass the queue.
 */
#include "engine/input/Devices.h"

#include "engine/base/Console.h"
#include "engine/base/Lists.h"
#include "engine/render/Screen.h"

namespace qs {

namespace {

bool HasChanged(const ButtonState& button) { return button.down || button.up; }

/// False when the button has already changed the other way in this frame.
bool Change(ButtonState& button, bool pressed)
{
    // Nothing to change, as when a held key repeats, so the event counts as applied.
    if (button.held == pressed) return true;
    if (HasChanged(button)) return false;
    button.Follow(pressed);
    return true;
}

/// A window measures in points from its top left; on a dense display a point is more than one pixel.
Vec2 ScreenPoint(Uint32 windowId, int x, int y)
{
    const Vec2 screen = Screen::Size();
    Vec2 point(x, y);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // In a window of 400 by 300 points on a screen of 800 by 600 pixels, (100, 50) becomes
        // (200, 100), and (200, 500) once y points up. The lower bound of 1 avoids dividing by a
        // size of 0.
        point *= screen / glm::max(Vec2(width, height), Vec2(1));
    }
    return {point.x, screen.y - point.y};
}

/// The system mirrors touches as mouse events and the other way round; each must count only once.
bool IsEcho(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
    }
}

} // namespace

Devices::~Devices()
{
    // The controllers' handles must go while the subsystem they belong to is still running.
    controllers.clear();
    if (watchingControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::WatchControllers()
{
    // One successful start is matched by one quit in the destructor. After a failure, another call
    // tries again.
    if (watchingControllers) return;
    // Face buttons go by their places, not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    watchingControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!watchingControllers) Console::Warning("controllers are not available: {}", SDL_GetError());
}

void Devices::Queue(const SDL_Event& event)
{
    // A device's index only holds until the next one comes or goes, so this cannot wait in the queue.
    if (event.type == SDL_CONTROLLERDEVICEADDED) Plug(event.cdevice.which);
    else if (!IsEcho(event)) queue.push_back(event);
}

void Devices::BeginFrame()
{
    // Following its own held state leaves a button held or not, but clears `down` and `up`.
    const auto forgetEdges = [](auto& buttons) {
        for (ButtonState& button : buttons) button.Follow(button.held);
    };
    forgetEdges(keys);
    forgetEdges(mouseButtons);
    forgetEdges(padButtons);
    wheel = Vec2(0);
    keystrokes.clear();
    // A lifted finger leaves the pointer present for the frame of its release, so that the release
    // still has a place; it disappears one frame later.
    if (pointerIsTouch && !pointingFinger) pointerPresent = false;

    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

float Devices::Value(PadAxis axis) const
{
    // The controller pushed furthest decides, in either direction: -0.8 on one and 0.3 on another
    // give -0.8. Without controllers the value is 0.
    float furthest = 0;
    for (const auto& [id, controller] : controllers) {
        const float value = controller.axes[static_cast<int>(axis)];
        if (std::abs(value) > std::abs(furthest)) furthest = value;
    }
    return furthest;
}

bool Devices::Apply(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Apply(event.key);
    case SDL_MOUSEMOTION: return MovePointer(ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y), false);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return Apply(event.button);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return Apply(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return Apply(event.cbutton);
    case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
    // Axis motion, text and the wheel never hold up the queue: a newer axis value replaces the
    // older, while text and wheel movement add up within the frame.
    case SDL_CONTROLLERAXISMOTION: Apply(event.caxis); break;
    case SDL_TEXTINPUT: keystrokes.push_back({event.text.text}); break;
    case SDL_MOUSEWHEEL: wheel += Vec2(event.wheel.preciseX, event.wheel.preciseY); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && !pointerIsTouch) pointerPresent = false;
        break;
    default: break;
    }
    return true;
}

bool Devices::Apply(const SDL_KeyboardEvent& event)
{
    const Key key = KeyOfScancode(event.keysym.scancode);
    if (key == Key::None) return true;
    const bool pressed = event.type == SDL_KEYDOWN;
    // Repeats of a held key pass this test without a new `down` edge and still add a keystroke
    // below.
    if (!Change(keys[static_cast<int>(key)], pressed)) return false;
    if (!pressed) return true;

    // Decided at the first press and kept through repeats, so a key held while typing starts or
    // stops does not change sides.
    if (!event.repeat) typedWith[static_cast<int>(key)] = typing && key != Key::Escape && key != Key::Back;
    const Uint16 modifiers = event.keysym.mod;
    // Some systems report the key that types accented letters as Control with Alt.
    const bool control = (modifiers & (KMOD_CTRL | KMOD_GUI)) && !(modifiers & KMOD_ALT);
    keystrokes.push_back({{}, key, (modifiers & KMOD_SHIFT) != 0, control});
    return true;
}

bool Devices::Apply(const SDL_MouseButtonEvent& event)
{
    constexpr Uint8 systemButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const auto found = std::ranges::find(systemButtons, event.button);
    if (found == std::end(systemButtons)) return true;
    // The click is meant for what the wheel has brought under the pointer.
    if (wheel != Vec2(0)) return false;
    // The pointer moves first, so the button changes only once the pointer is where the click
    // happened. A refused event is tried again whole.
    return MovePointer(ScreenPoint(event.windowID, event.x, event.y), false) &&
           Change(mouseButtons[found - systemButtons], event.type == SDL_MOUSEBUTTONDOWN);
}

bool Devices::Apply(const SDL_TouchFingerEvent& event)
{
    const bool lands = event.type == SDL_FINGERDOWN, lifts = event.type == SDL_FINGERUP;
    // Only a finger that lands while no other is down becomes the pointer. If a second finger
    // stays down after the first lifts, it does not take over, and neither does a third; all must
    // lift first.
    if (lands ? fingers.empty() : pointingFinger == event.fingerId) {
        // SDL gives touch positions as fractions of the window with y down, hence the flip.
        const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
        // This comes before the list of fingers is touched, so an event that has to wait can be
        // applied again without listing its finger twice.
        if (!MovePointer(position, true) || !Change(mouseButtons[0], !lifts)) return false;
        pointingFinger = lifts ? std::nullopt : std::optional(event.fingerId);
    }
    if (lands) fingers.push_back(event.fingerId);
    if (lifts) RemoveFirst(fingers, event.fingerId);
    return true;
}

bool Devices::MovePointer(Vec2 position, bool touch)
{
    // A press or a release is seen where it happened.
    if (position != pointer && HasChanged(mouseButtons[0])) return false;
    pointer = position;
    pointerIsTouch = touch;
    pointerPresent = true;
    return true;
}

bool Devices::Apply(const SDL_ControllerButtonEvent& event)
{
    const auto controller = controllers.find(event.which);
    if (controller == controllers.end() || event.button >= padButtonCount) return true;
    // The button is shared by all controllers, so a change on one makes a later event for the same
    // button on another wait as well.
    if (HasChanged(padButtons[event.button])) return false;
    controller->second.buttons[event.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
    CombinePadButton(event.button);
    return true;
}

void Devices::Apply(const SDL_ControllerAxisEvent& event)
{
    const auto controller = controllers.find(event.which);
    if (controller == controllers.end() || event.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const bool growsDownwards = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The lowest raw value is -32768 and the highest 32767, so full deflection one way would come
    // out slightly below -1.
    const float value = std::max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f);
    controller->second.axes[event.axis] = growsDownwards ? -value : value;
}

void Devices::Plug(int deviceIndex)
{
    if (SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex)) {
        // Keyed by instance id, which later events carry; the device index passed in does not stay
        // valid.
        controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle))].handle.reset(handle);
    }
}

bool Devices::Unplug(SDL_JoystickID id)
{
    // Removing a controller may release buttons it held. Were one of them already changed in this
    // frame, Change would refuse the release and the button would stay held.
    if (std::ranges::any_of(padButtons, HasChanged)) return false;
    controllers.erase(id);
    for (int button = 0; button < padButtonCount; ++button) CombinePadButton(button);
    return true;
}

void Devices::CombinePadButton(int button)
{
    const auto holdsIt = [button](const auto& entry) { return entry.second.buttons[button]; };
    // With two controllers holding a button, letting go on one leaves it held. The result of
    // Change can be ignored because both callers have first ruled out an earlier change in this
    // frame.
    Change(padButtons[button], std::ranges::any_of(controllers, holdsIt));
}

} // namespace qs
