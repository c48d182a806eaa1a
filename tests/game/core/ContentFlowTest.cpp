/*
 * Follows the game from content to content: title, level, cutscenes, map and credits. A test
 * typically writes a level row with its script, boots, asks MainManager for a switch, waits until
 * it is done and reads from the log which contents loaded and from where. Requests made while a
 * switch runs are expected to start no further one, so FinishSwitch has to come between two that
 * should both count. Level objects, time scale and curtain are shared state that must not outlast
 * their content.
 */
#include "tests/game/GameTest.h"

#include "engine/ui/Image.h"
#include "game/audio/Theme.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/level/stage/Togglable.h"
#include "game/menus/LoadingMenu.h"
#include "game/simulation/actors/Actor.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {
namespace {

using enum ContentType;
using testing::ElementsAre;
using testing::HasSubstr;

class ContentFlowTest : public GameTest {
protected:
    // A single text with a delay of 100 keeps a level in its intro, so it does not move on by
    // itself during a test.
    const std::string longScene = "#event|#delay\nTEXT|100";

    static ContentType Content() { return M::MM()->GetContentType(); }
    static bool IsCurtainUp() { return !FindObject("Curtain"); }

    /// The contents loaded so far, each with its source.
    std::vector<std::string> Visits() const
    {
        std::vector<std::string> visits = Logged("Content loaded.");
        // Drops everything up to and including the 9 characters of the label, and the last
        // semicolon with what follows it: "Level ID;GamePlay;MainMenu;" becomes
        // "GamePlay;MainMenu".
        for (std::string& visit : visits) visit = visit.substr(0, visit.rfind(';')).substr(visit.find("Level ID;") + 9);
        return visits;
    }
};

TEST(LevelIdTest, OnlyTwoPlainNumbersThatFitAreALevelId)
{
    // A line break at the end is forgiven, but a sign, a third part or a number too large for an
    // int turns both numbers into -1.
    const std::tuple<const char*, int, int> cases[] = {
        {"12_07", 12, 7}, {"1_2\n", 1, 2},  {"1_a", -1, -1},   {"_1", -1, -1},
        {"", -1, -1},     {"-1_2", -1, -1}, {"1_2_3", -1, -1}, {"1_99999999999", -1, -1}};
    for (const auto& [id, location, level] : cases) {
        const MainManager::LevelNumbers numbers = MainManager::SplitLevelID(id);
        EXPECT_EQ(std::pair(numbers.locationNo, numbers.levelNo), std::pair(location, level)) << id;
    }
    EXPECT_EQ(MainManager::SplitLocationName("3_bath_house"), 3);
    EXPECT_EQ(MainManager::MergeLevelID(MainManager::SplitLocationName("3_"), 1), "");
}

TEST_F(ContentFlowTest, ALocationIsBuiltUnderTheLoadingScreenAndGoneAfterTheNextSwitch)
{
    WriteContent("templates/Actors/Prop.yaml", "name: Prop");
    WriteContent("templates/Themes/Shanty.yaml", "{name: Shanty, components: [Theme]}");
    AddLevel({.scene = "[{name: Floor}, {name: Wall}]",
              .actors = "Maren Prop Nobody Maren",
              .themes = "Shanty Shanty",
              .intro = longScene});
    Set("MainConfig.loadingScreenMinTime=1");
    Boot();
    M::MM()->PlayLevel("9_1", TimelineType::Summary);

    ASSERT_TRUE(RunUntil([] { return M::MM()->IsLoading(); }));
    const float start = Time::RealNow();
    float fill = 0;
    // Steps one frame at a time while the loading screen is visible; the bar may neither fall back
    // nor jump by 0.05 or more.
    while (FindObject("LoadingMenu/Visuals")) {
        const float now = Get<Image>("LoadingMenu/Visuals/Bar/Fill")->FillAmount();
        EXPECT_THAT(now - fill, testing::AllOf(testing::Ge(0), testing::Lt(0.05f))) << "the bar moves smoothly";
        fill = now;
        RunFrames();
    }
    EXPECT_FLOAT_EQ(fill, 0.99f);
    EXPECT_NEAR(Time::RealNow() - start, 2.1f, 0.15f);

    // The row's four words hold three different names, of which two end up as templates. Themes
    // are not merged like this: Shanty, named twice, gives two objects.
    EXPECT_EQ(M::LM()->actorTemplates.size(), 2u);
    EXPECT_FALSE(FindObject("Prop") || Find<Actor>()) << "no warm-up copy is left";
    EXPECT_TRUE(FindObject("9_test/Wall")->Parent()->GetComponent<SimpleTogglable>());
    EXPECT_EQ(FindObjects("ThemeConfig/Shanty").size(), 2u) << "a theme for each time the row names it";
    EXPECT_EQ(M::MM()->levelObject->SceneName(), "spawned_objects");

    Show(MapMenu);
    EXPECT_FALSE(FindObject("Wall") || FindObject("Shanty") || M::MM()->levelObject);
}

TEST_F(ContentFlowTest, CallsDuringASwitchChangeNothing)
{
    AddLevel({.intro = longScene});
    Set("MainConfig.loadingScreenMinTime=0");
    Boot();
    M::MM()->PlayLevel("9_1", TimelineType::Summary);
    // None of these may replace the running switch or queue up behind it; the visits at the end
    // would show an extra entry.
    M::MM()->PlayLevel("1_2", TimelineType::Intro);
    M::MM()->PlayContent(GamePlay, MainMenu, "1_3");
    M::MM()->PlayNewProfile();
    M::MM()->EscapeContent();
    FinishSwitch();
    EXPECT_EQ(M::MM()->LevelID(), "9_1");
    EXPECT_EQ(M::LM()->timelineTypeToFinishAfter, TimelineType::Summary);

    M::MM()->PlayNextContent();
    FinishSwitch();
    EXPECT_THAT(Visits(), ElementsAre("MainMenu;SplashScreen", "GamePlay;MainMenu", "MainMenu;GamePlay"));
}

TEST_F(ContentFlowTest, AReloadAskedForDuringASwitchReadsTheSheetsButPlaysNothingMore)
{
    AddLevel({.intro = longScene});
    Set("MainConfig.loadingScreenMinTime=1");
    Boot();
    M::MM()->PlayLevel("9_1", TimelineType::Summary);
    // Holding the old sheet keeps its memory in use, so a different address below proves that a
    // new one was read.
    const auto levels = M::MM()->LevelSheet();
    M::MM()->ReplayWithReload();
    RunFor(0.5s);
    EXPECT_NE(M::MM()->LevelSheet().get(), levels.get()) << "read while the level loads";
    FinishSwitch();
    // Time enough for a queued replay to show up among the visits.
    RunFor(3s);
    EXPECT_THAT(Visits(), ElementsAre("MainMenu;SplashScreen", "GamePlay;MainMenu"));
}

TEST_F(ContentFlowTest, ALevelWithoutARowLeadsToTheMainMenu)
{
    StartLevel("7_7");
    RunFor(1s);
    EXPECT_EQ(TakeWarnings(), "Level 7_7 not declaired\n");
    EXPECT_THAT(Visits(), ElementsAre("MainMenu;SplashScreen", "MainMenu;MainMenu"));
    EXPECT_TRUE(Scenes::IsLoaded("main") && IsCurtainUp());
}

TEST_F(ContentFlowTest, ALevelWithNothingToPlayIsLeftOnceItHasLoaded)
{
    // A new profile starts with 0_1, here a cutscene level without a script, so it is left for the
    // main menu after loading.
    AddLevel({.id = "0_1", .type = "CS"});
    Boot();
    M::MM()->PlayNewProfile();
    RunFor(5s);
    EXPECT_THAT(Visits(), ElementsAre("MainMenu;SplashScreen", "CutsceneIntro;MainMenu", "MainMenu;CutsceneIntro"));
    TakeWarnings();
}

TEST_F(ContentFlowTest, TheLastLevelLeadsThroughEpilogueAndCreditsToTheTitle)
{
    const std::string shortScene = "#event|#delay\nTEXT|0.1";
    // These two rows supply the epilogue and the credits; their short texts let both end by
    // themselves.
    AddLevel({.id = "0_2", .type = "CS", .intro = shortScene});
    AddLevel({.id = "0_3", .type = "CS", .intro = shortScene});
    StartLevel(TestLevel{.intro = longScene});
    M::MM()->PlayContentAfterLevel();
    ASSERT_TRUE(RunUntilLogged("Level ID;MainMenu"));
    EXPECT_THAT(Visits(), ElementsAre("MainMenu;SplashScreen", "GamePlay;MainMenu", "CutsceneOutro;GamePlay",
                                      "CutsceneCredits;CutsceneOutro", "MainMenu;CutsceneCredits"));
    EXPECT_THAT(Logged("Root;Credits"), ElementsAre("Root;Credits Started;", "Root;Credits Finished;"));
}

TEST_F(ContentFlowTest, EscapeLeadsBackStepByStepAndAsksBeforeLeavingALevelOrTheGame)
{
    const auto escape = [] { ASSERT_TRUE(Play("key Escape\nwait 1.5")); };
    StartLevel(TestLevel{.intro = longScene});
    M::PP()->SetCurrentName("Ida");
    const Ref<ConfirmationPopup> question = M::UI()->confirmationPopup;

    escape();
    EXPECT_TRUE(question->isOpen);
    // A second Escape declines: the question closes and the level goes on.
    escape();
    EXPECT_FALSE(question->isOpen);
    EXPECT_EQ(Content(), GamePlay);

    escape();
    question->OnConfirm();
    FinishSwitch();
    EXPECT_EQ(Content(), MapMenu);

    M::UI()->CloseOpenPopups();
    RunFor(1s);
    escape();
    EXPECT_EQ(Content(), MainMenu);
    escape();
    EXPECT_FALSE(World::Current().IsQuitRequested());
    question->OnConfirm();
    EXPECT_TRUE(World::Current().IsQuitRequested());
}

TEST_F(ContentFlowTest, NeitherAPauseNorAScriptsCurtainOutlastsItsContent)
{
    StartLevel(TestLevel{.intro = "#event|#duration|#delay\nFADEOUT|0.1\nTEXT||100"});
    RunFor(1s);
    ASSERT_FALSE(IsCurtainUp());

    // Two pauses overlap while the speed is multiplied. Ending one leaves the scale at 0, and the
    // 4 shows once the other has ended too.
    M::MM()->TimeScaleTutorial(true);
    M::MM()->TimeScaleGameplayPause(true);
    M::MM()->TimeScaleDebugMultiply(4);
    M::MM()->TimeScaleGameplayPause(false);
    EXPECT_EQ(Time::Scale(), 0);
    M::MM()->TimeScaleTutorial(false);
    EXPECT_EQ(Time::Scale(), 4);

    // This pause is not lifted and the factor 4 is still set, so the switch itself has to bring
    // the scale back to 1.
    M::MM()->TimeScalePopup(true);
    M::PP()->SetCurrentName("Ida");
    Show(MainMenu);
    RunFor(1s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsCurtainUp());
}

} // namespace
} // namespace qs
