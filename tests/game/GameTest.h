#pragma once

#include "game/core/ContentType.h"
#include "game/core/M.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Player.h"

namespace qs {

/// The real game, headless. Write what content the test needs, then call `Boot` or `StartLevel`; `Play` works it as a
/// player would. On top of what fails an `EngineTest`, so does a warning or an error in the event log that the test has
/// not taken.
class GameTest : public EngineTest {
protected:
    /// A level for one test. Its sheets are tables as `WriteSheet` takes them; an empty script is left out.
    struct TestLevel {
        std::string id = "9_1";
        std::string type = "TM";
        /// The name of a scene, shipped or in tests/content/; or else `scene` is written as one.
        std::string location{};
        std::string scene = "[]";
        /// The level's template.
        std::string level = "name: Level";
        std::string actors = "Maren";
        std::string themes{};
        /// The three thresholds, on every difficulty.
        std::array<int, 3> stars{100, 200, 300};
        std::string intro{}, gameplay{}, outro{};
        /// Rows of "name | cell", without a line of column names.
        std::string orders{}, customers{}, orderTargets{}, critter{}, modifiers{};
    };

    ~GameTest() override;

    /// Launches the game without the splash screens and the prologue, and runs to the title screen. Unless a named
    /// profile is stored, that asks for a name and pauses the game until the next switch.
    void Boot();
    /// Only asks for the boot scene: the next frames show a launch exactly as a player gets it.
    void Launch();
    /// Ends the game as quitting would. The next `Boot` or `Launch` is a new run on the same user folder.
    void Quit();
    /// Overrides a scene value, as "--set" does: `Set("MainConfig.debugMode=true")`. Before the launch.
    void Set(const std::string& assignment) { World::Current().Override(assignment); }

    /// Writes the level's files and puts it at the end of the level table, in place of any row of its id.
    /// Before the launch.
    void AddLevel(const TestLevel& level);
    /// Boots if need be, and runs until the level is loaded.
    void StartLevel(const std::string& id);
    void StartLevel(const TestLevel& level);
    /// Boots if need be, and runs until the content is loaded.
    void Show(ContentType content);
    void FinishSwitch();

    /// A worksheet from a table with a row on each line, "|" between cells, and the column names on top. Cells are
    /// trimmed and blank lines dropped.
    static std::string SheetJson(std::string_view table);
    /// `name` is "Document/Worksheet".
    void WriteSheet(const std::string& name, std::string_view table);

    /// The lines of the event log that hold `text`, each without its time: "Gameplay;Score added.;Score amount;50".
    std::vector<std::string> Logged(std::string_view text = {}) const;
    int CountLogged(std::string_view text) const { return Count(Logged(text)); }
    /// Runs until one more line holds `text` than does now.
    [[nodiscard]] testing::AssertionResult RunUntilLogged(const std::string& text, Duration limit = 60s);
    /// The messages of the log's warnings and errors since the last call, a line each.
    std::string TakeWarnings();

private:
    std::string LogText() const;
    void WriteLevelTable();

    std::vector<TestLevel> testLevels;
    std::size_t warningsTaken = 0;
};

} // namespace qs
