/*
 * Converts between Key and SDL scancodes in both directions, using one table of runs that are
 * consecutive on both sides. It also checks at compile time that the controller enumerations line
 * up with SDL's.
 */
#include "engine/input/Controls.h"

#include <SDL.h>

namespace qs {

namespace {

/// Keys that follow one another both in `Key` and among the scancodes.
struct KeyRun {
    Key first;
    int scancode;
    int count = 1;
};

// Digit0 has its own run because it comes before Digit1 in Key, while SDL puts 0 after 9. Runs
// must not overlap on either side, since both searches take the first match.
constexpr KeyRun keyRuns[] = {
    {Key::A, SDL_SCANCODE_A, 26},
    {Key::Digit0, SDL_SCANCODE_0},
    {Key::Digit1, SDL_SCANCODE_1, 9},
    {Key::F1, SDL_SCANCODE_F1, 12},
    {Key::Return, SDL_SCANCODE_RETURN},
    {Key::KeypadEnter, SDL_SCANCODE_KP_ENTER},
    {Key::Escape, SDL_SCANCODE_ESCAPE},
    {Key::Space, SDL_SCANCODE_SPACE},
    {Key::Tab, SDL_SCANCODE_TAB},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE},
    {Key::Delete, SDL_SCANCODE_DELETE},
    {Key::BackQuote, SDL_SCANCODE_GRAVE},
    {Key::Left, SDL_SCANCODE_LEFT},
    {Key::Right, SDL_SCANCODE_RIGHT},
    {Key::Up, SDL_SCANCODE_UP},
    {Key::Down, SDL_SCANCODE_DOWN},
    {Key::Home, SDL_SCANCODE_HOME},
    {Key::End, SDL_SCANCODE_END},
    {Key::PageUp, SDL_SCANCODE_PAGEUP},
    {Key::PageDown, SDL_SCANCODE_PAGEDOWN},
    {Key::LeftShift, SDL_SCANCODE_LSHIFT},
    {Key::RightShift, SDL_SCANCODE_RSHIFT},
    {Key::LeftControl, SDL_SCANCODE_LCTRL},
    {Key::RightControl, SDL_SCANCODE_RCTRL},
    {Key::LeftAlt, SDL_SCANCODE_LALT},
    {Key::RightAlt, SDL_SCANCODE_RALT},
    {Key::Back, SDL_SCANCODE_AC_BACK},
};

// Controllers' buttons and axes are converted by a cast.
static_assert(static_cast<int>(PadButton::North) == SDL_CONTROLLER_BUTTON_Y);
// Enumerators count up from 0, so checking the last one also catches a name added or removed
// before it.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

} // namespace

int ScancodeOf(Key key)
{
    for (const KeyRun& run : keyRuns) {
        // Key::C lies 2 places after Key::A, so it gives the scancode of A plus 2. Key::None comes
        // before every run, so its place is negative throughout and it ends as
        // SDL_SCANCODE_UNKNOWN.
        const int place = static_cast<int>(key) - static_cast<int>(run.first);
        if (place >= 0 && place < run.count) return run.scancode + place;
    }
    return SDL_SCANCODE_UNKNOWN;
}

Key KeyOfScancode(int scancode)
{
    for (const KeyRun& run : keyRuns) {
        const int place = scancode - run.scancode;
        if (place >= 0 && place < run.count) return static_cast<Key>(static_cast<int>(run.first) + place);
    }
    // Devices drops the events of keys that end here.
    return Key::None;
}

} // namespace qs
