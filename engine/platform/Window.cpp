#include "engine/platform/Window.h"

#include <SDL.h>

namespace qs {
namespace {

constexpr Screen::Resolution headlessDisplay{1280, 720, 60};
constexpr int shortestSide = 200, longestSide = 8192;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

} // namespace

Window::Window()
    : headless(World::Current().GetSettings().headless), width(headlessDisplay.width), height(headlessDisplay.height)
{
    SDL_InitSubSystem(SDL_INIT_EVENTS);
}

Window::~Window()
{
    if (device) SDL_DestroyRenderer(device);
    if (window) SDL_DestroyWindow(window);
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Window::Open(const std::string& title)
{
    // The click that brings the window to the front also counts in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo();
    // SDL falls back on drivers that show nothing, which would leave a game running unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display");
    }

    const Screen::Resolution display = DisplayResolution();
    if (!pinned) {
        windowed = {display.width * 4 / 5, display.height * 4 / 5};
        width = fullScreen ? display.width : windowed->width;
        height = fullScreen ? display.height : windowed->height;
    }
    Create(title, SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0), SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(window, shortestSide, shortestSide);
    FollowWindowSize();
}

void Window::StartVideo()
{
    if (!hasVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    hasVideo = true;
}

void Window::Create(const std::string& title, std::uint32_t windowFlags, std::uint32_t deviceFlags)
{
    // Asking for OpenGL at once spares SDL from making the window a second time.
    const int middle = SDL_WINDOWPOS_CENTERED;
    if (!window)
        window = SDL_CreateWindow(title.c_str(), middle, middle, width, height, windowFlags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot open a window");
    device = SDL_CreateRenderer(window, -1, deviceFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!device) Fail("there is no graphics driver");
}

SDL_Renderer& Window::Device()
{
    if (!device) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
        Create("", SDL_WINDOW_HIDDEN, 0);
    }
    return *device;
}

void Window::Present() { SDL_RenderPresent(device); }

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) World::Current().RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            // The hidden window behind screenshots must not change how a headless run goes.
            if (headless && window && event.window.windowID == SDL_GetWindowID(window)) continue;
            HandleWindowEvent(event);
        }
        eventArrived.Raise(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return World::Current().SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return World::Current().SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
    default: return;
    }
}

void Window::SetMinimised(bool value)
{
    if (std::exchange(minimised, value) != value) World::Current().SetPaused(value);
}

void Window::FollowWindowSize()
{
    if (!IsShown()) return;
    SDL_GetWindowSize(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

bool Window::IsVisible() const { return IsShown() && !minimised; }

Screen::Resolution Window::DisplayResolution() const
{
    SDL_DisplayMode mode;
    if (headless || SDL_GetDesktopDisplayMode(window ? SDL_GetWindowDisplayIndex(window) : 0, &mode) != 0) {
        return headlessDisplay;
    }
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : headlessDisplay.refreshRate};
}

void Window::MoveToDisplay(int index)
{
    if (!IsShown()) return;
    // A full-screen window cannot be moved.
    const bool wasFullScreen = fullScreen;
    SetFullScreen(false);
    const auto middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(index));
    SDL_SetWindowPosition(window, middle, middle);
    SetFullScreen(wasFullScreen);
}

void Window::Pin(int newWidth, int newHeight)
{
    Resize(newWidth, newHeight);
    pinned = true;
}

void Window::Resize(int newWidth, int newHeight)
{
    SetFullScreen(false);
    width = std::clamp(newWidth, 1, longestSide);
    height = std::clamp(newHeight, 1, longestSide);
    if (IsShown()) SDL_SetWindowSize(window, width, height);
    FollowWindowSize();
}

void Window::SetFullScreen(bool value)
{
    if (pinned || std::exchange(fullScreen, value) == value) return;
    if (IsShown()) SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (value) {
        windowed = {width, height};
        width = DisplayResolution().width;
        height = DisplayResolution().height;
        FollowWindowSize();
    } else if (windowed) {
        Resize(windowed->width, windowed->height);
    }
}

void Window::SetResolution(int newWidth, int newHeight, bool newFullScreen)
{
    if (newFullScreen) return SetFullScreen(true);
    // A pinned window still lets the game trim one side, which it does to keep to the shapes it supports.
    if (!pinned || newWidth == width || newHeight == height) Resize(newWidth, newHeight);
}

void Window::SetPointerVisible(bool visible)
{
    if (IsShown()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace qs

#ifdef __SANITIZE_ADDRESS__
/// Keeps libraries loaded for the leak checker: once a graphics driver is unloaded, all its caches look like leaks.
extern "C" int dlclose(void*) { return 0; }

/// SDL leaves the message bus library running at exit, in case something else in the program uses it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
