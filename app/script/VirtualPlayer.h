#pragma once

#include "engine/input/Controls.h"
#include "engine/scene/World.h"

#include <string_view>

struct _SDL_Joystick;

namespace qs {

/// The hands of an input script. Everything it does enters the system's event queue, where a real player's input does.
/// Points are pixels from the bottom left.
class VirtualPlayer : public Service {
public:
    VirtualPlayer();
    ~VirtualPlayer() override;

    void MoveMouse(Vec2 point);
    void SetMouseButton(bool pressed);
    void SetFinger(Vec2 point, bool pressed);
    void SetKey(Key key, bool pressed);
    void Type(std::string_view character);

    /// True when it was plugged in already; otherwise the game sees it from the next frame on. Throws
    /// `std::runtime_error` when the system has no virtual controllers.
    bool PlugController();
    void UnplugController();
    void SetPadButton(PadButton button, bool pressed);
    void SetStick(Vec2 tilt);

    void SetFocus(bool focused);
    void CloseWindow();

private:
    glm::ivec2 mouse{0};
    std::uint16_t modifiers = 0;
    _SDL_Joystick* controller = nullptr;
};

} // namespace qs
