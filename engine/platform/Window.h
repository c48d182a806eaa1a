#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Signal.h"
#include "engine/scene/World.h"

#include <optional>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace qs {

/// The program's window and the source of its events. In a headless world nothing is shown, but it still has a size
/// and passes on the events that scripts and tests push. The game knows it as `Screen`.
class Window : public Service {
public:
    Window();
    ~Window() override;

    /// Shows it. Throws `std::runtime_error` when there is no display.
    void Open(const std::string& title);
    /// Gives it a size that the game's full-screen setting does not change.
    void Pin(int newWidth, int newHeight);
    /// As when the player drags its corner.
    void Resize(int newWidth, int newHeight);

    /// Takes the waiting events. It deals with size, focus and quitting itself, and raises `eventArrived` for each.
    void PumpEvents();
    Signal<const SDL_Event&> eventArrived;

    int Width() const { return width; }
    int Height() const { return height; }
    Screen::Resolution DisplayResolution() const;
    void MoveToDisplay(int index);
    bool IsFullScreen() const { return fullScreen; }
    void SetFullScreen(bool value);
    void SetResolution(int newWidth, int newHeight, bool newFullScreen);
    /// Open and not minimised.
    bool IsVisible() const;
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }
    void SetPointerVisible(bool visible);

    /// Without a display, one that draws off screen is made on first use. Throws `std::runtime_error` when that fails.
    SDL_Renderer& Device();
    void Present();

private:
    void Create(const std::string& title, std::uint32_t windowFlags, std::uint32_t deviceFlags);
    void StartVideo();
    void SetMinimised(bool value);
    void HandleWindowEvent(const SDL_Event& event);
    void FollowWindowSize();
    bool IsShown() const { return window && !headless; }

    bool headless;
    int width, height;
    /// The size to return to from full screen.
    std::optional<Screen::Resolution> windowed;
    bool fullScreen = false;
    bool pinned = false;
    bool minimised = false;
    bool hasVideo = false;
    int targetFrameRate = 60;
    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
};

} // namespace qs
