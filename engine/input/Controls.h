#pragma once

// The physical controls, under the names that `input.yaml` and input scripts use.
namespace qs {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, KeypadEnter, Escape, Space, Tab, Backspace, Delete, BackQuote,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    /// A phone's back button.
    Back,
};

/// Keys are known by their places on the keyboard, whatever its layout.
int ScancodeOf(Key key);
Key KeyOfScancode(int scancode);

/// The four face buttons are named for their places.
enum class PadButton {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right,
};
// clang-format on

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

enum class MouseButton { Left, Right, Middle };

/// A button in this frame. `down` and `up` are edges, and are never set together: a press and a release that arrive
/// within one frame are spread over two. `held` is set from the frame of `down` to the one before `up`.
struct ButtonState {
    bool down = false;
    bool held = false;
    bool up = false;

    /// Moves on by one frame.
    void Follow(bool pressed) { *this = {pressed && !held, pressed, !pressed && held}; }
};

} // namespace qs
