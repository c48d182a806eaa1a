/*
 * Turns the window's events into one steady answer per frame. Events only join a queue as they
 * arrive; in the input phase the devices take them in, and the bindings then work out actions and
 * axes from the devices. The free functions find the service through the world and read what that
 * step left behind.
 */
#include "engine/input/Input.h"

#include "engine/assets/Content.h"
#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/platform/Window.h"

namespace qs::Input {

namespace {

struct InputService : Service, Referent {
    InputService()
    {
        World::Get<Window>().eventArrived.Add(this, [this](const SDL_Event& event) { devices.Queue(event); });
        // Without the file nothing is read, and the bindings stay as they were constructed.
        Guarded(nullptr, [this] {
            if (const std::optional<Data> file = Content::ReadData("input.yaml")) bindings.Read(*file);
        });
    }

    void Run(Phase phase) override
    {
        if (phase != Phase::Input) return;
        // The devices go first because the bindings follow their state; the other way round,
        // actions would lag a frame behind the keys.
        devices.BeginFrame();
        bindings.Follow(devices);
    }

    Devices devices;
    Bindings bindings;
};

Devices& TheDevices() { return World::Get<InputService>().devices; }

} // namespace

ButtonState Action(std::string_view name) { return World::Get<InputService>().bindings.Action(name); }
float Axis(std::string_view name) { return World::Get<InputService>().bindings.Axis(name); }

ButtonState Pointer(MouseButton button) { return TheDevices().State(button); }
Vec2 PointerPosition() { return TheDevices().pointer; }
bool IsPointerPresent() { return TheDevices().pointerPresent; }
bool IsPointerTouch() { return TheDevices().pointerIsTouch; }
Vec2 Wheel() { return TheDevices().wheel; }
int TouchCount() { return TheDevices().TouchCount(); }

ButtonState Keyboard(Key key) { return TheDevices().State(key); }
ButtonState Pad(PadButton button) { return TheDevices().State(button); }
float Pad(PadAxis axis) { return TheDevices().Value(axis); }
int ControllerCount() { return TheDevices().ControllerCount(); }

void SetTyping(bool typing)
{
    TheDevices().typing = typing;
    // The flag above is set either way, so IsTyping answers even where SDL's video part, which
    // text input needs, is not running.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (typing) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool IsTyping() { return TheDevices().typing; }
const std::vector<Keystroke>& Keystrokes() { return TheDevices().keystrokes; }

void WatchControllers() { TheDevices().WatchControllers(); }

} // namespace qs::Input
