/*
 * Walks through the content folder of the build and puts each kind of file to use: templates and
 * animators are loaded, scenes run, sheets parsed and levels started. Most tests list their files
 * with Shipped, while the level tests read the rows of the level table. After a scene or level,
 * ExpectNoProblemsWith takes what was reported, so that a failure carries the name of the content
 * that caused it. New content is covered without a change here.
 */
#include "tests/game/GameTest.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Content.h"
#include "engine/assets/Json.h"
#include "engine/base/Strings.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"

#include <set>
#include <span>

namespace qs {
namespace {

/// Any warning, error or fault fails these tests, by way of the fixture.
class ShippedContentTest : public GameTest {
protected:
    /// Without what the tests lay over the shipped content.
    static std::vector<std::string> Shipped(const std::string& folder, const std::string& extension)
    {
        const std::filesystem::path top = BuildFolder() / "content" / folder;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() == extension) names.push_back(file.lexically_relative(top).replace_extension());
        }
        // The directory iterator gives no fixed order; sorting makes the runs repeatable.
        std::ranges::sort(names);
        return names;
    }

    void ExpectNoProblemsWith(const std::string& name)
    {
        // Taking also clears, so each call judges only what came up since the one before. Left
        // untaken, a warning would fail the test without saying which content it belongs to.
        EXPECT_EQ(TakeProblems() + TakeWarnings(), "") << name;
        EXPECT_EQ(TakeFaults(), 0) << name;
    }
};

TEST_F(ShippedContentTest, EveryTemplateAndAnimatorLoads)
{
    // Guards against a wrong or empty folder, with which the loops below would pass without
    // checking anything.
    ASSERT_THAT(Shipped("templates", ".yaml"), testing::Contains("UI/LoadingMenu"));
    for (const std::string& name : Shipped("templates", ".yaml")) EXPECT_TRUE(LoadTemplate(name)) << name;
    for (const std::string& name : Shipped("animators", ".yaml"))
        EXPECT_TRUE(LoadAsset<AnimatorController>(name)) << name;
}

TEST_F(ShippedContentTest, EverySceneLoadsAndRuns)
{
    Boot();
    // Takes what the launch reported, so that it is not blamed on the first scene.
    ExpectNoProblemsWith("the start-up");
    for (const std::string& name : Shipped("scenes", ".yaml")) {
        // Scenes that the launch left loaded are skipped, since unloading them would take the
        // running game apart.
        if (Scenes::IsLoaded(name)) continue;
        Scenes::Load(name);
        RunFor(0.2s);
        EXPECT_TRUE(Scenes::IsLoaded(name));
        Scenes::Unload(name);
        // Problems that show up while the scene is torn down still count against it.
        RunFrames(2);
        ExpectNoProblemsWith(name);
    }
}

TEST_F(ShippedContentTest, EverySheetIsAWellFormedTable)
{
    // A sheet whose first column has one of these names is looked up by key, so its keys must be
    // unique. Other sheets may repeat their first cell.
    const std::vector<std::string> keyColumns{"#id", "#level", "#parameter", "#object", "#modifier"};
    ASSERT_THAT(Shipped(".", ".json"), testing::Contains("MainSheets/Levels"));
    for (const std::string& name : Shipped(".", ".json")) {
        std::string error;
        // A sheet that can't be parsed becomes an empty value without rows, and the assertion
        // below then shows the parser's error.
        const Json sheet = Json::Parse(*Content::Read(name + ".json"), &error).value_or(Json());
        const std::vector<Json>& rows = sheet["values"].Items();
        ASSERT_FALSE(rows.empty()) << name << ": " << error;

        const std::vector<Json>& columns = rows[0].Items();
        const bool isKeyed = Contains(keyColumns, columns.at(0).Text());
        std::set<std::string> keys;
        for (const Json& row : rows) {
            EXPECT_TRUE(row.IsArray()) << name;
            // Blank rows are allowed and have no key to look at.
            if (row.Items().empty()) continue;
            const std::string& key = row.Items()[0].Text();
            // A row may be shorter than the line of column names, but not longer.
            EXPECT_LE(row.Items().size(), columns.size())
                << name << ": " << key << " has more cells than there are columns";
            // The insertion is only reached for a filled key in a keyed sheet. With two rows
            // "1_1", the second insertion reports false and the check fails.
            EXPECT_TRUE(!isKeyed || key.empty() || keys.insert(key).second) << name << ": " << key << " is there twice";
        }
    }
}

TEST_F(ShippedContentTest, EveryLevelLoadsWithAllItsSheetsAndTemplates)
{
    // In debug mode, which also reports missing templates and the mistakes of a script.
    Set("MainConfig.debugMode=true");
    Boot();
    const Json table = *Json::Parse(*ReadFile(BuildFolder() / "content/MainSheets/Levels.json"));
    // The first row holds the column names.
    for (const Json& row : std::span(table["values"].Items()).subspan(1)) {
        const std::string& id = row.Items().at(0).Text();
        StartLevel(id);
        RunFor(0.2s);
        EXPECT_EQ(M::MM()->GetContentType(), ContentType::GamePlay) << id;
        EXPECT_THAT(M::DM()->TimelineErrorLog(), testing::IsEmpty()) << id;
        ExpectNoProblemsWith(id);
        M::DM()->Clean();
    }
}

TEST_F(ShippedContentTest, AfterATutorialIsDeclinedTheNextClickAlreadyCounts)
{
    Boot();
    const Json table = *Json::Parse(*ReadFile(BuildFolder() / "content/MainSheets/Levels.json"));
    for (const Json& row : std::span(table["values"].Items()).subspan(1)) {
        const std::string& id = row.Items().at(0).Text();
        // The second cell is the level's type, and the eighth, read below, the folder of its
        // scripts. For "1_3" the script is "3.json" in that folder.
        if (row.Items().at(1).Text() != "TM") continue;
        // A level may do without a tutorial.
        const auto script =
            ReadFile(BuildFolder() / "content" / row.Items().at(7).Text() / (id.substr(id.find('_') + 1) + ".json"));
        ASSERT_TRUE(script) << id;
        // The quotes are part of the search, so only the exact word as a whole string counts.
        if (script->find("\"TUTORIAL\"") == std::string::npos) continue;
        M::LM()->targetTimelineType = TimelineType::Gameplay;
        StartLevel(id);
        ASSERT_TRUE(RunUntilLogged("TimelineEventTUTORIAL;", 10s)) << id;
        // The input stays with the question until the row after its range starts.
        ASSERT_TRUE(Play("wait 1\nclick Answers/No\nwait 1.2")) << id;
        EXPECT_FALSE(M::IN()->TutorialBlockActive()) << id;
    }
}

} // namespace
} // namespace qs
