/*
 * Reads a script and its includes into one flat list of labelled steps, then plays them between
 * frames. All parsing happens in the constructor, so a malformed line stops the run before any
 * step is played. `current` and `beat` mark the place in the list, and a failure during play is
 * kept as text, which stops further play, rather than thrown.
 */
#include "app/script/InputScript.h"

#include "app/script/LogFollower.h"
#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace qs {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view includeVerb = "include ";

std::string ReadScript(const fs::path& file)
{
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the script " + file.string());
    return *text;
}

/// A comment starts with a "#" that begins a word outside double quotes.
std::string WithoutComment(const std::string& line)
{
    // In `type "a # b" # note` the first "#" is quoted and stays, and the cut comes at the second.
    // In `click a#b` nothing is cut, as the "#" is inside a word.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        const bool beginsWord = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        if (line[i] == '#' && beginsWord && !quoted) return line.substr(0, i);
    }
    return line;
}

} // namespace

InputScript::InputScript(const fs::path& file) : InputScript(ReadScript(file), file.string()) {}

InputScript::InputScript(const std::string& text, const std::string& name)
{
    Read(text, name, {});
    // What earlier runs left in the log ends here.
    World::Get<LogFollower>();
}

void InputScript::Read(const std::string& text, const fs::path& file, std::vector<fs::path> includers)
{
    // Makes different spellings of one path equal, so a loop is found even when it runs through
    // "..".
    const fs::path identity = fs::weakly_canonical(file);
    if (Contains(includers, identity)) throw std::runtime_error(file.string() + " includes itself");
    // The list is passed by value, so it holds only the chain that leads to this file. Including a
    // file twice in a row is fine; only a loop is refused.
    includers.push_back(identity);

    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        const std::string step = Trim(WithoutComment(line));
        if (step.empty()) continue;
        const std::string label = fmt::format("{}:{}: {}", file.string(), number, step);
        try {
            if (step.starts_with(includeVerb)) {
                // Relative to the file that holds the line, not to the working directory.
                const fs::path included = file.parent_path() / Trim(step.substr(includeVerb.size()));
                Read(ReadScript(included), included, includers);
            } else {
                steps.push_back({label, ParseStep(step)});
            }
        } catch (const std::runtime_error& error) {
            // An error in an included file gains the label of each include line on its way out, so
            // the message shows the whole chain.
            throw std::runtime_error(label + ": " + error.what());
        }
    }
}

void InputScript::Advance()
{
    // The first frame brings in the opening scene.
    if (Time::Frame() == 0) return;
    try {
        // Plays on until a beat asks for a frame to pass, so several steps can fall between two
        // frames.
        while (!IsFinished() && !HasFailed() && PlayBeat()) {
        }
    } catch (const std::exception& error) {
        // A beat that throws leaves `current` where it was, so this names the right step.
        failure = steps[current].label + ": " + error.what();
    }
}

bool InputScript::PlayBeat()
{
    Beats& beats = steps[current].beats;
    // A step is only over once the frame after its last beat has run.
    if (beat == beats.size()) {
        ++current;
        beat = 0;
        return true;
    }
    // Repeat calls the same beat again after a frame, AfterFrame goes on to the next one after a
    // frame, and Now goes on at once.
    const Next next = beats[beat]();
    if (next != Next::Repeat) ++beat;
    return next == Next::Now;
}

} // namespace qs
