/*
 * Drives the whole game from a test: boots it, switches content, starts levels and reads its log.
 * Levels made up by a test are written as sheets, scenes and templates into the test's content,
 * and the level table is rewritten to list them. Starting something boots the game first if it is
 * not running, and each switch is waited for before control returns. Warnings in the log count
 * against a test unless it takes them.
 */
#include "tests/game/GameTest.h"

#include "engine/assets/Content.h"
#include "engine/assets/Json.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/C.h"
#include "game/core/MainManager.h"
#include "game/level/TimelineType.h"

#include <fmt/format.h>

namespace qs {

namespace {

constexpr char levelTable[] = "MainSheets/Levels";

std::string DocumentOf(const std::string& levelId) { return "Test" + levelId; }

std::string LocationOf(const std::string& levelId)
{
    return fmt::format("{}_test", MainManager::SplitLevelID(levelId).locationNo);
}

} // namespace

// Fails a test that leaves a warning or an error in the log without having taken it.
GameTest::~GameTest() { EXPECT_EQ(TakeWarnings(), ""); }

void GameTest::Launch() { Scenes::Load(Scenes::boot); }

void GameTest::Boot()
{
    Preferences::SetInt(C::FIRST_LAUNCH_KEY, 0);
    // A language that the test has already chosen is kept.
    if (!Preferences::Has(C::LANGUAGE_KEY)) Preferences::SetText(C::LANGUAGE_KEY, "en");
    MainManager::SetSplashScreensDone();
    Launch();
    // Waits for loading to begin, since FinishSwitch would otherwise see no switch and return at
    // once.
    ASSERT_TRUE(RunUntil([] { return M::MM() && M::MM()->IsLoadingScene(); }, 5s)) << "the start-up did not end";
    FinishSwitch();
}

void GameTest::Quit() { Restart(); }

void GameTest::FinishSwitch()
{
    ASSERT_TRUE(RunUntil([] { return !M::MM()->IsLoadingScene(); }, 20s)) << "the switch did not end";
}

void GameTest::Show(ContentType content)
{
    if (!M::MM()) Boot();
    M::MM()->PlayContent(content, M::MM()->GetContentType());
    FinishSwitch();
}

void GameTest::StartLevel(const std::string& id)
{
    if (!M::MM()) Boot();
    M::MM()->PlayLevel(id, TimelineType::Summary);
    FinishSwitch();
}

void GameTest::StartLevel(const TestLevel& level)
{
    // The files are written before the game boots, if it is not running yet.
    AddLevel(level);
    StartLevel(level.id);
}

// Writes all files of a level and lists it in the level table. For an id that splits into location
// 5 and level 3, the scripts are the worksheets "Intro 3", "3" and "Outro 3", and the other sheets
// get one column headed "#3". An empty script writes no worksheet.
void GameTest::AddLevel(const TestLevel& level)
{
    const std::string document = DocumentOf(level.id) + "/";
    const std::string number = std::to_string(MainManager::SplitLevelID(level.id).levelNo);
    const std::pair<std::string, std::string> scripts[] = {
        {"Intro " + number, level.intro}, {number, level.gameplay}, {"Outro " + number, level.outro}};
    for (const auto& [worksheet, table] : scripts) {
        if (!table.empty()) WriteSheet(document + worksheet, table);
    }

    const std::string columns = " | #" + number + "\n";
    WriteSheet(document + "Orders", "#object" + columns + level.orders);
    WriteSheet(document + "Customers", "#object" + columns + level.customers);
    WriteSheet(document + "OrderTargets", "#object" + columns + level.orderTargets);
    WriteSheet(document + "Critter", "#object" + columns + level.critter);
    WriteSheet(document + "LevelModifiers", "#modifier" + columns + level.modifiers);

    // A level that names a location uses that scene, so its own scene text is not written.
    if (level.location.empty()) WriteContent("scenes/" + LocationOf(level.id) + ".yaml", level.scene);
    WriteContent("templates/Level/" + level.id + ".yaml", level.level);
    // Adding an id again replaces the earlier level instead of listing it twice.
    std::erase_if(testLevels, [&](const TestLevel& other) { return other.id == level.id; });
    testLevels.push_back(level);
    WriteLevelTable();
}

void GameTest::WriteLevelTable()
{
    // Read from the build folder and not from the test's content, so rows added by earlier calls
    // are not taken for shipped ones.
    const Json shipped =
        Json::Parse(ReadFile(BuildFolder() / "content" / (levelTable + std::string(".json"))).value()).value();
    const std::vector<Json>& rows = shipped["values"].Items();
    std::string table;
    for (const Json& row : rows) {
        for (const Json& cell : row.Items()) table += cell.Text() + "|";
        table += "\n";
    }

    // A repeated id keeps the place of the first and takes the cells of the last.
    for (const TestLevel& level : testLevels) {
        const std::map<std::string, std::string> cells{
            {"#level", level.id},
            {"#type", level.type},
            {"#locations", level.location.empty() ? LocationOf(level.id) : level.location},
            {"#storyDocument", DocumentOf(level.id)},
            {"#gameplayDocument", DocumentOf(level.id)},
            {"#actors", level.actors},
            {"#themes", level.themes}};
        // A test level starts as a copy of the last shipped row, so columns that it does not set
        // keep usable values.
        for (int i = 0; i < Count(rows[0].Items()); ++i) {
            const std::string& column = rows[0].Items()[i].Text();
            if (cells.contains(column)) table += cells.at(column);
            else if (column.starts_with("#S")) table += std::to_string(level.stars.at(column[2] - '1'));
            else table += rows.back().Items()[i].Text();
            table += "|";
        }
        table += "\n";
    }
    WriteSheet(levelTable, table);
}

// Turns a table of lines and bars into the JSON of a worksheet, skipping blank lines. The line a |
// say "hi" becomes ["a", "say \"hi\""]. A cell cannot hold a bar, and a backslash passes
// unchanged, so the JSON reader takes it as the start of an escape.
std::string GameTest::SheetJson(std::string_view table)
{
    std::vector<std::string> rows;
    for (const std::string& line : Split(table, '\n')) {
        if (Trim(line).empty()) continue;
        std::vector<std::string> cells = Split(line, '|');
        for (std::string& cell : cells) cell = '"' + ReplaceAll(Trim(cell), "\"", "\\\"") + '"';
        rows.push_back("[" + Join(cells, ", ") + "]");
    }
    return "{\"values\": [" + Join(rows, ",\n") + "]}";
}

void GameTest::WriteSheet(const std::string& name, std::string_view table)
{
    WriteContent(name + ".json", SheetJson(table));
}

std::string GameTest::LogText() const { return ReadFile(UserFolder() / "log" / C::LOG_FILE_NAME).value_or(""); }

std::vector<std::string> GameTest::Logged(std::string_view text) const
{
    std::vector<std::string> found;
    for (const std::string& line : Split(LogText(), '\n')) {
        // An entry starts with a digit; other lines, such as the rest of a message of several
        // lines, are skipped.
        const bool isEntry = !line.empty() && line[0] >= '0' && line[0] <= '9';
        if (!isEntry) continue;
        // Cuts off everything up to the first semicolon. Without one, find gives npos, npos + 1 is
        // 0 and the line stays whole.
        std::string entry = line.substr(line.find(';') + 1);
        if (Contains(entry, text)) found.push_back(std::move(entry));
    }
    return found;
}

testing::AssertionResult GameTest::RunUntilLogged(const std::string& text, Duration limit)
{
    const std::filesystem::path file = UserFolder() / "log" / C::LOG_FILE_NAME;
    // Only text logged after this call counts, so an earlier entry with the same words does not
    // satisfy the wait.
    std::size_t seen = LogText().size();
    const auto appeared = [&] {
        std::error_code missing;
        // Comparing sizes spares reading the log on each check while nothing has been added.
        if (std::filesystem::file_size(file, missing) == seen) return false;
        const std::string log = LogText();
        // Searches from the old end and moves it on: if the log grows from 500 to 620 bytes, the
        // search starts at 500 and the next one at 620.
        return log.find(text, std::exchange(seen, log.size())) != log.npos;
    };
    if (RunUntil(appeared, limit)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "nothing logged \"" << text << "\" within " << limit.count() << " s";
}

// Returns the warnings and errors logged since the last call, one per line, and marks them as
// taken.
std::string GameTest::TakeWarnings()
{
    std::vector<std::string> messages;
    for (const std::string& entry : Logged()) {
        if (!entry.starts_with("Warning;") && !entry.starts_with("Error;")) continue;
        const std::size_t start = entry.find(';') + 1;
        // "Warning;Too late;" becomes "Too late": the kind goes, and so does a closing semicolon
        // if there is one.
        messages.push_back(entry.substr(start, entry.size() - start - entry.ends_with(';')) + "\n");
    }
    // With three messages and one taken before, the last two are returned. The minimum keeps the
    // range valid when the log now holds fewer messages than were taken.
    const std::size_t first = std::min(std::exchange(warningsTaken, messages.size()), messages.size());
    return Join({messages.begin() + static_cast<std::ptrdiff_t>(first), messages.end()}, "");
}

} // namespace qs
