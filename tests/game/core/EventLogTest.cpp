/*
 * Raises game events and log messages and reads back what they leave in the event log, either as
 * the raw text of log.csv or as the lines that Logged() gives without their time column. The
 * fixture boots the game for each test that uses it, so the tests that compare exact contents
 * delete the log folder first. The time format is tested by itself, without a running game.
 */
#include "tests/game/GameTest.h"

#include "engine/assets/Content.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"

#include <fstream>

namespace qs {
namespace {

using testing::ElementsAre;

class EventLogTest : public GameTest {
protected:
    EventLogTest() { Boot(); }

    const std::filesystem::path folder = UserFolder() / "log";
};

TEST_F(EventLogTest, ADeletedLogStartsAgainWithItsHeader)
{
    std::filesystem::remove_all(folder);
    // Pins the time column, so that the expected lines can start with 12.5000.
    World::Current().clock.now = 12.5;
    M::EM()->OnScoreAdded(50);
    // The semicolon is written as it is, so this message fills two columns, while the log on
    // screen gets the same text.
    M::DM()->LogWarning("a;b");
    M::DM()->Log("goes nowhere");
    M::EM()->OnBriefingPopupOpen("1_1");

    EXPECT_EQ(ReadFile(folder / "log.csv"),
              "sep=;\nseconds since start;log type;event message;value names;value1;value2;value3;value4\n"
              "12.5000;Gameplay;Score added.;Score amount;50\n"
              "12.5000;Warning;a;b;\n");
    EXPECT_EQ(TakeWarnings(), "a;b\n");

    // Empties the file but leaves it in place. The header belongs to a file that has to be
    // created, so the next line comes without one.
    std::ofstream(folder / "log.csv", std::ios::trunc).flush();
    M::EM()->OnScoreAdded(5);
    EXPECT_EQ(ReadFile(folder / "log.csv"), "12.5000;Gameplay;Score added.;Score amount;5\n")
        << "a file that is there, even empty, is only added to";
}

TEST_F(EventLogTest, EachKindOfValueHasItsForm)
{
    LoadScene("[{name: Cake, components: [Item]}, {name: Oven, components: [ItemCooker]}]");
    std::filesystem::remove_all(folder);
    M::EM()->OnItemWasted(Get<Item>("Cake"));
    M::EM()->OnCookerChangeState(Get<ItemCooker>("Oven"), CookerState::Idle, nullptr);
    // The five flags share one column and each is followed by a blank, which is why the expected
    // line ends in one.
    M::EM()->OnLevelComplete("1_1", false, {true, false, false, false, true});
    M::EM()->OnCreditsStarted(true);

    EXPECT_THAT(
        Logged(),
        ElementsAre(
            "Gameplay;Item wasted.;Item;Cake (Item)",
            "Gameplay;Cooker changed state.;Cooker / State / Input item / Output item;Oven;Idle;null;null",
            "Root;Level complete.;Level name / First complete / Coins Array;1_1;False;True False False False True ",
            "Root;Credits Started;"));
}

TEST_F(EventLogTest, ALogThatCannotBeWrittenIsMentionedOnceAndDisturbsNobody)
{
    std::filesystem::remove_all(folder);
    // With a plain file of that name, the folder can't be created, so each write to log.csv fails.
    std::ofstream(folder) << "a file in the folder's place";
    int heard = 0;
    // Counts the calls to show that a failed write doesn't keep the event from its listeners.
    M::EM()->StarReached.Add([&] { ++heard; });
    M::EM()->OnStarReached(1);
    M::EM()->OnStarReached(2);

    EXPECT_EQ(heard, 2);
    EXPECT_EQ(TakeProblems(), (folder / "log.csv").string() + ": cannot write the event log\n");
}

TEST(EventLogFileTest, TimesHaveFourDecimalsOfSevenSignificantDigits)
{
    // Rounding to seven significant digits comes first and zeros then fill up the four decimals:
    // 1234.5678 becomes 1234.568 and is written 1234.5680.
    const std::pair<float, const char*> cases[] = {
        {0, "0.0000"},         {1.0f / 60, "0.0167"},     {12.34565f, "12.3457"},
        {9.99999f, "10.0000"}, {1234.5678f, "1234.5680"}, {123456.78f, "123456.8000"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(EventLogFile::FormatTime(seconds), text);
}

} // namespace
} // namespace qs
