/*
 * Runs the program as a child process and reads back what it left in the scratch folder. Launch
 * writes the script, waits for the process to end and returns its status with both outputs;
 * Written and Shot then fetch other files by their path within that folder.
 */
#pragma once

#include "engine/assets/Content.h"
#include "engine/render/Bitmap.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <sys/wait.h>

namespace qs {

/// Runs the real program in the scratch folder.
class LaunchTest : public EngineTest {
protected:
    struct Outcome {
        int status;
        std::string out, errors;
    };

    // The shell reads `options` as they stand, so values with blanks or brackets need quotes of
    // their own. The wrapper gets the program's whole command line as its arguments.
    Outcome Launch(const std::string& options, const std::string& script, const std::string& wrapper = "")
    {
        WriteContent("run.script", script);
        const std::string command =
            fmt::format("cd '{0}' && {1} '{2}/quayside' --content '{2}/content' --content '{2}/test-content' "
                        "--content content --user-dir user --script content/run.script {3} >out 2>errors",
                        ScratchFolder().string(), wrapper, BuildFolder().string(), options);
        const int result = std::system(command.c_str());
        // std::system returns a wait status, from which the exit code must be extracted; -1 stands
        // for a command that did not exit normally.
        return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, Written("out"), Written("errors")};
    }

    /// A wrapper that gives the program a display of its own.
    static inline const std::string virtualDisplay = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER xvfb-run -a";

    // A file that cannot be read gives empty text.
    std::string Written(const std::string& file) const { return ReadFile(ScratchFolder() / file).value_or(""); }
    Bitmap Shot(const std::string& file) const { return Bitmap::Decode(Written(file)).value(); }
};

} // namespace qs
