/*
 * Checks the popup that closes a day: how stars and coins follow the score, and how the player
 * leaves it. Most tests start an empty day and end it through FinishDay, which waits for the
 * gameplay to begin, adds the score and lets the popup finish its show, so that fills and alphas
 * are read at rest.
 */
#include "game/menus/SummaryPopup.h"
#include "game/core/MainManager.h"
#include "tests/game/ui/UITest.h"

namespace qs {
namespace {

class SummaryPopupTest : public UITest {
protected:
    /// Ends the running day with that score, and lets the summary play its show.
    void FinishDay(int score)
    {
        ASSERT_TRUE(RunUntil([] { return M::GM()->IsActive(); }, 10s));
        M::GM()->AddScore(score, M::GM()->Object(), false);
        ASSERT_TRUE(RunUntil([] { return Shows("Popups/Summary"); }, 20s));
        RunFor(5s);
    }

    static Ref<Image> Part(const std::string& path) { return Get<Image>("Summary/Panel/" + path); }
};

TEST_F(SummaryPopupTest, FillsTheStarsUpToTheScoreAndDropsOnlyNewCoins)
{
    StartEmptyDay({}, 3);
    FinishDay(160);
    EXPECT_EQ(TextOf("Summary/Panel/Score/Amount"), "160");
    EXPECT_EQ(TextOf("Star3/Threshold"), "300");
    EXPECT_EQ(Part("Star1/Fill")->FillAmount(), 1);
    // A score of 160 fills the first star and about half of the second, whose coin stays invisible
    // until the star is full.
    EXPECT_NEAR(Part("Star2/Fill")->FillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(Part("Star3/Fill")->FillAmount(), 0);
    EXPECT_EQ(Part("Star1/Coin")->Alpha(), 1);
    EXPECT_EQ(Part("Star2/Coin")->Alpha(), 0);

    ASSERT_TRUE(Play("click Buttons/Replay\nwait 0.3"));
    EXPECT_GT(Get<Image>("Curtain")->Alpha(), 0.9f);
    RunFor(0.5s);
    FinishSwitch();
    FinishDay(200);
    EXPECT_EQ(Part("Star2/Fill")->FillAmount(), 1);
    // The first star's coin was earned in the day before, so it is only shown at half strength,
    // while the new one of the second star is opaque.
    EXPECT_EQ(Part("Star1/Coin")->Alpha(), 0.5f);
    EXPECT_EQ(Part("Star2/Coin")->Alpha(), 1);
}

TEST_F(SummaryPopupTest, TheShowMayMarkTheEndOfEachStar)
{
    WriteContent("animators/StarEnds.yaml", "states: {Shown: {events: {0.1: StarAnimationFinished Star1}}}");
    WriteContent("templates/StarEnds.yaml", "{name: StarEnds, components: [Animator: {controller: StarEnds}]}");
    StartEmptyDay({}, 3);
    FinishDay(160);
    // The added animator fires its event after 0.1 s, well within the wait, and the popup has to
    // take it without a fault.
    Instantiate(LoadTemplate("StarEnds"), FindObject("Summary/Panel"));
    RunFor(0.5s);
    EXPECT_EQ(TakeFaults(), 0);
    EXPECT_TRUE(Shows("Popups/Summary"));
}

TEST_F(SummaryPopupTest, AfterAnOutroTheSceneButtonsLeaveWithIt)
{
    StartEmptyDay({.outro = "#event | #delay\nFADEOUT\nFADEIN"}, 3);
    FinishDay(160);
    // Makes sure that an outro really ran, as the buttons would be missing without one too.
    ASSERT_EQ(CountLogged("Timeline finished.;Timeline type/ TimelineID/ Last step skipped;Outro"), 1);
    EXPECT_FALSE(Shows("SkipButton") || Shows("MenuButton"));
}

TEST_F(SummaryPopupTest, ALevelOutsideTheTableGetsNoSummary)
{
    StartEmptyDay({}, 3);
    // There is no level 99_1, so nothing may open, the summary must not count as seen and time has
    // to keep running.
    M::UI()->summaryPopup->Open("99", "1");
    RunFor(1s);
    EXPECT_FALSE(Shows("Popups/Summary"));
    EXPECT_FALSE(M::GM()->seenSummary);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SummaryPopupTest, OnlyTheFirstChoiceCounts)
{
    AddLevel({.id = "9_1", .gameplay = "#event | #delay\nENDLEVEL | 3"});
    AddLevel({.id = "9_2"});
    StartLevel("9_1");
    FinishDay(100);
    // The second press comes while the popup is already closing, and must not finish the level
    // twice.
    ASSERT_TRUE(Play("key Escape\nwait 0.1\nkey Escape\nwait 1"));
    FinishSwitch();
    EXPECT_EQ(CountLogged("Level Finished"), 1);
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
}

} // namespace

} // namespace qs
