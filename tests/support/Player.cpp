/*
 * Gives the script one turn before each frame, stopping at its first failure.
 */
#include "tests/support/Player.h"

#include "app/script/InputScript.h"
#include "engine/platform/Window.h"

namespace qs {

testing::AssertionResult Play(const std::string& steps)
{
    InputScript script(steps, "script");
    for (script.Advance(); !script.IsFinished(); script.Advance()) {
        if (script.HasFailed()) return testing::AssertionFailure() << script.Failure();
        World::Get<Window>().PumpEvents();
        // A fixed step, whatever the real time: 60 frames advance the world one second.
        World::Current().RunFrame(1.0f / 60);
    }
    return testing::AssertionSuccess();
}

} // namespace qs
