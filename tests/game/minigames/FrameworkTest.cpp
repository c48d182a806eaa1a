/*
 * Checks what minigames have in common: starting from a script row, being skipped or won,
 * borrowing a shared popup, and handing the skip button and the story back. One parameterized test
 * takes each kind through a skip and then a full win, using input recipes built in a table. The
 * other tests look at single situations such as Escape, the pause menu, a rewind or a missing
 * popup. Most of them place a second row after the first, because its start proves that the story
 * was released.
 */
#include "game/input/InputManager.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/minigames/MinigamePopup.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "tests/game/minigames/MinigameTest.h"

namespace qs {
namespace {

// The fields are filled by position in the table below, so their order matters. The stage is
// script text that runs before the minigame's row, and the actors go into the row itself.
struct Kind {
    std::string minigame, location, stage, actors;
    /// Input that leaves it half done, and input that wins it from its start.
    std::string begin, win;
};

// GoogleTest finds this by the type's namespace and, through PrintToStringParamName, builds the
// test names from it. The minigame names therefore have to be unique and made of letters, digits
// or underscores.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.minigame; }

// It has static members only and no test body, so it is never run as a test itself.
struct Kinds : MinigameTest {
    static std::vector<Kind> All()
    {
        std::string scraps, cups, chart, winch, match;
        for (const char i : std::string("123456")) {
            scraps += std::string("press Scrap") + i + "\nmove Gap" + i + "\nrelease\n";
            // There are six scraps and tiles but five cups. The pause lets each cup reach its
            // place before the next click.
            if (i < '6') cups += std::string("click Cup") + i + "\nwait 0.5\n";
            // The tiles lie in two rows of three, 147 apart. Tile 5 has '5' - '1' = 4, and 4 % 3 =
            // 1, so x = 493 + 147 = 640, and y = 333 for the second row.
            const int x = 493 + (i - '1') % 3 * 147, y = i < '4' ? 187 : 333;
            // Each tile is dragged twice by its pin, past both sides of its point and then up to
            // the top of the screen.
            chart += Repeat(2, std::string("press Tile") + i + "/Pin\n" + Move(x - 20, y) + Move(x + 20, y) +
                                   Move(640, 40) + "release\n");
        }
        // Seven strokes, each with a press of its own and ending 60 further right, because a
        // single stroke that gets too long makes the winch slip.
        for (int x = 320; x <= 680; x += 60) winch += "press WinchHandle\n" + Move(x, 460) + "release\n";
        for (const char digit : std::string("110221220")) match += std::string("click Strike") + digit + "\n";
        // The click has to wait for the popup's log line, or it would come before there is
        // something to dismiss.
        const std::string say = "until \"Popup show.;Popup;ClickToContinue\"\nclick 640 40\n";
        // Each place is finished before the next one is clicked. The note differs from the rest:
        // it is closed by a plain click once its reader has had 2.5 s to get there.
        const std::string posts = "click ToPump\n" + say + "click ToNote\nwait 2.5\nclick 640 40\nclick ToMatches\n" +
                                  say + "click ToWinch\n" + say;
        // The attack key is held until the first door opens and released for the walk. In the
        // second room it stays down, and the test waits for the fight to end.
        const std::string fight = "key space down\nuntil CellarDoor\nkey space up\nkey right down\nuntil CellarDoor\n"
                                  "key right up\nkey space down\n";
        return {
            {"MedalCloseUp", attic, "", "", "", "click 640 40"},
            {"Padlock", attic, "", "", "press Padlock/Spot\nmove 640 40\nrelease", "click Padlock/Spot"},
            {"Photograph", attic, "", "", "press Scrap1\nmove Gap1\nrelease\npress Scrap2\nmove Gap2", scraps},
            {"Chart", attic, "", "", "click Tile1", chart},
            {"Cups", attic, "", "", "click Cup1\nwait 0.5\nclick Cup2", cups},
            {"Bolt", attic, "", "", "press BoltHandle\nmove 900 260\nrelease",
             "press BoltHandle\nmove 900 260\nmove 300 260\nmove 900 260\nrelease"},
            {"OilPump", lighthouse, "", "", Repeat(5, "click Plunger\n"), Repeat(12, "click Plunger\n")},
            {"Winch", lighthouse, "", "", "press WinchHandle\nmove 320 460", winch},
            {"Match", lighthouse, crew, "Maren", "click Strike1\nclick Strike1", match},
            {"TakePosts", lighthouse, crew, "", "click ToNote\nwait 2.5", posts},
            {"BroomFight", lighthouse, sweeper, "Sweeper", "key space down\nwait 4\nkey space up", fight},
        };
    }

    static std::string Move(int x, int y) { return "move " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
};

class EveryKindTest : public MinigameTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryKindTest, IsSkippedHalfwayAndThenWonFromItsStart)
{
    const Kind& kind = GetParam();
    const std::string row = Row(kind.minigame, kind.actors);
    // The same minigame stands in the script twice, before and after the break. The second run
    // uses the same object, so state left over from the skipped run would spoil the win.
    Start(kind.location, kind.stage + row + "BREAK\nTEXT\nTEXT | 1\n" + row);
    const Ref<Minigame> minigame = Named(kind.minigame);
    std::string raised;
    // Collected in one string, so that order and number of the events are checked together.
    minigame->onSkip.Add([&] { raised += "skip "; });
    minigame->onSuccess.Add([&] { raised += "success "; });

    ASSERT_TRUE(Play(kind.begin));
    ASSERT_TRUE(minigame->IsRunning());
    SkipToBreak();
    // A skip counts as a success too, and is announced first.
    EXPECT_EQ(raised, "skip success ");
    // The release belongs to the drag that some kinds had begun before the skip. It must not bring
    // anything back.
    ASSERT_TRUE(Play("wait 0.6\nrelease"));
    EXPECT_TRUE(OffersSkip());
    EXPECT_FALSE(M::IN()->ActivePopup());
    EXPECT_FALSE(Shows("StoryPopupDim"));

    // The text lines after the break leave a gap between the two runs, in which the skip button
    // and the closed popups could be checked.
    ASSERT_TRUE(RunUntil([&] { return minigame->IsRunning(); }, 2s));
    RunFor(0.5s);
    EXPECT_FALSE(OffersSkip());
    ASSERT_TRUE(Play(kind.win));
    ASSERT_TRUE(RunUntil([&] { return !minigame->IsRunning(); }, 30s));
    RunFor(2s);
    // The win adds one success and no further skip.
    EXPECT_EQ(raised, "skip success success ");
    EXPECT_TRUE(OffersSkip());
}

INSTANTIATE_TEST_SUITE_P(Minigames, EveryKindTest, testing::ValuesIn(Kinds::All()), testing::PrintToStringParamName());

using MinigameFrameworkTest = MinigameTest;

// The notice has no row in the script: it is there from the beginning, over the cups that the
// script starts.
TEST_F(MinigameFrameworkTest, OneShownBeforeItsStartIsDoneWithAtTheFirstClick)
{
    Start(attic, Row("Cups"), R"(
name: Level
children: [{name: Notice, position: [100, 0], components: [MinigamePopup: {visibleBeforeStart: true}]}]
)");
    int successes = 0;
    Named("Notice")->onSuccess.Add([&] { ++successes; });
    const Vec2 cup = PlaceOf("Cup1");
    ASSERT_TRUE(Shows("Notice"));

    ASSERT_TRUE(Play("click Cup1\nwait 0.5\nclick 640 40\nwait 0.5"));
    EXPECT_FALSE(Shows("Notice"));
    // Two clicks were made, and only the first may finish the notice.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(PlaceOf("Cup1"), cup) << "the click was the notice's";
    EXPECT_TRUE(Runs("Cups"));
    EXPECT_FALSE(OffersSkip()) << "the skip button is the cups' to give back";
}

TEST_F(MinigameFrameworkTest, APuzzleGetsItsPopupBackAfterEscape)
{
    Start(attic, Row("Photograph"));
    // Escape comes in the middle of a drag, so the release that follows finds no popup open.
    ASSERT_TRUE(Play("press Scrap1\nmove 640 500\nkey escape\nrelease"));
    EXPECT_FALSE(M::IN()->ActivePopup());

    // Within the second of waiting the popup returns by itself, and the second scrap can be
    // dragged as usual.
    ASSERT_TRUE(Play("wait 1\npress Scrap2\nmove Gap2\nrelease"));
    EXPECT_EQ(PlaceOf("Scrap1"), Vec2(102, -2.4f));
    EXPECT_EQ(PlaceOf("Scrap2"), PlaceOf("Gap2"));
}

TEST_F(MinigameFrameworkTest, EscapeSetsACloseUpAsideUntilTheNextClick)
{
    const std::pair<std::string, std::string> closeUps[] = {{"MedalCloseUp", "SmallStoryPopup"},
                                                            {"CharterCloseUp", "MediumStoryPopup"}};
    for (const auto& [closeUp, popup] : closeUps) {
        // The cups come next in the script, so they stay hidden for as long as the close-up holds
        // the story.
        Start(attic, Row(closeUp) + Row("Cups"));
        ASSERT_TRUE(Play("wait 0.5\nkey escape\nwait 1"));
        EXPECT_FALSE(Shows(popup)) << closeUp;
        EXPECT_TRUE(Runs(closeUp)) << "the story waits for " << closeUp;
        EXPECT_FALSE(Shows("Cups")) << closeUp;

        // The click need not hit the close-up, which is out of sight by now. It ends the minigame
        // rather than showing it again.
        ASSERT_TRUE(Play("click 640 40\nwait 0.5"));
        EXPECT_FALSE(Runs(closeUp)) << closeUp;
        EXPECT_TRUE(Runs("Cups")) << "the story goes on after " << closeUp;
    }

    // One Escape reaches every open popup, the pause menu and the close-up under it.
    Start(attic, Row("MedalCloseUp"));
    ASSERT_TRUE(Play("wait 0.5"));
    M::UI()->settingsPopup->Open();
    ASSERT_TRUE(Play("wait 0.5\nkey escape\nwait 1"));
    EXPECT_FALSE(M::UI()->settingsPopup->IsHalfOpen());
    EXPECT_FALSE(Shows("SmallStoryPopup"));
    EXPECT_TRUE(Runs("MedalCloseUp"));
}

TEST_F(MinigameFrameworkTest, AClickOnAPausingPopupLeavesTheCloseUpUnderIt)
{
    Start(attic, Row("MedalCloseUp"));
    ASSERT_TRUE(Play("wait 0.5"));
    M::UI()->confirmationPopup->Open([] {}, [] {}, "title", "message", "yes", "no");
    ASSERT_TRUE(Play("wait 0.5\nclick 640 40\nwait 0.2"));
    // Makes sure that the click did not close the confirmation, so the close-up is tested with the
    // other popup still on top.
    ASSERT_TRUE(M::UI()->IsAnyPausingPopupOpen());
    EXPECT_TRUE(Runs("MedalCloseUp"));
}

TEST_F(MinigameFrameworkTest, APuzzleWaitsUnderThePauseMenu)
{
    Start(attic, Row("Cups"));
    // The click on the third cup comes while the menu is open. Had it been taken, the cup would
    // have left the lower half by the last check.
    ASSERT_TRUE(Play("click MenuButton\nwait 0.5\nclick Cup3\nkey escape\nwait 0.45"));
    EXPECT_LT(PlaceOf("Cup3").y, 0);

    // After the menu has gone the puzzle takes clicks again, and half a second is enough for a cup
    // to reach its place.
    ASSERT_TRUE(Play("wait 1\nclick Cup1\nwait 0.5"));
    EXPECT_EQ(PlaceOf("Cup1"), PlaceOf("Cups/Place1"));
}

TEST_F(MinigameFrameworkTest, TheCloseButtonEndsOnlyTheMinigameThatHasThePopupNow)
{
    Start(attic, Row("Photograph") + "BREAK\n" + Row("CharterCloseUp"));
    // The photograph uses the same popup as the close-up after it, but without the close button.
    EXPECT_FALSE(Shows("MediumStoryPopup/Panel/Close"));
    SkipToBreak();
    RunFor(0.6s);
    // With clicks elsewhere switched off, the close button is the only thing left that can end the
    // close-up.
    Get<MinigamePopup>("CharterCloseUp")->closeOnClick = false;
    // Were it finished again, it would be hidden again.
    Thing("Photograph")->SetActive(true);

    ASSERT_TRUE(Play("click MediumStoryPopup/Panel/Close\nwait 1"));
    EXPECT_FALSE(Runs("CharterCloseUp"));
    EXPECT_FALSE(Shows("MediumStoryPopup"));
    EXPECT_TRUE(Shows("Photograph"));
}

TEST_F(MinigameFrameworkTest, ARewindKeepsTheHiddenMinigamesAndStopsTheOneThatRuns)
{
    Start(attic, Row("Padlock") + Row("Cups"));
    ASSERT_TRUE(Play("click Padlock/Spot\nwait 0.5"));
    ASSERT_TRUE(Runs("Cups"));

    // The rewind happens while the cups run and the solved padlock is hidden. Both have to be
    // usable again from the start of the script.
    M::LM()->SoftRestart(TimelineType::Intro);
    RunFor(1s);
    EXPECT_FALSE(Shows("LargeStoryPopup"));
    ASSERT_TRUE(Play("click Padlock/Spot\nwait 0.5"));
    EXPECT_TRUE(Runs("Cups"));
}

TEST_F(MinigameFrameworkTest, LeavingTheLevelLeavesNoPopupBehind)
{
    Start(attic, Row("Chart"));
    // The level is left while the chart is still open, without a win or a skip to close its popup.
    Show(ContentType::MapMenu);
    RunFor(1s);
    EXPECT_FALSE(Shows("MediumStoryPopup"));
    EXPECT_FALSE(Shows("StoryPopupDim"));
    EXPECT_FALSE(M::IN()->ActivePopup());
}

TEST_F(MinigameFrameworkTest, OneWhosePopupIsMissingSaysSoAndLetsTheStoryGoOn)
{
    Start(attic, Row("Padlock") + Row("Cups") + Row("Seal"));
    // Taken away while the padlock still runs, since a minigame looks for its popup at its own
    // start.
    M::UI()->storyPopup1500x1000 = nullptr;
    ASSERT_TRUE(Play("click Padlock/Spot\nwait 0.5"));
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Could not find chosen popup for minigame: Cups"));
    // The seal comes after the cups, so it runs only if they were passed over.
    EXPECT_TRUE(Runs("Seal"));
}

} // namespace
} // namespace qs
