#pragma once

#include "engine/base/Math.h"
#include "engine/input/Controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// One step of typing: a piece of text, or else a key, which repeats while it is held.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

/// What the player does with mouse, touch screen, keyboard and controllers, latched at the start of each frame.
namespace Input {

/// A button action of `content/input.yaml`. An unknown name is reported once and is never pressed.
ButtonState Action(std::string_view name);
/// An axis of `content/input.yaml`, from -1 to 1.
float Axis(std::string_view name);

/// The first finger on a touch screen counts as the left button.
ButtonState Pointer(MouseButton button = MouseButton::Left);
/// In pixels from the bottom left of the screen. A lifted finger leaves it where it was.
Vec2 PointerPosition();
/// False before the pointer's first move, while the mouse is outside the window, and after a finger has lifted.
bool IsPointerPresent();
bool IsPointerTouch();
/// Notches turned in this frame; up and right are positive.
Vec2 Wheel();
int TouchCount();

ButtonState Keyboard(Key key);
/// On any controller.
ButtonState Pad(PadButton button);
/// Of the controller on which it is pushed furthest.
float Pad(PadAxis axis);
int ControllerCount();

/// While typing is on, a phone shows its keyboard, and no key but Escape works an action or an axis.
void SetTyping(bool typing);
bool IsTyping();
/// This frame's, in order.
const std::vector<Keystroke>& Keystrokes();

/// Starts looking for controllers, now and whenever one is plugged in.
void WatchControllers();

} // namespace Input

} // namespace qs
