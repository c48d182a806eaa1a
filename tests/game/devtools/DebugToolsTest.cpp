/*
 * Drives the debug tools through simulated keys, clicks and touches and compares the labels, the
 * time scale, the saved preferences and the player's progress that result. Steps go through Do,
 * which plays them and lets a content switch finish, and Place then sums up the current timeline
 * in a short text. Several tests walk one session through a table of steps, where a row starts
 * from the state that the row before it left, so the rows can't be reordered. The autoplay tests
 * use the same fixture and let the game play itself under a time limit.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "game/camera/CameraConfig.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/LevelPopup.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/objectives/HintManager.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/simulation/FairTest.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qs {

namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;

class DebugToolsTest : public FairTest {
protected:
    // Debug mode is on before a test starts its level; a test that wants it off has to set it
    // again first.
    DebugToolsTest() { Set("MainConfig.debugMode=true"); }

    /// Each of its three timelines has ten blocks, a minute apart.
    static TestLevel SlowLevel(const std::string& id = "9_1")
    {
        // The minute-long delays keep a timeline from moving on by itself while a test clicks, so
        // its block index, from 0 to 9, changes only through the tools.
        std::string script = "#event | #delay";
        for (int i = 0; i < 10; ++i) script += "\nTEXT | 60";
        return {.id = id, .intro = script, .gameplay = script, .outro = script};
    }

    void Do(const std::string& steps)
    {
        // A failed ASSERT leaves only this helper, and the test that called it goes on. The switch
        // is finished after the last step, so steps given in one call can land while content is
        // still loading.
        ASSERT_TRUE(Play("wait 0.1\n" + steps + "\nwait 0.1"));
        FinishSwitch();
        RunFrames(10);
    }

    /// Three fingers at once, which bring up the debug panel where there is no keyboard.
    static void PutThreeFingersDown()
    {
        for (int finger = 0; finger < 3; ++finger) {
            SDL_Event touch{
                .tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = finger, .x = 0.01f, .y = 0.5f}};
            SDL_PushEvent(&touch);
        }
    }

    static bool Shown(std::string_view name) { return bool(FindObject(name)); }
    static std::string Label(std::string_view name) { return FindObject(name)->FindInChildren<Text>()->GetText(); }

    /// Such as "Intro 3 paused".
    static std::string Place()
    {
        const Ref<Timeline> timeline = M::LM()->currentTimeline;
        if (!timeline) return "none";
        // The index counts from 0, and a timeline that has not started counts as paused.
        return EnumName(timeline->type) + (" " + std::to_string(timeline->CurrentBlockIndex())) +
               (timeline->Started() ? "" : " paused");
    }
};

TEST_F(DebugToolsTest, NoKeyWorksOutsideDebugModeButASkipStillWins)
{
    Set("MainConfig.debugMode=false");
    StartLevel(SlowLevel());
    PutThreeFingersDown();
    Do("key f8\nkey f9\nkey f10\nkey f11\nkey f12\nkey t\nkey d\nkey backquote\n"
       "key a\nkey v\nkey c\nkey i\nkey p\nkey o");
    for (const char* tool :
         {"MinSceneFrame", "DebugPanel", "TimelinePanel", "Tools/Log", "AnimationViewer", "AspectCommonFrame"}) {
        EXPECT_FALSE(Shown(tool)) << tool;
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Place(), "Intro 0");

    // Two skips lead from the intro through the gameplay to the outro; the frames between them let
    // the next timeline begin.
    for (int i = 0; i < 2; ++i) {
        M::LM()->SkipCurrentTimeline(true, true);
        RunFrames(5);
    }
    EXPECT_EQ(Place(), "Outro 0");
    EXPECT_EQ(M::GM()->starsReached, 1);
}

TEST_F(DebugToolsTest, KeysAndButtonsSetTheSpeed)
{
    Show(ContentType::MapMenu);
    // The rows build on each other: two presses of F10 halve 1 to 0.25, F12 doubles but leaves a
    // frozen 0 at 0, and Slower then Faster goes from 1 to 0.5 and back.
    const std::pair<const char*, float> steps[] = {{"key f10\nkey f10", 0.25f},
                                                   {"key f9\nkey f12", 0},
                                                   {"key f11", 1},
                                                   {"key f12", 2},
                                                   {"key d\nclick Speed/Freeze", 0},
                                                   {"click Speed/Normal", 1},
                                                   {"click Speed/Slower", 0.5f},
                                                   {"click Speed/Faster", 1}};
    for (const auto& [input, speed] : steps) {
        Do(input);
        EXPECT_EQ(Time::Scale(), speed) << input;
    }
}

TEST_F(DebugToolsTest, ThreeFingersToggleThePanelOnce)
{
    Show(ContentType::MapMenu);
    PutThreeFingersDown();
    // The fingers are not lifted, so the second look, a little later, would find the panel closed
    // again if held fingers counted as a new touch.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Play("wait 0.01"));
        RunFrames(i);
        EXPECT_TRUE(Shown("DebugPanel"));
    }
}

TEST_F(DebugToolsTest, KeysAndButtonsMoveAboutTheTimelines)
{
    StartLevel(SlowLevel());
    // Skips and backs add up and leave the timeline paused: 0 + 3 + 3 + 1 is 7. Reloads set it
    // running: ReloadBack3 takes 6 to 3, after which Skip1 and Back3 give 1. Playing on from the
    // end runs over into the next timeline, so ToEnd and PlayPause reach Gameplay 0.
    const std::pair<const char*, const char*> steps[] = {
        {"key p", "Gameplay 0"},
        {"key o", "Outro 0"},
        {"key i", "Intro 0"},
        {"key t\nclick Skip3\nclick Skip3\nclick Skip1", "Intro 7 paused"},
        {"click Back1", "Intro 6 paused"},
        {"click Jumps/Reload", "Intro 6"},
        {"click PlayPause", "Intro 6 paused"},
        {"click ReloadBack3", "Intro 3"},
        {"click Skip1\nclick Back3", "Intro 1 paused"},
        {"click ToStart", "Intro 0 paused"},
        {"click ToEnd\nclick PlayPause", "Gameplay 0"},
        {"click Skip3\nclick Back1", "Gameplay 2 paused"},
        {"click AtOutro", "Outro 0"},
        {"click AtGameplay", "Gameplay 0"},
        {"click AtIntro", "Intro 0"},
        {"click Skip3\nclick Restarts/Restart", "Intro 0"},
        {"click Jumps/CompleteLevel", "none"}};
    for (const auto& [input, place] : steps) {
        Do(input);
        // This is an ASSERT because a wrong place would spoil the rows that follow.
        ASSERT_EQ(Place(), place) << input;
    }
    EXPECT_TRUE(M::UI()->summaryPopup->isOpen);
    // Completing the level by the button gives just the score of the first star. With no timeline
    // left, the skip button is disabled.
    EXPECT_EQ(M::GM()->score, M::GM()->star1Treshold);
    EXPECT_FALSE(Get<Button>("Skip1")->Interactable());
}

TEST_F(DebugToolsTest, WithoutATimelineTheRestartKeysDoNothingButAReloadReplays)
{
    Show(ContentType::MapMenu);
    const int loads = CountLogged("Content loaded");
    Do("key i\nkey p\nkey o");
    // Equal counts show that none of the three keys set off a load.
    EXPECT_EQ(CountLogged("Content loaded"), loads);
    M::DM()->Reload();
    EXPECT_TRUE(RunUntilLogged("Content loaded"));
}

TEST_F(DebugToolsTest, TheTimelinePanelShowsTheStateAndWorksItsSwitches)
{
    StartLevel(SlowLevel());
    Do("key d\nclick ToTimeline");
    EXPECT_FALSE(Shown("DebugPanel"));
    // The four labels are joined for one comparison. A running timeline adds no state text and its
    // button offers Pause; block 0 is shown as row 1.
    EXPECT_EQ(Label("Status/Type") + Label("Status/Line") + Label("Status/State") + Label("PlayPause"),
              "IntroRow: 1Pause");
    // The state's colour is the button's at rest, under the pointer and pressed; a controller's selection keeps its
    // own.
    const StateColors tinted = Get<Button>("PlayPause")->Colors();
    EXPECT_EQ(tinted.normal, tinted.pressed);
    EXPECT_NE(tinted.selected, tinted.normal);
    Do("click PlayPause\nclick More/Continue\nclick SceneFrame\nclick CommonFrame");
    EXPECT_EQ(Label("Status/State") + Label("PlayPause"), "NOT STARTEDPlay");
    EXPECT_EQ(Label("More/Continue"), "Continue on restart\nON");
    EXPECT_EQ(Preferences::GetInt(C::CONTINUE_AFTER_RESTART_KEY), 1);
    EXPECT_TRUE(Shown("MinSceneFrame") && Shown("AspectCommonFrame"));
    // F8 and C switch off the same two frames that the buttons switched on.
    Do("key f8\nkey c\nclick ToDebug");
    EXPECT_FALSE(Shown("MinSceneFrame") || Shown("AspectCommonFrame") || Shown("TimelinePanel"));
    EXPECT_EQ(Label("DebugPanel/Status"), "GamePlay 9_1");
}

TEST_F(DebugToolsTest, NextLevelGoesOnAndAfterTheLastToTheEnding)
{
    AddLevel(SlowLevel());
    AddLevel(SlowLevel("9_2"));
    StartLevel("9_1");
    Do("key t\nclick Jumps/NextLevel");
    // Going on also marks the level that is left as completed.
    EXPECT_TRUE(M::PP()->IsLevelCompleted("9_1"));
    EXPECT_EQ(M::MM()->LevelID() + Place(), "9_2Intro 0");
    Do("click Jumps/NextLevel");
    EXPECT_EQ(M::MM()->GetContentType(), ContentType::CutsceneOutro);
    EXPECT_FALSE(Shown("TimelinePanel"));
}

TEST_F(DebugToolsTest, WhileTheNextLevelLoadsTheToolsLeaveItsTimelinesAlone)
{
    AddLevel(SlowLevel());
    AddLevel(SlowLevel("9_2"));
    StartLevel("9_1");
    Do("key t\nclick Skip3\nclick PlayPause");
    ASSERT_EQ(Place(), "Intro 3");
    // The reload is of the level being left, and would skip the next one's first three blocks.
    Do("click Jumps/NextLevel\nclick Jumps/Reload\nkey p");
    EXPECT_EQ(M::MM()->LevelID() + Place(), "9_2Intro 0");
}

TEST_F(DebugToolsTest, TheDebugPanelGoesAnywhere)
{
    Show(ContentType::MapMenu);
    Do("key d");
    const std::pair<std::string, const char*> jumps[] = {{"ToOpening", "CutsceneIntro 0_1"},
                                                         {"ToEnding", "CutsceneOutro 0_2"},
                                                         {"ToCredits", "CutsceneCredits"},
                                                         {"Menus/ToMap", "MapMenu"},
                                                         {"ToTitle", "MainMenu"}};
    for (const auto& [button, content] : jumps) {
        // The panel is opened once, before the loop, and has to survive each switch of content,
        // because its status label is read afterwards.
        Do("click " + button);
        EXPECT_EQ(Label("DebugPanel/Status"), content);
    }
    Do("click More/Sheets");
    EXPECT_EQ(Label("More/Sheets"), "Using ONLINE sheets");
    EXPECT_NE(TakeWarnings(), "");
    Do("click OpenLog");
    EXPECT_TRUE(Shown("Tools/Log"));
}

TEST_F(DebugToolsTest, CompletesTheLevelsBeforeAnIdOrANumber)
{
    Show(ContentType::MapMenu);
    M::PP()->AddCoins(99);
    // While the field has the focus, D is a letter.
    Do("key d\nclick TargetLevel\nkey d\ntype 1_3\nclick CompleteLevels");
    EXPECT_EQ(M::PP()->GetCurrentLevel(), "1_2");
    // The 99 coins added above are replaced and not added to, or the sum would exceed 10.
    EXPECT_EQ(M::PP()->GetCoins(), 10);
    EXPECT_EQ(M::PP()->GetLevelData("1_2")->stars, (std::vector{2, 1, 0}));
    EXPECT_FALSE(M::PP()->IsLevelCompleted("1_3"));

    // A number stops short of its target just as an id does: 1_3 left 1_2 as the current level,
    // and 5 leaves 1_4.
    DebugManager::CompleteLevels("5");
    EXPECT_EQ(M::PP()->GetCurrentLevel(), "1_4");
    DebugManager::CompleteLevels("");
    EXPECT_EQ(M::PP()->GetCurrentLevel(), M::PP()->GetLastLevel());
}

TEST_F(DebugToolsTest, TheCommonFrameIsWhatAllFramingsShare)
{
    Show(ContentType::MapMenu);
    const Ref<CameraConfig> config = M::CFG()->cameraConfig;
    // An aspect gives width, height, half the visible height and a centre. The three cover x -8 to
    // 8 and y -4 to 4, x -5 to 7 and y -3 to 5, and x -9 to 9 and y -2 to 16. They share x -5 to 7
    // and y -2 to 4, which is 12 by 6 units, or 1200 by 600 at 100 to the unit.
    config->minCutsceneAspect = {2, 1, 4, {0, 0}};
    config->maxCutsceneAspect = {3, 2, 4, {1, 1}};
    config->keyGameplayAspects = {{1, 1, 9, {0, 7}}};
    Do("key c");
    EXPECT_EQ(Get<RectTransform>("AspectCommonFrame")->Size(), Vec2(1200, 600));
}

TEST_F(DebugToolsTest, TheViewerReopensWhatItCanFiltersPagesAndCopies)
{
    // Both texts are lists with @ after each entry, read in pairs. Nobody has no template and x is
    // not a number, so Nobody with 0 and Tove with x are dropped, and Maren_2 with 7 stays.
    Preferences::SetText(C::VIEWER_ACTORS_KEY, "Nobody@Maren_2@Tove@");
    Preferences::SetText(C::VIEWER_SKELETONS_KEY, "0@7@x@");
    Show(ContentType::MapMenu);
    Do("key v");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Preferences::GetText(C::VIEWER_ACTORS_KEY) + Preferences::GetText(C::VIEWER_SKELETONS_KEY), "Maren_2@7@");
    EXPECT_EQ(TakeWarnings(), "The animation viewer has no actor template Actors/Nobody\n");

    const Ref<ScrollArea> cells = Get<ScrollArea>("AnimationRow/View");
    Do("click AnimationRow/Forward");
    // One page moves the content left by the width of the viewport, hence the minus.
    EXPECT_NEAR(cells->GetContent()->AnchoredPosition().x, -cells->Viewport()->Width(), 1);
    // Rewind is held for long enough to reach the start, where the content has to stop and not run
    // past it.
    Do("press AnimationRow/Rewind\nwait 3\nrelease\nwait 1");
    EXPECT_NEAR(cells->GetContent()->AnchoredPosition().x, 0, 1);

    // The filter ignores case: SHRUG finds shrug and hides walk.
    Do("click Controls/Filter\ntype SHRUG\nwait 0.1\nclick shrug/Copy");
    EXPECT_FALSE(Shown("Cells/walk"));
    EXPECT_EQ(Device::ClipboardText(), "shrug");

    Do("click Controls/Add\nclick AnimationRow/Remove");
    // The added row has skeleton 0 and Remove takes away the older row with 7, so only the 0 is
    // left.
    EXPECT_EQ(Preferences::GetText(C::VIEWER_SKELETONS_KEY), "0@");
    Do("click Controls/Clear\nkey v");
    EXPECT_EQ(Preferences::GetText(C::VIEWER_ACTORS_KEY), "");
    EXPECT_EQ(Time::Scale(), 1);

    // With one display there is nowhere else to go; its own button closes it as V does.
    Do("key v\nclick Controls/ChangeScreen");
    EXPECT_TRUE(Shown("Controls/ChangeScreen"));
    Do("click Controls/Close");
    EXPECT_FALSE(Shown("AnimationViewer"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugToolsTest, TheViewerClosedOverAPausingPopupLeavesTheGameStill)
{
    StartLevel(SlowLevel());
    M::UI()->settingsPopup->Open();
    Do("key v\nkey v");
    EXPECT_FALSE(M::DM()->IsAnimationViewerShown());
    // The popup still holds the game paused, so closing the viewer must not set the scale back to
    // 1, as it does when no popup is open.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DebugToolsTest, TheLevelListShowsWhatWasWonAndStartsALevelPartWay)
{
    AddLevel({.id = "9_1", .type = "CS"});
    Boot();
    M::PP()->SetSeenUITutorial("Welcome");
    Show(ContentType::MapMenu);
    M::PP()->GetLevelData("1_2")->stars = {2, 1, LevelData::notWon};
    Do("wait 1\nclick MapMenu/AllLevels\nwait 0.5");
    const int rows = Count(FindAll<LevelMenuRow>());
    // A row that is used again is usable again.
    Get<Button>("Rows/1_1/Gameplay")->SetInteractable(false);
    // Reopening has to undo the disabled button, or the first pass of the loop below, which clicks
    // it, would fail.
    Do("click LevelList/Panel/Close\nwait 0.5\nclick MapMenu/AllLevels\nwait 0.5");
    EXPECT_EQ(Count(FindAll<LevelMenuRow>()), rows);
    EXPECT_EQ(Label("1_2/Name") + Label("2_1/Name") + Label("3_1/Name"), "Level 2ML 1Level 6");
    // The list leaves out the added level of type CS.
    EXPECT_FALSE(Shown("Rows/9_1"));
    EXPECT_TRUE(Get<Image>("1_2/Star2")->IsEnabled());
    EXPECT_FALSE(Get<Image>("1_2/Star3")->IsEnabled());

    for (const auto& [button, timeline] : {std::pair("Gameplay", TimelineType::Gameplay),
                                           {"Intro", TimelineType::Intro},
                                           {"Outro", TimelineType::Outro}}) {
        // The first pass finds the list open; later ones start inside a level and have to go back
        // to the map for it.
        if (M::MM()->GetContentType() != ContentType::MapMenu) {
            Show(ContentType::MapMenu);
            Do("wait 1\nclick MapMenu/AllLevels\nwait 0.5");
        }
        Do(fmt::format("click Rows/1_1/{}\nwait 1\nclick Briefing/Panel/Content/Play\nuntil Timeline started", button));
        EXPECT_EQ(M::MM()->LevelID(), "1_1") << button;
        ASSERT_TRUE(M::LM()->currentTimeline) << button;
        EXPECT_EQ(M::LM()->currentTimeline->type, timeline) << button;
    }
}

using AutoplayTest = DebugToolsTest;

TEST_F(AutoplayTest, PlaysFromTheMapThroughEveryKindOfLevelToTheEnding)
{
    TestLevel service =
        Fair("ORDER | | Granny | Table2 | Waffle CoffeeCream\nORDER | 2 | Hiker | Counter | Cake", true);
    service.stars = {20, 200, 300};
    // Ten blocks of a minute outlast the 200 seconds allowed below, so the ending is reached in
    // time only if autoplay skips them.
    service.intro = service.outro = SlowLevel().intro;
    AddLevel(service);
    AddLevel({.id = "9_2", .type = "ML", .location = "9_fair", .intro = service.intro});
    // Its intro is over before autoplay gets round to skipping it.
    service.id = "9_3";
    service.intro = "#event\nTEXT";
    AddLevel(service);
    Show(ContentType::MapMenu);
    M::PP()->SetCurrentLevel("9_1");

    Do("key a");
    ASSERT_TRUE(RunUntil([] { return M::MM()->GetContentType() == ContentType::CutsceneOutro; }, 200s));
    for (const char* level : {"9_1", "9_2", "9_3"}) EXPECT_TRUE(M::PP()->IsLevelCompleted(level)) << level;
    // Autoplay may skip the story, but it has to play the gameplay through.
    EXPECT_THAT(Logged("Timeline skipped"), Each(Not(HasSubstr(";Gameplay;"))));

    FinishSwitch();
    Do("key a");
    // The second press switches autoplay off, and the hint delay has to be 0.5 afterwards.
    EXPECT_EQ(M::HM()->hintSpawnDelay, 0.5f);
}

TEST_F(AutoplayTest, SwitchedOnWhileATutorialAsksItAnswersAndServes)
{
    Begin(Fair("TUTORIAL\nORDER | 1 | Granny | Counter | Coffee", true));
    ASSERT_TRUE(RunUntilLogged("TimelineEventTUTORIAL"));
    RunFor(1s);
    // The question is already waiting when autoplay comes on, so autoplay has to deal with one
    // that it did not see open. It answers no, as the last check shows.
    Do("key a");
    EXPECT_TRUE(RunUntil([] { return !M::GM()->IsActive(); }, 60s)) << "the question is still waiting";
    EXPECT_FALSE(M::GM()->Interrupted());
    EXPECT_EQ(M::LM()->GetCurrentShowTutorial(), false);
}

} // namespace

} // namespace qs
