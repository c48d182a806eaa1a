/*
 * Plays the levels 2_1 and 4_1 from end to end: by recorded input, by the skip button with the
 * minigames finished from code, or by skipping the intro as a whole. The recorded input comes from
 * StepsOf, which reads one steps file per level from the build folder, and Play runs it once the
 * test has started the level. What is judged afterwards is the profile, the logged lines, the
 * stage of the scenery and which minigames run.
 */
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/stage/Stageable.h"
#include "tests/game/minigames/MinigameTest.h"

#include <fstream>

namespace qs {
namespace {

class MysteryLevelsTest : public MinigameTest {
protected:
    /// The input that wins the level, less the step that waits for its start.
    static std::string StepsOf(const std::string& level)
    {
        std::ifstream file(BuildFolder() / "play/levels" / (level + ".steps"));
        std::string steps;
        for (std::string line; std::getline(file, line);) {
            // The tests have already waited for the start, so that wait must not come a second
            // time. getline strips the line end, which is why one is put back.
            if (!line.starts_with("until \"Level started")) steps += line + "\n";
        }
        return steps;
    }

    void ExpectCompleted(const std::string& level)
    {
        EXPECT_TRUE(M::PP()->IsLevelCompleted(level));
        EXPECT_THAT(M::DM()->TimelineErrorLog(), testing::IsEmpty());
    }
};

TEST_F(MysteryLevelsTest, TheAtticIsWonHoweverTheChartIsScrambled)
{
    for (const int seed : {1, 2, 3}) {
        Restart(seed);
        StartLevel("2_1");
        ASSERT_TRUE(Play(StepsOf("2_1"))) << "seed " << seed;
        // The log runs on through the restarts, so the five finds of a round add up to 5, 10 and
        // 15. The seeds double as round numbers here and have to stay 1, 2, 3.
        EXPECT_EQ(CountLogged("Hidden object found"), 5 * seed);
        ExpectCompleted("2_1");
    }
}

TEST_F(MysteryLevelsTest, ClicksOnTheLoadingScreenSolveNothing)
{
    Boot();
    M::MM()->PlayLevel("2_1", TimelineType::Summary);
    ASSERT_TRUE(RunUntil([] { return FindObject("HiddenKey") != nullptr; }));
    ASSERT_TRUE(Play("click HiddenKey"));
    // Makes sure that the click fell while the scene was still loading; a later one would say
    // nothing about the loading screen.
    ASSERT_TRUE(M::MM()->IsLoadingScene());
    FinishSwitch();
    EXPECT_EQ(CountLogged("Hidden object found"), 0);
    ASSERT_TRUE(Play(StepsOf("2_1")));
}

TEST_F(MysteryLevelsTest, TheFightIsLostAndReplayedAndTheLampIsLit)
{
    StartLevel("4_1");
    ASSERT_TRUE(Play("wait 1\nclick SkipButton\nuntil \"Popup show.;Popup;Confirmation\"\nwait 0.5"));
    EXPECT_FALSE(M::PP()->IsLevelCompleted("4_1"));

    ASSERT_TRUE(Play("click Answers/Confirm\nuntil \"Level started\""));
    ASSERT_TRUE(Play(StepsOf("4_1")));
    EXPECT_EQ(Get<Stageable>("LanternRoom/Lamp")->CurrentStageIndex(), 1);
    ExpectCompleted("4_1");
}

TEST_F(MysteryLevelsTest, TheSkipButtonSkipsTheTalkButStopsAtEveryMinigame)
{
    const std::pair<std::string, std::vector<std::string>> levels[] = {
        {"2_1", {"Search", "Photograph", "Chart", "Cups", "PullSheet"}},
        {"4_1", {"BroomFight", "TakePosts", "OilPump", "Winch", "Match"}}};
    for (const auto& [level, minigames] : levels) {
        StartLevel(level);
        for (const std::string& minigame : minigames) {
            ASSERT_TRUE(Play("wait 1\nclick SkipButton\nwait 0.5"));
            ASSERT_TRUE(Runs(minigame)) << minigame;
            EXPECT_FALSE(OffersSkip());
            // Finished from code, so the next press of the button has just the talk before the
            // following minigame to skip.
            Named(minigame)->OnMinigameFinish();
            // The medal follows the search at once.
            if (minigame != "Search") continue;
            ASSERT_TRUE(Play("wait 0.5\nclick 640 40"));
        }
    }
}

TEST_F(MysteryLevelsTest, ASkippedIntroLeavesTheStageSetForTheOutro)
{
    Set("MainConfig.debugMode=true");
    const std::tuple<std::string, std::string, int> levels[] = {{"2_1", "Scenery/Trunk", 3},
                                                                {"4_1", "LanternRoom/Lamp", 1}};
    for (const auto& [level, scenery, stage] : levels) {
        StartLevel(level);
        RunFrames(5);
        // Unlike SkipToBreak this passes true as the second argument, and the intro's minigames
        // are passed over too, as the check for running ones below confirms.
        M::LM()->SkipCurrentTimeline(true, true);
        ASSERT_TRUE(RunUntilLogged("Popup show.;Popup;ClickToContinue"));
        EXPECT_EQ(Get<Stageable>(scenery)->CurrentStageIndex(), stage);
        for (const Ref<Minigame>& minigame : FindAll<Minigame>(Include::Inactive)) EXPECT_FALSE(minigame->IsRunning());
        EXPECT_FALSE(Shows("StoryPopupDim"));
        ExpectCompleted(level);
    }
}

} // namespace
} // namespace qs
