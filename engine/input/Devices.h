#pragma once

#include "engine/input/Input.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace qs {

/// The state of every input device, made from the system's events. Private to this folder: see `Input`.
///
/// A button changes at most once a frame. The event that would change it again waits for the next frame, and so does
/// everything behind it, which keeps the order of what the player did.
class Devices {
public:
    ~Devices();

    void WatchControllers();
    void Queue(const SDL_Event& event);
    void BeginFrame();

    ButtonState State(Key key) const { return keys[static_cast<int>(key)]; }
    ButtonState State(MouseButton button) const { return mouseButtons[static_cast<int>(button)]; }
    ButtonState State(PadButton button) const { return padButtons[static_cast<int>(button)]; }
    float Value(PadAxis axis) const;
    /// Held, and not because the player is typing with it.
    bool IsHeldForActions(Key key) const { return State(key).held && !typedWith[static_cast<int>(key)]; }
    int TouchCount() const { return static_cast<int>(fingers.size()); }
    int ControllerCount() const { return static_cast<int>(controllers.size()); }

    Vec2 pointer{0};
    bool pointerPresent = false;
    bool pointerIsTouch = false;
    Vec2 wheel{0};
    bool typing = false;
    std::vector<Keystroke> keystrokes;

private:
    static constexpr int keyCount = static_cast<int>(Key::Back) + 1;
    static constexpr int padButtonCount = static_cast<int>(PadButton::Right) + 1;

    struct Controller {
        std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> handle{nullptr, SDL_GameControllerClose};
        std::array<bool, padButtonCount> buttons{};
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    };

    // Each gives false when its event has to wait for the next frame.
    bool Apply(const SDL_Event& event);
    bool Apply(const SDL_KeyboardEvent& event);
    bool Apply(const SDL_MouseButtonEvent& event);
    bool Apply(const SDL_TouchFingerEvent& event);
    bool Apply(const SDL_ControllerButtonEvent& event);
    bool MovePointer(Vec2 position, bool touch);
    bool Unplug(SDL_JoystickID id);

    void Apply(const SDL_ControllerAxisEvent& event);
    void Plug(int deviceIndex);
    void CombinePadButton(int button);

    std::deque<SDL_Event> queue;
    std::array<ButtonState, keyCount> keys{};
    std::array<bool, keyCount> typedWith{};
    std::array<ButtonState, 3> mouseButtons{};
    std::array<ButtonState, padButtonCount> padButtons{};
    std::vector<SDL_FingerID> fingers;
    /// The finger that landed first, for as long as it stays down.
    std::optional<SDL_FingerID> pointingFinger;
    std::map<SDL_JoystickID, Controller> controllers;
    bool watchingControllers = false;
};

} // namespace qs
