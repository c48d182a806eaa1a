/*
 * Turns one line of a script into beats, small actions that are played between frames. ParseStep
 * picks a parser by the verb, and the parser checks the argument at once, so mistakes in the
 * wording show on reading. Finding objects, reading the clock and moving the player wait until a
 * beat is played, as the scene may be quite different by then. Input goes through one
 * VirtualPlayer, and searches of the log share one LogFollower, so each goes on from the last
 * match.
 */
#include "app/script/Steps.h"

#include "app/script/LogFollower.h"
#include "app/script/OnScreen.h"
#include "app/script/VirtualPlayer.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <map>

namespace qs {

namespace {

// The seconds that `until` waits when the step sets no limit.
constexpr float defaultPatience = 120;
constexpr float repeatPause = 1;

VirtualPlayer& Player() { return World::Get<VirtualPlayer>(); }

[[noreturn]] void Expected(std::string_view what) { throw std::runtime_error(fmt::format("expected {}", what)); }

// An exception from the action passes straight through, and InputScript turns it into the failure
// of the step.
Beat Then(Next next, std::function<void()> action)
{
    return [next, action = std::move(action)] {
        action();
        return next;
    };
}

// A frame runs before the next beat, so a press and its release never fall into the same frame.
Beat Act(std::function<void()> action) { return Then(Next::AfterFrame, std::move(action)); }

/// Double quotes keep blanks at the ends of a text, and a "#" within it.
std::string ReadText(const std::string& argument, std::string_view what)
{
    // The length is checked so that a lone quote is not taken for both ends. A pair of quotes with
    // nothing between them still counts as no text.
    const bool quoted = argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
    const std::string text = quoted ? argument.substr(1, argument.size() - 2) : argument;
    if (text.empty()) Expected(what);
    return text;
}

float ReadSeconds(const std::string& argument)
{
    const std::optional<float> seconds = ParseFloat(argument);
    // Written as a negated comparison so that NaN is refused too, which `*seconds < 0` would let
    // through.
    if (!seconds || !(*seconds >= 0)) Expected("a number of seconds");
    return *seconds;
}

std::optional<Vec2> ReadPair(const std::vector<std::string>& words)
{
    if (words.size() != 2) return std::nullopt;
    const std::optional<float> x = ParseFloat(words[0]), y = ParseFloat(words[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// Gives the place of a target at the time it is called.
std::function<Vec2()> ReadTarget(const std::string& argument)
{
    // Two numbers are pixels from the top left, as in a dump: "100 20" on a screen 720 high
    // becomes (100, 700). The height is read when the beat is played, so an earlier `resize` is
    // taken into account.
    if (const std::optional<Vec2> point = ReadPair(SplitWords(argument))) {
        return [point = *point] { return Vec2(point.x, Screen::Size().y - point.y); };
    }
    // Only the name is read now. The object is looked for when the beat is played, so earlier
    // steps may still bring it about.
    return [name = ReadText(argument, "a target")] { return OnScreen::PlaceOf(name); };
}

/// By its name in any letter case, or by another that people use for it.
template <class E> E ReadControl(const std::string& word, const std::map<std::string, E>& aliases)
{
    const std::string name = ToLower(word);
    if (aliases.contains(name)) return aliases.at(name);
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumEntries<E>()) {
        // The second comparison lets a digit stand for its key: "5" finds an entry called
        // "Digit5".
        if (ToLower(entry.name) == name || ToLower(entry.name) == "digit" + name) return static_cast<E>(entry.value);
        names.push_back(entry.name);
    }
    Expected("one of " + Join(names, ", "));
}

/// `NAME`, `NAME down` or `NAME up`.
template <class E>
Beats PressAndRelease(const std::string& argument, const std::map<std::string, E>& aliases,
                      void (VirtualPlayer::*set)(E, bool))
{
    const std::vector<std::string> words = SplitWords(argument);
    const std::string edge = words.size() == 2 ? words[1] : "";
    // One word passes with an empty `edge`. With three words `edge` is empty as well, but the
    // count is not 1, so they are refused, as is an empty argument.
    if (words.size() != 1 && edge != "down" && edge != "up") Expected("a name, and then \"down\", \"up\" or nothing");
    const E control = ReadControl(words[0], aliases);

    Beats beats;
    // `key a` gives two beats with a frame between them, while `key a down` gives only the first
    // and leaves the key held until a later `up`.
    if (edge != "up") beats.push_back(Act([=] { (Player().*set)(control, true); }));
    if (edge != "down") beats.push_back(Act([=] { (Player().*set)(control, false); }));
    return beats;
}

/// Tells whether that much of the run's own time has passed since it was first asked.
auto Timer(float seconds)
{
    // The start is set on the first call, not when the script is read, or the steps before this
    // one would use up the time.
    return [seconds, start = std::optional<double>()]() mutable {
        // Sixty steps of 1/60 s can add up to slightly less than 1, and without this margin the
        // wait would take one frame more.
        constexpr double roundingError = 1e-4;
        const double now = World::Current().clock.realNow;
        if (!start) start = now;
        return now - *start >= seconds - roundingError;
    };
}

Beat Pause(float seconds)
{
    // A pause of 0 is over on its first call and lets no frame pass.
    return [isOver = Timer(seconds)]() mutable { return isOver() ? Next::Now : Next::Repeat; };
}

Beats WaitStep(const std::string& argument) { return {Pause(ReadSeconds(argument))}; }

Beats UntilStep(const std::string& argument)
{
    const std::string_view keyword = " within ";
    // Takes the last " within ", and only when a number follows it. `sold within 5` waits 5 s for
    // "sold", while `sold within reach` waits for the whole text with the default patience.
    const std::size_t at = argument.rfind(keyword);
    const bool limited = at != argument.npos && ParseFloat(argument.substr(at + keyword.size()));
    const float patience = limited ? ReadSeconds(argument.substr(at + keyword.size())) : defaultPatience;
    const std::string text = ReadText(Trim(limited ? argument.substr(0, at) : argument), "a text to wait for");
    return {[text, patience, isOver = Timer(patience)]() mutable {
        // The log is asked before the timer, so a line that arrives just as the time runs out
        // still counts.
        if (World::Get<LogFollower>().ReadUpTo(text)) return Next::Now;
        if (isOver()) throw std::runtime_error(fmt::format("it was not logged within {} s", patience));
        return Next::Repeat;
    }};
}

/// Plays a step again and again, with a pause before each time, while another waits for the log.
class Repetition {
public:
    Repetition(std::string step, Beat until) : step(std::move(step)), until(std::move(until)) { Rewind(); }

    Next operator()()
    {
        // Only in the pause, so that no button is left down.
        if (beat == 0 && until() == Next::Now) return Next::Now;
        // Answers Repeat whatever the inner beat said, so here a frame passes after each beat,
        // even after one that answered Now.
        if (round[beat]() != Next::Repeat && ++beat == round.size()) Rewind();
        return Next::Repeat;
    }

private:
    void Rewind()
    {
        // Parsed anew for each round because beats carry state: a timer from the last round would
        // be over already. The first call, from the constructor, also reports a bad step while the
        // script is being read.
        round = ParseStep(step);
        // Puts the pause at beat 0, the one place where `until` is asked. Its patience therefore
        // spans all the rounds but can run out only during a pause.
        round.insert(round.begin(), Pause(repeatPause));
        beat = 0;
    }

    std::string step;
    Beat until;
    Beats round;
    std::size_t beat = 0;
};

Beats RepeatStep(const std::string& argument)
{
    const std::string_view keyword = " until ";
    // Takes the first " until ", so the text may hold the word again. `click Door until sold
    // within 30` splits into the step `click Door` and `sold within 30`, which UntilStep reads
    // with its limit.
    const std::size_t at = argument.find(keyword);
    if (at == argument.npos) Expected("a step, \"until\" and a text to wait for");
    return {Repetition(argument.substr(0, at), UntilStep(argument.substr(at + keyword.size())).front())};
}

Beats MoveStep(const std::string& argument)
{
    return {Act([place = ReadTarget(argument)] { Player().MoveMouse(place()); })};
}

Beats PressStep(const std::string& argument)
{
    // The move is a beat of its own, so the game has a frame with the pointer in place before the
    // button goes down.
    return {MoveStep(argument).front(), Act([] { Player().SetMouseButton(true); })};
}

Beats ReleaseStep(const std::string& argument)
{
    if (!argument.empty()) Expected("nothing after it");
    return {Act([] { Player().SetMouseButton(false); })};
}

Beats ClickStep(const std::string& argument)
{
    Beats beats = PressStep(argument);
    // A click is thus three beats: move, press and release, with a frame after each.
    beats.push_back(ReleaseStep({}).front());
    return beats;
}

Beats TapStep(const std::string& argument)
{
    // Shared by both beats, so the finger lifts where it went down even if the target has moved in
    // the meantime.
    const auto point = std::make_shared<Vec2>();
    return {Act([point, place = ReadTarget(argument)] { Player().SetFinger(*point = place(), true); }),
            Act([point] { Player().SetFinger(*point, false); })};
}

Beats KeyStep(const std::string& argument)
{
    const std::map<std::string, Key> aliases{{"enter", Key::Return},
                                             {"esc", Key::Escape},
                                             {"shift", Key::LeftShift},
                                             {"control", Key::LeftControl},
                                             {"ctrl", Key::LeftControl}};
    return PressAndRelease(argument, aliases, &VirtualPlayer::SetKey);
}

Beats TypeStep(const std::string& argument)
{
    std::vector<std::string> characters;
    for (const char byte : ReadText(argument, "a text to type")) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. "é" is C3 A9,
        // and A9 & C0 is 80, so the second byte joins the first. "café" is typed as four
        // characters over four frames.
        const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (characters.empty() || !continuesCharacter) characters.emplace_back();
        characters.back() += byte;
    }
    Beats beats;
    for (const std::string& character : characters) beats.push_back(Act([character] { Player().Type(character); }));
    return beats;
}

Beats WithController(Beats beats)
{
    // Goes before the step's own beats, so a script needs no step to plug the controller in. When
    // PlugController gives false, a frame passes before they begin.
    beats.insert(beats.begin(), [] { return Player().PlugController() ? Next::Now : Next::AfterFrame; });
    return beats;
}

Beats PadStep(const std::string& argument)
{
    // Handled apart from the buttons, since WithController would plug a controller in first.
    if (argument == "unplug") return {Act([] { Player().UnplugController(); })};
    const std::map<std::string, PadButton> aliases{{"a", PadButton::South},         {"b", PadButton::East},
                                                   {"x", PadButton::West},          {"y", PadButton::North},
                                                   {"lb", PadButton::LeftShoulder}, {"rb", PadButton::RightShoulder},
                                                   {"dpup", PadButton::Up},         {"dpdown", PadButton::Down},
                                                   {"dpleft", PadButton::Left},     {"dpright", PadButton::Right}};
    return WithController(PressAndRelease(argument, aliases, &VirtualPlayer::SetPadButton));
}

Beats StickStep(const std::string& argument)
{
    const std::optional<Vec2> tilt = ReadPair(SplitWords(argument));
    if (!tilt) Expected("two numbers from -1 to 1");
    return WithController({Act([tilt = *tilt] { Player().SetStick(tilt); })});
}

Beats FocusStep(const std::string& argument)
{
    if (argument != "on" && argument != "off") Expected("\"on\" or \"off\"");
    return {Act([focused = argument == "on"] { Player().SetFocus(focused); })};
}

Beats ResizeStep(const std::string& argument)
{
    // An unreadable size becomes 0 by 0 and fails the check below. Fractions are cut off, so
    // "0.5x720" is refused as well.
    const glm::ivec2 size = ReadPair(Split(argument, 'x')).value_or(Vec2(0));
    if (size.x < 1 || size.y < 1) Expected("a size such as 1280x720");
    return {Act([size] { World::Get<Window>().Resize(size.x, size.y); })};
}

Beats ShotStep(const std::string& argument)
{
    // Lets no frame pass, so a `shot` followed by a `dump` records the same moment.
    return {Then(Next::Now, [file = ReadText(argument, "a file name")] { Graphics::Capture().SavePng(file); })};
}

Beats DumpStep(const std::string& argument)
{
    return {Then(Next::Now, [file = ReadText(argument, "a file name")] { OnScreen::Dump(file); })};
}

Beats QuitStep(const std::string& argument)
{
    if (!argument.empty()) Expected("nothing after it");
    return {Act([] { Player().CloseWindow(); })};
}

// `include` is not among them, because InputScript deals with it before a step gets here. For the
// same reason it cannot be repeated.
const std::map<std::string, Beats (*)(const std::string& argument)> parsers{
    {"wait", WaitStep},   {"until", UntilStep},     {"click", ClickStep},   {"tap", TapStep},   {"press", PressStep},
    {"move", MoveStep},   {"release", ReleaseStep}, {"key", KeyStep},       {"type", TypeStep}, {"pad", PadStep},
    {"stick", StickStep}, {"focus", FocusStep},     {"resize", ResizeStep}, {"shot", ShotStep}, {"dump", DumpStep},
    {"quit", QuitStep},   {"repeat", RepeatStep},
};

} // namespace

Beats ParseStep(const std::string& step)
{
    // Without a blank the whole step is the verb and the argument is empty. `key  enter down`
    // gives the verb "key" and, once trimmed, the argument "enter down".
    const std::string verb = step.substr(0, step.find_first_of(" \t"));
    if (!parsers.contains(verb)) throw std::runtime_error("there is no such step");
    return parsers.at(verb)(Trim(step.substr(verb.size())));
}

} // namespace qs
