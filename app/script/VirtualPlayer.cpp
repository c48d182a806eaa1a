/*
 * Turns scripted actions into SDL input. Mouse, touch, key, text, focus and quit actions become
 * zero-filled events pushed onto SDL's queue, while the controller is a virtual SDL joystick whose
 * buttons and axes are set directly. The last mouse point and the held modifiers are kept between
 * calls, because later clicks and key events carry them. PlugController has to succeed before
 * SetPadButton or SetStick is used.
 */
#include "app/script/VirtualPlayer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <utility>

namespace qs {

namespace {

constexpr SDL_TouchID touchScreen = 1;

void Push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event Event(Uint32 type)
{
    // SDL_Event is a union, so it is cleared as a whole: fields that a caller does not set then
    // read as zero.
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return event;
}

Uint16 ModifierOf(Key key)
{
    if (key == Key::LeftShift || key == Key::RightShift) return KMOD_SHIFT;
    if (key == Key::LeftControl || key == Key::RightControl) return KMOD_CTRL;
    return key == Key::LeftAlt || key == Key::RightAlt ? KMOD_ALT : KMOD_NONE;
}

} // namespace

VirtualPlayer::VirtualPlayer()
{
    // The input service has to listen before the first event, and to outlive the virtual controller.
    Input::PointerPosition();
}

VirtualPlayer::~VirtualPlayer()
{
    if (controller) SDL_JoystickClose(controller);
}

void VirtualPlayer::MoveMouse(Vec2 point)
{
    // SDL counts y from the top: on a screen 720 high, y 100 becomes 620. The result is kept for
    // the clicks that follow.
    mouse = glm::round(Vec2(point.x, Screen::Size().y - point.y));
    SDL_Event event = Event(SDL_MOUSEMOTION);
    event.motion.x = mouse.x;
    event.motion.y = mouse.y;
    Push(event);
}

void VirtualPlayer::SetMouseButton(bool pressed)
{
    SDL_Event event = Event(pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = mouse.x;
    event.button.y = mouse.y;
    Push(event);
}

void VirtualPlayer::SetFinger(Vec2 point, bool pressed)
{
    SDL_Event event = Event(pressed ? SDL_FINGERDOWN : SDL_FINGERUP);
    event.tfinger.touchId = touchScreen;
    // SDL wants touches as fractions from the top left: at 1280x720, (320, 180) becomes (0.25,
    // 0.75).
    event.tfinger.x = point.x / Screen::Size().x;
    event.tfinger.y = 1 - point.y / Screen::Size().y;
    Push(event);
}

void VirtualPlayer::SetKey(Key key, bool pressed)
{
    // Updated before the event is built, so that pressing Shift already carries KMOD_SHIFT and
    // releasing it no longer does.
    modifiers = pressed ? modifiers | ModifierOf(key) : modifiers & ~ModifierOf(key);
    SDL_Event event = Event(pressed ? SDL_KEYDOWN : SDL_KEYUP);
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeOf(key));
    event.key.keysym.mod = modifiers;
    Push(event);
}

void VirtualPlayer::Type(std::string_view character)
{
    SDL_Event event = Event(SDL_TEXTINPUT);
    // `copy` adds no terminator. The zeroed last byte, which is left alone, ends the text; longer
    // text is cut.
    character.copy(event.text.text, sizeof event.text.text - 1);
    Push(event);
}

bool VirtualPlayer::PlugController()
{
    if (controller) return true;
    // Otherwise controllers count only while a window has the keyboard, which a scripted run's need not.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Input::WatchControllers();
    // SetPadButton uses PadButton values as SDL's button indices, so Right has to remain the
    // highest.
    const int buttons = static_cast<int>(PadButton::Right) + 1, stickAxes = 4;
    controller = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, stickAxes, buttons, 0));
    if (!controller) throw std::runtime_error(std::string("cannot plug in a virtual controller: ") + SDL_GetError());
    return false;
}

void VirtualPlayer::UnplugController()
{
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(controller);
    // Detaching takes a device index, which shifts as devices come and go, so it is looked up by
    // the lasting instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
    // Clearing the handle keeps the destructor from closing it again and lets PlugController plug
    // in a new one.
    SDL_JoystickClose(std::exchange(controller, nullptr));
}

void VirtualPlayer::SetPadButton(PadButton button, bool pressed)
{
    SDL_JoystickSetVirtualButton(controller, static_cast<int>(button), pressed ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPlayer::SetStick(Vec2 tilt)
{
    // Clamped first, so that the result fits a Sint16. SDL's y axis points down, hence the minus
    // below: a tilt of (0, 1) is sent as y -32767.
    const Vec2 raw = glm::clamp(tilt, -1.0f, 1.0f) * float{SDL_JOYSTICK_AXIS_MAX};
    SDL_JoystickSetVirtualAxis(controller, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(raw.x));
    SDL_JoystickSetVirtualAxis(controller, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-raw.y));
}

void VirtualPlayer::SetFocus(bool focused)
{
    SDL_Event event = Event(SDL_WINDOWEVENT);
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

void VirtualPlayer::CloseWindow() { Push(Event(SDL_QUIT)); }

} // namespace qs
