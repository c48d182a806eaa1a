#pragma once

#include "app/FramePacer.h"
#include "app/Options.h"
#include "app/RunStats.h"
#include "app/script/InputScript.h"

namespace qs {

class Window;

enum class ExitStatus { Passed, Failed, CannotStart };

/// The running program: a world, its window, and the loop of events, logic and drawing.
class Application {
public:
    /// Throws `std::exception` with a one-line message when the options cannot be met.
    explicit Application(Options options);

    /// Until the game quits, the window is closed or the script ends.
    ExitStatus Run();

private:
    void OpenWindow();
    bool IsOver() const;
    float AwaitFrame();
    void RunLogic(float seconds);
    void Draw();
    ExitStatus Outcome() const;

    Options options;
    World world;
    Window& window;
    std::shared_ptr<Operation> opening;
    std::optional<InputScript> script;
    FramePacer pacer;
    RunStats stats;
};

} // namespace qs
