/*
 * Takes the game from its options to an exit status. The constructor applies overrides, reads the
 * script, sets up the window and starts loading the first scene, and Run then repeats wait,
 * script, logic and drawing until something ends it. The script advances before events are pumped,
 * so what it does can count in the same frame. Faults and script failures do not escape as
 * exceptions from here but end up in the status.
 */
#include "app/Application.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace qs {
namespace {

constexpr float headlessStep = 1.0f / 60;
/// A headless run counts the draw calls of one frame in this many, which barely slows it.
constexpr int framesPerSample = 60;
constexpr int minimisedFrameRate = 10;

} // namespace

// Members are built in the order the class declares them, so `world` exists by the time
// `World::Get` is asked for the window.
Application::Application(Options given) : options(std::move(given)), world(options.world), window(World::Get<Window>())
{
    for (const std::string& assignment : options.overrides) world.Override(assignment);
    // The scene name and the script are checked before OpenWindow, so an exception from either
    // leaves no window behind.
    if (!Scenes::Exists(options.scene)) throw std::runtime_error("there is no scene \"" + options.scene + "\"");
    if (!options.script.empty()) script.emplace(options.script);
    OpenWindow();
    opening = Scenes::Load(options.scene);
}

void Application::OpenWindow()
{
    if (options.size) window.Pin(options.size->width, options.size->height);
    window.SetFullScreen(Preferences::GetInt("FULLSCREEN_KEY", 1) == 1);
    // A headless run has its size and full-screen setting applied like any other, but stops short
    // of opening a window.
    if (options.world.headless) return;
    window.Open("Quayside");
    Input::WatchControllers();
    // A new window takes typing, and an input method would swallow the keys that steer the game.
    Input::SetTyping(false);
}

ExitStatus Application::Run()
{
    // Asked before each frame, so a script without steps ends the run before its first frame.
    while (!IsOver()) {
        const float seconds = AwaitFrame();
        if (script) script->Advance();
        RunLogic(seconds);
        Draw();
    }
    if (script && script->HasFailed()) fmt::print(stderr, "{}\n", script->Failure());
    if (options.stats) fmt::print("{}\n", stats.Summary());
    return Outcome();
}

bool Application::IsOver() const
{
    return world.IsQuitRequested() || opening->failed || (script && (script->IsFinished() || script->HasFailed()));
}

float Application::AwaitFrame()
{
    // A fixed step and no sleep: game time then advances alike on fast and slow machines.
    if (options.world.headless) return headlessStep;
    if (!window.IsVisible()) return pacer.AwaitFrame(minimisedFrameRate);
    const int target = window.TargetFrameRate();
    // A target of zero or less means the refresh rate of the display.
    return pacer.AwaitFrame(target > 0 ? target : window.DisplayResolution().refreshRate);
}

void Application::RunLogic(float seconds)
{
    window.PumpEvents();
    // Started after the events are pumped, so the figures cover the world's frame alone.
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame(seconds);
    if (options.stats) stats.AddFrame(std::chrono::steady_clock::now() - start);
}

void Application::Draw()
{
    if (window.IsVisible()) {
        stats.AddDrawCalls(Graphics::DrawFrame());
        window.Present();
    } else if (options.stats && Time::Frame() % framesPerSample == 1) {
        // Counts on frames 1, 61, 121 and so on, so even a run of a few frames gets a figure.
        stats.AddDrawCalls(Graphics::CountDrawCalls());
    }
}

ExitStatus Application::Outcome() const
{
    // Comes first, so a scene that could not be opened is told apart from a fault during play.
    if (opening->failed) return ExitStatus::CannotStart;
    return FaultCount() > 0 || (script && script->HasFailed()) ? ExitStatus::Failed : ExitStatus::Passed;
}

} // namespace qs
