// Not a test but a measuring tool for level authors, run by hand. See docs/debugging.md.

#include "engine/base/Strings.h"
#include "tests/game/HintPlayer.h"

#include <fmt/format.h>

namespace qs {

namespace {

// Splits an environment variable into words. Only an unset variable takes the fallback.
std::vector<std::string> Setting(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return SplitWords(value ? value : fallback);
}

using Balance = HintPlayerTest;

// GoogleTest skips names that start with DISABLED_ unless told to run them. Each combination is
// one game: the defaults play 1 * 1 * 3 * 1 = 3, and two levels with two seeds make 12.
TEST_F(Balance, DISABLED_Report)
{
    for (const std::string& level : Setting("LEVELS", "1_1")) {
        for (const std::string& difficulty : Setting("DIFFICULTIES", "1")) {
            for (const std::string& reaction : Setting("REACTIONS", "0 1 2")) {
                for (const std::string& seed : Setting("SEEDS", "1")) {
                    // The word is checked first because std::stof would throw on it.
                    const bool skilled = reaction == "skilled";
                    const PlayResult result = PlayByHints(
                        level, {skilled ? 0 : std::stof(reaction), std::stoi(difficulty), std::stoul(seed), skilled});
                    fmt::print("{}  difficulty {}  reaction {:3}  seed {}:  {}\n", level, difficulty, reaction, seed,
                               result.ToString());
                }
            }
        }
    }
}

} // namespace

} // namespace qs
