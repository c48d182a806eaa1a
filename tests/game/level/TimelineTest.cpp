/*
 * Plays short scripts in a running level and checks what the timeline makes of them: when rows
 * start, how bad ones are reported, and what skips, clears, tutorials and hints leave behind. A
 * test starts its rows as an intro or as gameplay, lets game time pass or plays clicks, then looks
 * at scene objects, the input blocker, the time scale and the current timeline. Scripts often end
 * in the hold row, because a timeline that ran out would be gone before the checks. The later
 * fixtures follow guests at the fair and the way from gameplay to outro, summary or map.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/base/Strings.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/input/InputManager.h"
#include "game/level/TimelineEvent.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/achievements/AchievementsMessagePopup.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/objectives/hints/HintPointer.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "game/ui/popups/Popup.h"
#include "tests/game/simulation/FairTest.h"

namespace qs {
namespace {

// Adds a stopwatch for rows and one tutorial script that three tests share. Each test starts its
// own level, since the script has to be known before the start.
class TimelineTest : public ScriptTest {
protected:
    /// When each row starts, in seconds after the first.
    std::map<int, float> RecordStarts(Duration time)
    {
        // The handler is not removed when this method returns, so it shares ownership of the map
        // and can still write to it when later rows start.
        const auto starts = std::make_shared<std::map<int, float>>();
        // Only rows that start after this point are recorded. The caller's first row has a delay
        // of 0.2, which leaves time to subscribe before it starts.
        M::EM()->TimelineEventStarted.Add(
            [starts](Ref<TimelineEvent> event) { (*starts)[event->sourceRow] = Time::Now(); });
        RunFor(time);
        // The map is sorted by row, so this is the start of the lowest row number. At least one
        // row must have started by now, because an empty map has no first entry to read.
        const float first = starts->begin()->second;
        for (auto& [row, at] : *starts) at -= first;
        return *starts;
    }

    // An arg of 3 makes the Lamp row the place where the script goes on when the tutorial is
    // declined or skipped. The sign begins as Closed, so Open or Lunch shows that a tutorial row
    // has run.
    static constexpr const char* tutorial = R"(
        TUTORIAL | 0.2 | | | | 3
        TOGGLE | 1 | | Sign | | Open
        TOGGLE | 1 | | Sign | | Lunch
        TOGGLE | 2 | | Lamp | | 1
        ENDLEVEL | 50)";
};

TEST_F(TimelineTest, JoinedRowsGoByTheirDelaysAndTheNextBlockWaitsForAllOfThem)
{
    // Rows are numbered from 0 here, without the header. The camera (row 1) starts with row 0 and
    // lasts 2 s, while rows 2 and 3 add up their delays: 0.5, then 0.5 + 0.5 = 1. Row 4 waits for
    // the longest of them, the camera, and then for its own delay: 2 + 1 = 3.
    StartIntro(R"(
        TEXT | 0.2
        CAMERA... | | 2 | | 1 1
        TEXT | 0.5
        ...TEXT | 0.5
        TEXT | 1)" +
               std::string(hold));
    const std::map<int, float> starts = RecordStarts(4s);
    EXPECT_NEAR(starts.at(2), 0.5f, 0.08f);
    EXPECT_NEAR(starts.at(3), 1, 0.1f);
    EXPECT_NEAR(starts.at(4), 3, 0.1f);
}

TEST_F(TimelineTest, BadRowsAreReportedWithTheirLinesAndTheScriptGoesOn)
{
    StartIntro(R"(
        DANCE
        ACT
        SPAWN | | | Maren | Middle
        ACT | | | Maren Jonas | Middle
        CAMERA | | | | 0 0 -2
        STOCKER | | | Buns | | -x
        SPAWN | | | Voss | Middle
        ACT | | | Maren | Island
        TOGGLE | | | Lamp | | 1)" +
               std::string(hold));
    // The lamp's row follows all the bad ones, so once it shows, each of them has been dealt with
    // and none has stopped the script.
    ASSERT_TRUE(RunUntil([] { return Shows("Lamp"); }, 10s));
    const std::vector<std::string> expected{
        "Intro LINE 2: Unrecognized timeline event name \"DANCE\"",
        "Intro LINE 3: ACT event has to have actor",
        "Intro LINE 5: ACT supports exactly one actor \"Maren Jonas\"",
        "Intro LINE 6: CAMERA size(third number in #place) must be greater than 0 \"-2\"",
        "Intro LINE 7: STOCKER unsupported arg \"x\"",
        "Intro LINE 8: You try to spawn actor that had not been declared for this level \"Voss\"",
        "Intro LINE 9: ACT has no way to place \"Island\"",
    };
    EXPECT_EQ(ScriptErrors(), expected);
    EXPECT_EQ(PositionOf("Maren"), Vec3(5, 1, 1));
}

TEST_F(TimelineTest, SkipStopsAtEachBreakAndASkippedSceneGoesOnRecordAsSkipped)
{
    // Delays of 9 s are far longer than the test waits, so the sign and the lamp can only change
    // because a skip carries out the rows it passes.
    Start({.intro = Script(R"(
        TOGGLE | 9 | | Sign | | Open
        BREAK
        TOGGLE | 9 | | Lamp | | 1)"),
           .gameplay = Script(hold)});
    // The check of introWatched reads this entry of the profile, so it is added before the intro
    // ends.
    M::PP()->AddLevelData("9_1");

    ASSERT_TRUE(Play("wait 1\nclick SkipButton"));
    EXPECT_TRUE(Shows("Sign/Open"));
    EXPECT_FALSE(Shows("Lamp"));
    EXPECT_EQ(Running()->CurrentStepNumber(), 2);

    // No BREAK is left, so this skip carries out the lamp's row, ends the intro and brings on the
    // gameplay, with control given back to the player.
    ASSERT_TRUE(Play("click SkipButton\nwait 0.2"));
    EXPECT_TRUE(Shows("Lamp"));
    EXPECT_EQ(Running()->type, TimelineType::Gameplay);
    EXPECT_EQ(M::PP()->GetLevelData("9_1")->introWatched, 1);
    EXPECT_TRUE(M::IN()->controlAllowed);
}

TEST_F(TimelineTest, TheSkipButtonAnswersThroughAFadingCurtainButNotThroughABlackOne)
{
    struct Case {
        const char* name;
        const char* rows;
        const char* before;
        bool skips;
    };
    // The first case clicks at once, while the scene is still fading in. In the second the fade
    // starts at 0.1 and takes 1 s, so a click at about 0.4 meets a half-drawn curtain. In the
    // third a duration of 0 makes the screen black at once.
    const Case cases[] = {
        {"the scene's first fade-in", "TOGGLE | 9 | | Lamp | | 1", "", true},
        {"a script's fade to black", "FADEIN | | 0\nFADEOUT | 0.1 | 1", "wait 0.4\n", true},
        {"a script's black screen", "FADEOUT | | 0", "wait 0.4\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartIntro(c.rows + std::string(hold));
        // The log keeps growing from case to case, so only the difference tells whether this click
        // skipped.
        const int skipped = CountLogged("Timeline skipped.");
        ASSERT_TRUE(Play(c.before + std::string("click SkipButton\nwait 0.1")));
        EXPECT_EQ(CountLogged("Timeline skipped.") - skipped, c.skips ? 1 : 0);
    }
}

TEST_F(TimelineTest, DecliningTheTutorialJumpsOverItsRows)
{
    StartGameplay(tutorial);
    EXPECT_EQ(Running()->GetWholeTime(), 53);
    // After the answer the lamp needs only its own delay of 2 s, so 2.5 s are enough. Had the
    // tutorial's rows run first, it would have taken 1 + 1 + 2 = 4 s.
    ASSERT_TRUE(Play("wait 1.5\nclick Answers/No\nwait 2.5"));
    EXPECT_TRUE(Shows("Sign/Closed"));
    EXPECT_TRUE(Shows("Lamp"));
    EXPECT_FALSE(M::IN()->TutorialBlockActive());
}

TEST_F(TimelineTest, AnAcceptedTutorialBlocksInputUntilItsLastRow)
{
    StartGameplay(tutorial);
    // Counted from the answer, Open comes at 1 s and Lunch at 2 s. The block must still hold at
    // 1.5 s and be gone at 2.5 s, before the lamp's row is due at 4 s.
    ASSERT_TRUE(Play("wait 1.5\nclick Answers/Yes\nwait 1.5"));
    EXPECT_TRUE(Shows("Sign/Open"));
    EXPECT_TRUE(M::IN()->TutorialBlockActive());
    RunFor(1s);
    EXPECT_FALSE(M::IN()->TutorialBlockActive());
}

TEST_F(TimelineTest, ASkippedTutorialGoesOnRightAfterItsRows)
{
    StartGameplay(tutorial);
    // No time passes between the skips or before the checks. A skipped TOGGLE takes effect
    // elsewhere, but the rows of a tutorial are left out, so the sign stays Closed.
    Running()->Skip();
    Running()->Skip();
    EXPECT_TRUE(Shows("Sign/Closed"));
    EXPECT_TRUE(Shows("Lamp"));
}

TEST_F(TimelineTest, AHintHaltsTheGameUntilItsObjectIsClicked)
{
    // The hint names the Bell, so the click at 900 600, away from it, must neither start time
    // again nor let the lamp's row run.
    StartGameplay("TUTORIAL_HINT | 1.2 | | | Bell | | Ring it\nTOGGLE | | | Lamp | | 1" + std::string(hold));
    ASSERT_TRUE(Play("wait 2\nclick 900 600\nwait 0.5"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("Lamp"));
    ASSERT_TRUE(Play("click Bell\nwait 0.5"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("Lamp"));
}

TEST_F(TimelineTest, ALateHintGivesBackTheBlockItInterruptedAndASkipLiftsThat)
{
    // The first hint waits for an attempt to delete and has no object. The second waits for
    // nothing, so it already blocks input for the Bell when the first one breaks in.
    StartGameplay("TUTORIAL_HINT | | | | | deleteInventory | Keep it\nTUTORIAL_HINT | | | | Bell" + std::string(hold));
    RunFor(1.5s);
    M::IN()->OnDeleteItemAttempt();
    EXPECT_FALSE(M::IN()->GetTutorialBlocker().object);
    ASSERT_TRUE(Play("click 900 600"));
    // Ending the late hint must bring back the Bell's block, not simply clear the blocker, or the
    // hint still running would no longer hold the player.
    EXPECT_EQ(M::IN()->GetTutorialBlocker().object, FindObject("Bell"));
    Running()->Skip();
    EXPECT_FALSE(M::IN()->TutorialBlockActive());
}

TEST_F(TimelineTest, APromptToClickAnywhereGoesWithItsHintHoweverTheHintEnds)
{
    // The lambdas return void because a fatal assertion needs that. When one fails it leaves only
    // the lambda, and the test goes on.
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"a click", [] { ASSERT_TRUE(Play("click 900 600\nwait 0.5")); }},
        {"autoplay's press", [] { M::IN()->ForceTutorialClick(); }},
        {"a skip", [] { Running()->Skip(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartGameplay("TUTORIAL_HINT | | | | | | Now serve them in pairs\nTOGGLE | | | Lamp | | 1" + std::string(hold));
        RunFor(1.5s);
        const Ref<Popup> prompt = M::UI()->clickToContinueTutorialPopup;
        ASSERT_TRUE(prompt->StaysOpen());
        end();
        // The prompt needs a moment to go, as it has to be inactive in the scene as well as
        // closed.
        RunFor(1s);
        EXPECT_FALSE(prompt->StaysOpen());
        EXPECT_FALSE(prompt->Object()->IsActiveInScene());
        EXPECT_TRUE(Shows("Lamp"));
    }
}

TEST_F(TimelineTest, HintsThatWaitComeOnceAndOnlyForTheirOwnCause)
{
    // The lamp's row runs only after both hints have come and been clicked away, which makes the
    // lamp a sign that nothing is pending.
    Start({.gameplay = Script(R"(
        TUTORIAL_HINT | | | | | inventoryFull | Tray full
        TUTORIAL_HINT | | | | | orderTargetDirty(obj=Window) | Wipe it
        TOGGLE | | | Lamp | | 1)" +
                              std::string(hold))});
    const auto reportDirty = [](const char* name) {
        M::EM()->OnOrderTargetSetDirty(SceneObject::Create(name)->AddComponent<OrderTarget>(), true);
    };
    RunFor(1.5s);
    // The second hint is bound to the Window by its obj argument, so the same event for another
    // target must not stop time.
    reportDirty("Door");
    EXPECT_EQ(Time::Scale(), 1);

    M::EM()->OnInventoryFull();
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Play("click 900 600\nwait 0.5"));
    // This hint has had its turn, so the same cause raised again must leave the game running.
    M::EM()->OnInventoryFull();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("Lamp"));

    reportDirty("Window");
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Play("click 900 600\nwait 0.5"));
    EXPECT_TRUE(Shows("Lamp"));
}

TEST_F(TimelineTest, AWaitingHintThatWasSkippedNeverComesAndOneForADeletionPointsOnce)
{
    StartGameplay("TUTORIAL_HINT | | | | | orderTargetDirty | Wipe it\nTOGGLE | | | Lamp | | 1" + std::string(hold));
    RunFor(1.5s);
    Running()->Skip();
    RunFor(0.5s);
    M::EM()->OnOrderTargetSetDirty(SceneObject::Create("Window")->AddComponent<OrderTarget>(), true);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(M::IN()->GetTutorialBlocker().event);

    StartGameplay("TUTORIAL_HINT | | | | Bell | deleteInventory\nTOGGLE | | | Lamp | | 1" + std::string(hold));
    RunFor(1.5s);
    // The scene may hold pointers of its own, so the hint's pointer is counted on top of those.
    const std::size_t pointers = FindAll<HintPointer>().size();
    M::IN()->OnDeleteItemAttempt();
    M::IN()->OnDeleteItemAttempt();
    EXPECT_EQ(FindAll<HintPointer>().size(), pointers + 1);
    // This hint points at the Bell but was caused by a deletion, and a click elsewhere ends it,
    // unlike a plain hint for an object.
    ASSERT_TRUE(Play("click 900 600\nwait 0.5"));
    EXPECT_EQ(FindAll<HintPointer>().size(), pointers);
    EXPECT_FALSE(M::IN()->TutorialBlockActive());
}

TEST_F(TimelineTest, ClearTakesTheScriptOffTheStageAndItPlaysAgain)
{
    StartIntro("INIT_PC | | | Maren\nTOGGLE | | | Lamp | | 1" + std::string(hold));
    RunFor(0.5s);
    Running()->Clear();
    // What Clear removes is looked for only after frames have run.
    RunFrames();
    EXPECT_FALSE(Shows("Maren") || Shows("Lamp") || M::LM()->GetMainOperative());
    // The same timeline object is played again. Anything Clear had left behind could get in the
    // way of the second run, hence the check for script errors at the end.
    Running()->Play();
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Lamp") && M::LM()->GetMainOperative());
    EXPECT_TRUE(ScriptErrors().empty());
}

TEST_F(TimelineTest, ASkipOrAClearTakesALineDownWithItsPromptToClick)
{
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"a skip", [] { Running()->Skip(); }},
        {"a clear", [] { Running()->Clear(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartIntro("SPAWN | | | Maren | West\nDIALOGUE | | | Maren | | | Hello\nTEXT | 5" + std::string(hold));
        RunFor(1s);
        const Ref<Popup> prompt = M::UI()->clickToContinuePopup;
        ASSERT_TRUE(prompt->StaysOpen());
        end();
        RunFor(1s);
        EXPECT_FALSE(Bubbles()->ShowsStoryBubble());
        // Left open, it would ask for a click that nothing is waiting for.
        EXPECT_FALSE(prompt->StaysOpen());
    }
}

TEST_F(TimelineTest, ClearingTheGameplayFreesOnlyTheSlotOfTheOperativeItBroughtBack)
{
    // The intro gives slot 0 to Maren and slot 1 to Jonas, then frees slot 0, which Maren takes
    // again in the gameplay. Clearing the gameplay may undo only that last step, since Jonas
    // belongs to the intro.
    Start({.intro = Script("INIT_PC | | | Maren\nINIT_PC | | | Jonas\nDESPAWN | | | Maren"),
           .gameplay = Script("INIT_PC | | | Maren" + std::string(hold))});
    ASSERT_TRUE(RunUntil([] { return Running()->type == TimelineType::Gameplay && M::LM()->operatives[0]; }, 5s));
    const Ref<Operative> jonas = M::LM()->operatives[1];
    ASSERT_TRUE(jonas && jonas->Name() == "Jonas");
    Running()->Clear();
    RunFrames();
    EXPECT_FALSE(M::LM()->operatives[0]);
    EXPECT_EQ(M::LM()->operatives[1], jonas);
}

using StoryAtTheFairTest = FairTest;

TEST_F(StoryAtTheFairTest, ALineThatClosesItselfLeavesTheNextClickToTheGuestsBubbles)
{
    TestLevel level = Fair("");
    level.gameplay = R"(#event | #delay | #duration | #actor | #place | #arg | #text | #textModifier
        INIT_PC | | | Maren
        INIT_PC | | | Jonas
        ORDER | 0 | | Fisher | Table2 | Tea
        DIALOGUE | 8 | 1 | Maren | | | Hello | (acb)
        ENDLEVEL | 600)";
    Begin(level);
    const Ref<Customer> fisher = Await("Fisher", Customer::Action::Order);
    ASSERT_TRUE(RunUntil([] { return M::UI()->bubbleCanvas->ShowsStoryBubble(); }, 10s));
    // Nothing is clicked here: the line has to go by itself after its duration of 1 s, and the
    // fisher's order must still be showing.
    ASSERT_TRUE(RunUntil([] { return !M::UI()->bubbleCanvas->ShowsStoryBubble(); }, 3s));
    ASSERT_TRUE(fisher->bubble && fisher->bubble->Object()->IsActiveSelf());
    // Still set, the next click would only hide every bubble, the fisher's order with them.
    EXPECT_FALSE(M::LM()->storyBubble);
}

using RewindTest = FairTest;

TEST_F(RewindTest, AClearedDayNoLongerCountsItsScriptAsOverForTheGuestsToCome)
{
    Begin(Fair("ORDER | 0 | Fisher | Table2 | Tea", true));
    Await("Fisher", Customer::Action::Order);
    RunFrames(3);
    const Ref<Timeline> gameplay = M::LM()->currentTimeline;
    // The two states differ here: every row has run, yet the timeline is kept open.
    ASSERT_TRUE(gameplay->AllEventsFinished() && !gameplay->Finished()) << "it waits for the fisher";
    gameplay->Clear();
    // Orders renew, and changing rooms and clickable figures behave, by whether the script is over.
    EXPECT_FALSE(gameplay->AllEventsFinished());
}

class LevelLifecycleTest : public ScriptTest {
protected:
    /// A second of gameplay, and an outro that lights the lamp.
    static TestLevel ShortLevel()
    {
        // The score decides what follows the one second of gameplay: tests that set it to 100 get
        // the outro, and the one that leaves it alone is asked to try again.
        return {.gameplay = Script("ENDLEVEL | 1"), .outro = Script("TOGGLE | | | Lamp | | 1\nTEXT | 1")};
    }
};

TEST_F(LevelLifecycleTest, AWonLevelPlaysItsOutroAndThenTheSummary)
{
    Start(ShortLevel());
    M::GM()->score = 100;
    ASSERT_TRUE(RunUntil([] { return M::UI()->summaryPopup->isOpen; }, 10s));
    EXPECT_TRUE(Shows("Lamp"));
}

TEST_F(LevelLifecycleTest, AchievementToastsWaitForTheSummaryToCloseInsteadOfCoveringItsTitle)
{
    Start(ShortLevel());
    const Ref<AchievementsMessagePopup> toast = M::UI()->achievementsMessagePopup;
    const Ref<SummaryPopup> summary = M::UI()->summaryPopup;
    M::GM()->score = 100;
    // Unlocked in the outro, the player skipping it at once.
    ASSERT_TRUE(RunUntil([] { return Shows("Lamp"); }, 10s));
    M::CFG()->storyAchievementsConfig->FindByTitle("story_first_swim")->Score(1, true);
    RunFrames();
    ASSERT_TRUE(toast->isOpen);
    ASSERT_TRUE(Play("click SkipButton"));
    ASSERT_TRUE(RunUntil([&] { return summary->isOpen; }, 3s));
    RunFor(0.5s);
    EXPECT_FALSE(toast->isOpen);
    // Unlocked while the summary is up.
    M::CFG()->storyAchievementsConfig->FindByTitle("story_first_cup")->Score(1, true);
    RunFor(1s);
    EXPECT_FALSE(toast->isOpen);
    EXPECT_TRUE(summary->isOpen);

    summary->Escape();
    ASSERT_TRUE(RunUntil([&] { return toast->isOpen; }, 5s));
    // Two achievements are unlocked by now, but the list holds only the one on show.
    EXPECT_EQ(toast->achievements.size(), 1u) << "the one cut short comes back first, the other waits its turn";
}

TEST_F(LevelLifecycleTest, ALostLevelAsksToTryAgainWithoutItsOutro)
{
    Start(ShortLevel());
    ASSERT_TRUE(RunUntil([] { return M::UI()->confirmationPopup->isOpen; }, 10s));
    EXPECT_FALSE(Shows("Lamp"));
    M::UI()->confirmationPopup->OnDecline();
    FinishSwitch();
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::MapMenu);
}

TEST_F(LevelLifecycleTest, OnlyTimelinesBeforeTheTargetAreSkipped)
{
    Start(ShortLevel());
    // Nothing comes before an intro, so nothing is skipped, and as this level has none the
    // gameplay starts afresh with a score of 0.
    M::LM()->SoftRestart(TimelineType::Intro);
    RunFor(0.3s);
    EXPECT_EQ(Running()->type, TimelineType::Gameplay);
    EXPECT_EQ(M::GM()->score, 0);

    M::LM()->SoftRestart(TimelineType::Outro);
    // The gameplay alone lasts 1 s, so the outro can be running after 0.3 s only if the gameplay
    // was skipped.
    RunFor(0.3s);
    EXPECT_EQ(Running()->type, TimelineType::Outro);
}

TEST_F(LevelLifecycleTest, LeavingBeforeTheOutroCancelsIt)
{
    Start(ShortLevel());
    M::GM()->score = 100;
    // Between the gameplay and the outro there is no current timeline, and the level is left in
    // that gap. The score is set because a lost level would have no outro to cancel.
    ASSERT_TRUE(RunUntil([] { return !Running(); }, 5s));
    M::MM()->PlayContent(ContentType::MapMenu, ContentType::GamePlay);
    // Running into the time limit is the wanted result: no timeline may start any more.
    EXPECT_FALSE(RunUntil([] { return bool(Running()); }, 5s));
}

} // namespace
} // namespace qs
