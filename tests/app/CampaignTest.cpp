/*
 * Plays the game through the real program and judges each run by the lines it wrote to
 * user/log/log.csv. A test launches a script, checks the exit status, and then counts or matches
 * log lines. Two of the tests take the levels they expect from Levels.json, so a row added there
 * is checked without a change here. The last one compares whole logs to show that a run depends on
 * its seed.
 */
#include "engine/assets/Json.h"
#include "engine/base/Strings.h"
#include "tests/app/LaunchTest.h"

namespace qs {
namespace {

using testing::IsEmpty;

class CampaignTest : public LaunchTest {
protected:
    /// With the options of its first line.
    Outcome PlayScript(const std::string& name)
    {
        const std::filesystem::path file = BuildFolder() / "play" / name;
        const std::string firstLine = Split(ReadFile(file).value(), '\n').front();
        const std::string_view label = "# options:";
        // A first line of "# options: --size 300x200" gives " --size 300x200". The blank after the
        // colon has to be there, since it alone parts the options from the seed they are appended
        // to.
        const std::string options = firstLine.starts_with(label) ? firstLine.substr(label.size()) : "";
        return Launch("--headless --seed 1" + options, "include " + file.string());
    }

    std::vector<std::string> Logged(std::string_view text) const
    {
        // A log that does not exist reads as empty text and gives no matching line, so the tests
        // check the run's status before they rely on an empty result.
        std::vector<std::string> lines = Split(Written("user/log/log.csv"), '\n');
        std::erase_if(lines, [&](const std::string& line) { return !Contains(line, text); });
        return lines;
    }
};

TEST_F(CampaignTest, IsPlayedFromTheFirstLaunchToTheEndOfTheCredits)
{
    const Outcome run = PlayScript("campaign.script");
    ASSERT_EQ(run.status, 0) << run.errors;

    const Json table = Json::Parse(Content::Read("MainSheets/Levels.json").value()).value();
    for (const Json& row : table["values"].Items()) {
        const std::string id = row.Items().at(0).Text(), type = row.Items().at(1).Text();
        if (id.starts_with('#')) continue;
        // Exactly one line is wanted: a level finished twice fails here just as one never finished
        // does.
        EXPECT_EQ(Logged("Level Finished;Level name;" + id).size(), 1) << id;
        // For the first time, and with a star.
        if (type == "TM") {
            EXPECT_EQ(Logged("Coins Array;" + id + ";True;True").size(), 1) << id;
        }
    }
    for (const char* text : {"Timeline skipped", "Level failed", ";Error;"}) EXPECT_THAT(Logged(text), IsEmpty());
    // The minigame that sends people to their posts gives their speed in the old notation.
    EXPECT_THAT(Logged(";Warning;"), testing::Each(testing::HasSubstr("timeline params:  \"@spd:")));
}

TEST_F(CampaignTest, AutoplayWinsEveryServiceLevelOneAfterAnotherUnattended)
{
    // One key from the first launch; everything after it, the menus and the story too, is left to autoplay.
    const Outcome run = Launch("--headless --seed 1 --set MainConfig.debugMode=true",
                               "until \"Timeline started\" within 60\nkey a\nuntil \"Content loaded.;Content Type / "
                               "Source Content Type / Level ID;MainMenu;CutsceneCredits\" within 3000");
    ASSERT_EQ(run.status, 0) << run.errors;

    const Json table = Json::Parse(Content::Read("MainSheets/Levels.json").value()).value();
    int serviceLevels = 0;
    for (const Json& row : table["values"].Items()) {
        const std::string id = row.Items().at(0).Text(), type = row.Items().at(1).Text();
        // Wider than the coins check of the campaign test: rows without a type count here along
        // with those of type TM.
        if (id.starts_with('#') || (type != "TM" && !type.empty())) continue;
        ++serviceLevels;
        EXPECT_EQ(Logged("Coins Array;" + id + ";True;True").size(), 1) << id;
    }
    // Guards the loop above, which would pass without checking anything if no row of the table
    // matched.
    EXPECT_GT(serviceLevels, 10);
    EXPECT_THAT(Logged("Level failed"), IsEmpty());
    // A skipped gameplay would be won with the first star's score, and so would prove nothing.
    EXPECT_THAT(Logged("Timeline skipped"), testing::Each(testing::Not(testing::HasSubstr(";Gameplay;"))));
}

TEST_F(CampaignTest, TheSameSeedAndScriptGiveTheSameLog)
{
    // Plays one level with the given seed and returns the lines of its log. The user folder is
    // removed first, so that neither the log nor anything else kept there by the run before can
    // colour this one.
    const auto logOf = [&](const std::string& seed) {
        std::filesystem::remove_all(UserFolder());
        const Outcome run = Launch("--headless --scene 5_boathouse --set Root.debugPlayLevel=3 "
                                   "--set MainConfig.debugMode=true --seed " +
                                       seed,
                                   "until \"Timeline started\"\nkey a\nuntil \"Star reached\" within 600");
        // An ASSERT cannot stand here, because it returns without a value and this lambda has to
        // return the log.
        EXPECT_EQ(run.status, 0) << run.errors;
        return Split(Written("user/log/log.csv"), '\n');
    };
    const std::vector<std::string> first = logOf("7");
    EXPECT_THAT(logOf("7"), testing::ElementsAreArray(first));
    // Without this, the equality above would also hold for a program that ignores its seed.
    EXPECT_TRUE(logOf("8") != first);
}

} // namespace
} // namespace qs
