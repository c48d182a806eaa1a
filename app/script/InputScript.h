#pragma once

#include "app/script/Steps.h"

#include <filesystem>

namespace qs {

/// Plays an input script (docs/scripts.md) in the current world, a little before each frame.
class InputScript {
public:
    /// Both throw `std::runtime_error`, naming file and line, when the script is unreadable or malformed.
    explicit InputScript(const std::filesystem::path& file);
    /// What the text includes is looked for beside `name`.
    InputScript(const std::string& text, const std::string& name);

    /// Call before each frame's events are taken.
    void Advance();

    bool IsFinished() const { return current == steps.size(); }
    bool HasFailed() const { return !failure.empty(); }
    /// The step that failed, with its line and the reason.
    const std::string& Failure() const { return failure; }

private:
    struct Step {
        /// "file:line: text".
        std::string label;
        Beats beats;
    };

    /// `includers` are the files that are being read, the outermost first.
    void Read(const std::string& text, const std::filesystem::path& file, std::vector<std::filesystem::path> includers);
    /// False when a frame has to pass first.
    bool PlayBeat();

    std::vector<Step> steps;
    std::size_t current = 0, beat = 0;
    std::string failure;
};

} // namespace qs
