/*
 * Plays the action minigames with scripted clicks and pointer moves in a started scene, then reads
 * the outcome from slider values, scales, counters, animations and target locks. Overrides made
 * with Set come before Start, while edits to live components come after it, because those objects
 * are fetched from the started scene. Start sets rows of a story script going, so the end of one
 * row lets the next begin, and Runs shows how far the story has got. Values that drift from frame
 * to frame are compared with a tolerance, those that have come to rest mostly exactly.
 */
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "game/minigames/action/MinigameGoTo.h"
#include "game/minigames/action/MinigameQTE.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Slider.h"
#include "tests/game/minigames/MinigameTest.h"

namespace qs {
namespace {

class ActionMinigamesTest : public MinigameTest {
protected:
    static float ValueOf(const std::string& slider) { return Get<Slider>(slider)->Value(); }
    // The actor has to be spawned already, as the lookup is dereferenced straight away.
    static bool IsLocked(const std::string& name)
    {
        return M::LM()->SpawnedActor(name)->GetComponent<Operative>()->targetLock;
    }

    /// The digit of the button to press.
    static int LitButton()
    {
        const Ref<MinigameQTE> match = Get<MinigameQTE>("Match");
        // Both conditions are needed: a button that is switched off does not count, whatever skin
        // it wears.
        const auto isLit = [&](const auto& button) {
            return button->Object()->IsActiveSelf() && button->skinType == match->rightButtonSkin;
        };
        // The index stands for the digit, so the buttons have to be stored in the order Strike0,
        // Strike1 and so on. With none lit the result is the number of buttons, which matches no
        // digit.
        return int(std::ranges::find_if(match->buttons, isLit) - match->buttons.begin());
    }
};

TEST_F(ActionMinigamesTest, TheOilDrainsAwayUntilTheGlassHasBeenFull)
{
    Start(lighthouse, Row("OilPump"));
    ASSERT_TRUE(Play(Repeat(3, "click Plunger\n")));
    // The oil already sinks between the clicks, hence the tolerance.
    EXPECT_NEAR(Thing("Oil")->LocalScale().y, 0.29f, 0.015f);
    RunFor(3s);
    EXPECT_EQ(Thing("Oil")->LocalScale(), Vec2(0));

    // Eleven quick clicks fill the glass from empty. The minigame still runs 0.3 s later and is
    // over after another 0.3 s, so a full glass ends it with a short delay, during which the oil
    // stays at full scale.
    ASSERT_TRUE(Play(Repeat(11, "click Plunger\n") + "wait 0.3"));
    EXPECT_EQ(Thing("Oil")->LocalScale(), Vec2(1));
    EXPECT_TRUE(Runs("OilPump"));
    RunFor(0.3s);
    EXPECT_FALSE(Runs("OilPump"));
}

TEST_F(ActionMinigamesTest, OnlyTheLitButtonRaisesTheBarAndEachWinTakesTheNextSequence)
{
    Set("MinigameQTE.sequences=[\"10\", \"2\"]");
    Start(lighthouse, Row("Match") + Row("Match"));
    EXPECT_FALSE(Shows("Strike2"));
    // The first sequence begins with 1, so a press on 0 leaves the bar at its starting value of
    // 0.1.
    ASSERT_TRUE(Play("click Strike0"));
    EXPECT_FLOAT_EQ(ValueOf("Heat"), 0.1f);
    ASSERT_TRUE(Play("click Strike1\nclick Strike1"));
    // Each right press adds 0.315, so two of them give 0.1 + 0.63 = 0.73, less the little that is
    // lost between the clicks.
    EXPECT_NEAR(ValueOf("Heat"), 0.1f + 2 * 0.315f, 0.01f);

    // Long enough for the bar to sink back to 0.1, which is its floor. The lit digit does not go
    // back with it.
    RunFor(12s);
    EXPECT_FLOAT_EQ(ValueOf("Heat"), 0.1f);
    EXPECT_EQ(LitButton(), 0) << "that of the highest segment reached";

    // Each start gives the buttons its own reaction in place of all those added before.
    int earlier = 0;
    Get<Root::SkinableButton>("Strike2")->onClick.Add([&] { ++earlier; });
    // From 0.1 three presses are worth 0.945 and carry the bar to the end, so the second Match row
    // starts with the sequence "2".
    ASSERT_TRUE(Play(Repeat(3, "click Strike0\n") + "wait 1"));
    EXPECT_EQ(LitButton(), 2);
    EXPECT_FALSE(Shows("Strike0"));
    ASSERT_TRUE(Play("click Strike2"));
    // The counter was added during the first match. It stays at 0 although the button works, as
    // the risen bar shows.
    EXPECT_EQ(earlier, 0);
    EXPECT_GT(ValueOf("Heat"), 0.1f);
}

TEST_F(ActionMinigamesTest, TheStrikerKeepsHerPaceAfterTheMatchIsLit)
{
    Set("MinigameQTE.sequences=[\"0\"]");
    Start(lighthouse, std::string(crew) + "MINIGAME | | Maren | work(skl=w) | Match\n");
    ASSERT_TRUE(Play("click Strike0\nclick Strike0\nwait 1"));
    ASSERT_FALSE(Runs("Match"));
    const auto figures = M::LM()->SpawnedActor("Maren")->FindAllInChildren<SkeletonAnimation>();
    // She may have several skeletons beneath her, and the pace is read from the one that is shown.
    const auto shown = std::ranges::find_if(figures, [](const auto& figure) { return figure->IsActiveAndEnabled(); });
    ASSERT_NE(shown, figures.end());
    ASSERT_TRUE((*shown)->Current());
    // The pace of the bar at its last press, until the script gives her something else to do.
    EXPECT_NEAR((*shown)->Current()->timeScale, 1 + (0.1f + 0.63f) * 2, 0.01f);
}

TEST_F(ActionMinigamesTest, TheWinchHoldsDuringAStrokeAndSlipsAfterOneThatIsTooLong)
{
    Start(lighthouse, Row("Winch"));
    ASSERT_TRUE(Play("press 170 460\nmove 320 460\nwait 1"));
    // A pixel of the stroke is worth 0.001 of the rack: 320 - 170 = 150 gives 0.15. The second of
    // waiting costs nothing because the pointer is still held.
    EXPECT_FLOAT_EQ(ValueOf("Rack"), 0.15f);
    // The wheel turns backwards by the same share of a full turn, 0.15 * 360 = 54 degrees.
    EXPECT_NEAR(Thing("Winch/Wheel")->LocalAngle(), 360 - 54, 0.01f);
    // Pulling back past the point of the press takes the rack to 0 and not below.
    ASSERT_TRUE(Play("move 20 460"));
    EXPECT_EQ(ValueOf("Rack"), 0);

    // At 360 the stroke is 190 long and still holds, giving 0.19. At 380 it is 210 long and the
    // winch lets go, which also returns the handle to its resting radius of 80.
    ASSERT_TRUE(Play("move 360 460\nmove 380 460"));
    EXPECT_EQ(Get<CircleCollider>("WinchHandle")->radius, 80);
    // Back on the handle, but without a new press.
    ASSERT_TRUE(Play("move WinchHandle"));
    RunFrames(40);
    // Without a grip the rack loses 0.00125 a frame, so 40 frames take 0.05 and leave 0.14.
    EXPECT_NEAR(ValueOf("Rack"), 0.19f - 40 * 0.00125f, 0.003f);
}

TEST_F(ActionMinigamesTest, TheWinchHoldsUnderThePauseMenu)
{
    Start(lighthouse, Row("Winch"));
    ASSERT_TRUE(Play("press 170 460\nmove 320 460\nrelease"));
    M::UI()->PauseGame();
    // Unpaused, these 40 frames would cost the released winch 0.05 and leave 0.10.
    RunFrames(40);
    EXPECT_FLOAT_EQ(ValueOf("Rack"), 0.15f);
}

TEST_F(ActionMinigamesTest, TheWinchHandleGetsItsSizeBackWhenAReleaseWasLost)
{
    Start(lighthouse, Row("Winch"));
    ASSERT_TRUE(Play("press WinchHandle"));
    M::UI()->PauseGame();
    // The release comes while the game is paused, so the handle does not hear of it and stays
    // enlarged after the menu is closed.
    ASSERT_TRUE(Play("wait 0.5\nrelease\nkey escape\nwait 0.5"));
    ASSERT_GT(Get<CircleCollider>("WinchHandle")->radius, 80);

    ASSERT_TRUE(Play("click WinchHandle"));
    EXPECT_EQ(Get<CircleCollider>("WinchHandle")->radius, 80);
}

TEST_F(ActionMinigamesTest, TheBoltCountsOnlyAlternateEnds)
{
    Start(attic, Row("Bolt"));
    const auto counter = [] { return Get<Text>("Bolt/Controls/Counter")->GetText(); };
    // The left end comes first here and does not count: the counter starts at 3 and waits for the
    // right end.
    ASSERT_TRUE(Play("press BoltHandle\nmove 640 260\nmove 300 260"));
    EXPECT_EQ(counter(), "x 3");
    // The second visit to 900 follows a trip to the middle only, so it takes nothing more off the
    // counter.
    ASSERT_TRUE(Play("move 900 260\nmove 640 260\nmove 900 260"));
    EXPECT_EQ(counter(), "x 2");
    ASSERT_TRUE(Play("move 300 260"));
    EXPECT_EQ(counter(), "x 1");
}

TEST_F(ActionMinigamesTest, TheGoToWaitsUntilEveryPlaceIsDoneAndNotJustReached)
{
    // What each does when done at a place is the scene's to set.
    Set("MinigameGoTo.OnFinishAnimationName=ambient");
    Start(lighthouse, crew + Row("TakePosts"));
    for (MinigameGoTo::Target& place : Get<MinigameGoTo>("TakePosts")->targets) {
        place.bubbleText.clear();
        // A place with a popup is done when the popup is closed, the others 1.5 s after arrival.
        // This is what leaves Amara busy at the note when Jonas has finished at the pump.
        place.onReachDelay = place.minigamePopup ? 0 : 1.5f;
    }
    ASSERT_TRUE(Play("click ToPump\nclick ToMatches\nclick ToWinch\nclick ToNote\nwait 4"));
    EXPECT_FALSE(Shows("ToPump"));
    EXPECT_FALSE(IsLocked("Jonas"));
    EXPECT_TRUE(IsLocked("Amara")) << "still reading the note";
    EXPECT_TRUE(Runs("TakePosts"));

    ASSERT_TRUE(Play("click 640 40\nwait 0.1"));
    EXPECT_FALSE(IsLocked("Amara"));
    EXPECT_FALSE(Runs("TakePosts"));
}

TEST_F(ActionMinigamesTest, AtAPostThatNamesNoAnimationTheOperativeWorks)
{
    Start(lighthouse, crew + Row("TakePosts"));
    for (MinigameGoTo::Target& place : Get<MinigameGoTo>("TakePosts")->targets) {
        place.operativeTarget->interactionAnimation.clear();
        // The delay outlasts the wait of 4 s, so Jonas is still busy at the pump when his
        // animation is read.
        place.onReachDelay = 10;
    }
    ASSERT_TRUE(Play("click ToPump\nwait 4"));
    EXPECT_EQ(M::LM()->SpawnedActor("Jonas")->GetComponent<Actor>()->GetCurrentAnimationName(), "work");
}

TEST_F(ActionMinigamesTest, TheGoToLeavesNobodyLocked)
{
    Start(lighthouse, "INIT_PC... | | Maren\nINIT_PC... | | Jonas\n" + Row("TakePosts"));
    // Henrik is not there, and Maren's place is on another graph.
    Get<OperativeTarget>("MatchPost")->node = Get<Node>("DoorMat");
    ASSERT_TRUE(Play("click ToWinch\nclick ToMatches\nclick ToPump"));
    // The comparison is exact: Maren's failed walk is the one problem reported, and the missing
    // Henrik adds none.
    EXPECT_EQ(TakeProblems(), "WalkTo failure\n");
    EXPECT_FALSE(IsLocked("Maren"));
    EXPECT_TRUE(IsLocked("Jonas"));

    SkipToBreak();
    RunFor(3s);
    EXPECT_FALSE(IsLocked("Jonas"));
    EXPECT_FALSE(M::LM()->storyBubble);
}

} // namespace
} // namespace qs
