/*
 * Runs script rows in a live level and checks what they leave behind in actors, props, sound and
 * UI. StagingTest puts the same rows through twice, once played and once skipped, and mostly
 * expects the same end state, so that a skipped scene hands over the same stage. The
 * ScriptEventsTest cases depend on timing or on clicks: they start a script, let game time pass
 * and look at the moments in between. Scripts usually end in a held row, which keeps the timeline
 * from finishing before the checks.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Theme.h"
#include "game/audio/ThemeManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/EventManager.h"
#include "game/data/BalanceManager.h"
#include "game/level/events/TimelineEventORDER.h"
#include "game/level/stage/Stageable.h"
#include "game/level/stage/StoryGrid.h"
#include "game/level/stage/Togglable.h"
#include "game/menus/IngameMenu.h"
#include "game/minigames/Minigame.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/StoryCustomer.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/production/Stocker.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "game/ui/popups/StoryTextPopup.h"

namespace qs {
namespace {

enum class Mode { Played, Skipped };

// An expectation written without regard to GetParam must hold in both modes. Only results that may
// differ, such as sounds, ask for the mode.
class StagingTest : public ScriptTest, public testing::WithParamInterface<Mode> {
protected:
    /// Gets through the rows in the test's way, and stays in the timeline.
    void GetThrough(const std::string& rows)
    {
        // The short TEXT in front keeps the timeline from reaching the rows before the skip is
        // requested. BREAK ends the step under test and the held TEXT after it stays open, so step
        // number 2 means that the rows are done and the timeline is still running.
        StartIntro("TEXT | 0.2\n" + rows + "\nBREAK\nTEXT" + hold);
        if (GetParam() == Mode::Skipped) M::LM()->SkipCurrentTimeline(true, false);
        ASSERT_TRUE(RunUntil([] { return Running()->CurrentStepNumber() == 2; }, 30s));
        EXPECT_EQ(ScriptErrors(), std::vector<std::string>());
    }

    static bool Loops(const std::string& actor)
    {
        // With no track playing there is no entry to ask, and the answer is false.
        const TrackEntry* playing = Cast(actor)->skeletonAnimation->Current();
        return playing && playing->loop;
    }
};

TEST_P(StagingTest, ActorsEndUpInTheirPlacesAndPoses)
{
    GetThrough(R"(
        SPAWN | | | Maren Jonas Berit Berit_2 | West South
        TOGGLE | | | Jonas | | tray
        ACT | | | Maren | North Seat | eat(skl=sit) ~run
        ACT | | | Jonas | N22 N22+(100:0)
        TELEPORT | | | Berit | North | wave(skl=w)
        DESPAWN | | | Berit_2 | West
        TEXT | 3)");
    RunFrames();
    // Only x and y are compared here, so the depth that Seat gives her is left open. Berit's check
    // below includes depth: North puts her at z 2, the same as her y.
    EXPECT_EQ(Vec2(PositionOf("Maren")), Vec2(2.5f, 0.5f));
    EXPECT_EQ(Cast("Maren")->GetCurrentSkeletonType(), Actor::SkeletonType::Sit);
    EXPECT_EQ(Cast("Maren")->GetCurrentAnimationName(), "eat");
    EXPECT_TRUE(Loops("Maren")) << "the last emote of a row without a line";
    EXPECT_LT(glm::distance(PositionOf("Jonas"), Vec3(1.6f, -2.4f, 0)), 1e-4f);
    // The tray toggled on before the walk must still shape his idle animation after it.
    EXPECT_EQ(Cast("Jonas")->GetCurrentAnimationName(), "ambient_tray");
    EXPECT_EQ(PositionOf("Berit"), Vec3(0, 2, 2));
    // Facing west is done by mirroring, hence the negative x scale.
    EXPECT_LT(FindObject("Berit")->LocalScale().x, 0);
    EXPECT_FALSE(M::LM()->SpawnedActor("Berit_2") || Shows("ToDespawn"));
}

TEST_P(StagingTest, ActorsTakeTheirRoles)
{
    GetThrough(R"(
        SPAWN | | | Maren | East
        INIT_PC | | | Maren
        INIT_PC | | | Jonas(igi)
        INVENTORY | | | Jonas | | 2
        INIT_SC | | | Berit Berit_2 | Counter)");
    // Maren was spawned first, so INIT_PC takes over the existing actor and leaves her at East.
    // Jonas was not, so the row has to create him; as the second operative he becomes Helper1.
    EXPECT_EQ(M::LM()->GetMainOperative()->Current()->Name(), "East");
    const Ref<Operative> helper = M::LM()->GetOperativeByRole(Operative::Role::Helper1);
    EXPECT_EQ(helper->Object()->Position(), Vec3(-2, 0, 0));
    EXPECT_TRUE(helper->ignoreIdleAnimation);
    EXPECT_EQ(helper->InventorySize(), 2);
    EXPECT_EQ(Cast("Berit")->GetComponent<StoryCustomer>()->Current()->Name(), "North");
    // The first name in INIT_SC becomes the customer and the second its follower, hence one
    // follower.
    EXPECT_EQ(Count(Cast("Berit")->GetComponent<StoryCustomer>()->followers), 1);
}

TEST_P(StagingTest, TheSetIsLeftAsTheScriptAsks)
{
    GetThrough(R"(
        CAMERA | | 1 | | 2.5 -1 0.5
        THEME | | | Attic
        TOGGLE | | | Sign
        TOGGLE | | | Sign
        TOGGLE | | | Lamp
        STOCKER | | | Buns | | 5
        STOCKER | | | Buns | | +3
        STOCKER | | | Buns | | -2
        OBJECTIVE | | | | | (pgf=3) | ui_yes
        ACHIEVEMENT | | | | | unknown(pop)
        CRITTER
        FADEIN
        FADEOUT)");
    RunFor(1s);
    EXPECT_EQ(M::CM()->ScenePosition(), Vec2(2.5f, -1));
    EXPECT_EQ(M::CM()->SceneScale(), 0.5f);
    EXPECT_EQ(M::TM()->CurrentTheme()->Name(), "Attic");
    EXPECT_TRUE(Shows("Sign/Lunch") && !Shows("Sign/Open") && Shows("Lamp"));
    // A bare number sets the stock and a signed one changes it: 5, then 8, then 6.
    EXPECT_EQ(Get<Stocker>("Buns")->Count(), 6);
    EXPECT_EQ(M::UI()->gamePlayMenu->ingameBriefing->body->GetText(), "Yes");
    // FADEOUT comes after FADEIN, so the curtain must end up fully opaque in either mode.
    EXPECT_EQ(Get<Image>("Curtain")->Alpha(), 1);
}

TEST_P(StagingTest, AnObjectiveShowsItsProgressWhateverTheOneBeforeItShowed)
{
    // Gives the progress bar, the background with progress and the background without, in that
    // order. The two runs below use opposite orders, so whatever the first row switched on or off
    // and the second failed to reset would show up.
    const auto shown = [] {
        const Ref<ObjectivesUI> panel = M::UI()->gamePlayMenu->ingameBriefing;
        return std::array{panel->progressBar->Object()->IsActiveSelf(), panel->iconBackgroundProgress->IsActiveSelf(),
                          panel->iconBackgroundNoProgress->IsActiveSelf()};
    };
    GetThrough("OBJECTIVE | | | | | | ui_yes\nOBJECTIVE | | | | | (pgf=3) | ui_yes");
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    GetThrough("OBJECTIVE | | | | | (pgf=3) | ui_yes\nOBJECTIVE | | | | | | ui_yes");
    EXPECT_EQ(shown(), (std::array{false, false, true}));
}

TEST_P(StagingTest, SoundsAndCreditsComeOnlyWhenPlayed)
{
    GetThrough("SOUND | | | | | Harbour(amb)\nCREDITS_LINE | | | | | | ui_yes");
    const bool played = GetParam() == Mode::Played;
    // These effects belong to the moment, so a skip drops them: no ambient sound starts, and no
    // credits line is added to Roll.
    EXPECT_EQ(M::AM()->ambient->IsPlaying(), played);
    EXPECT_EQ(FindObject("Roll")->ChildCount(), played ? 1 : 0);
}

TEST_P(StagingTest, LinesAndAttachmentsEndAsTheyWouldHavePlayed)
{
    GetThrough(R"(
        SPAWN | | | Maren Jonas | West East
        ATTACH | | | Jonas | | Cart
        DETACH | | | Jonas | | Cart
        ATTACH | | | Maren | | Cart
        DIALOGUE | | 1 | Maren | Middle | nod | Hello | (acb)
        ACT_R | | | Jonas | South
        SHOW_DESCRIPTION | | | | | | ui_yes)");
    RunFrames();
    EXPECT_EQ(PositionOf("Maren"), Vec3(0, 0, 0));
    // The nod stays her current animation after it has ended, unlike the looping "eat" of a row
    // without a line.
    EXPECT_EQ(Cast("Maren")->GetCurrentAnimationName(), "nod");
    // A gesture before a line is made once, or a skipped scene leaves her nodding through the whole level.
    EXPECT_FALSE(Loops("Maren"));
    EXPECT_EQ(PositionOf("Jonas"), Vec3(0, -2, -2));
    const auto carried = [](const std::string& by) {
        return Contains(FindObject(by)->GetComponent<Movement>()->attachedTransforms, FindObject("Cart"));
    };
    // Cart passed from Jonas to Maren. Both sides are checked, because an object left in two lists
    // would be moved by two actors.
    EXPECT_TRUE(carried("Maren") && !carried("Jonas"));
    EXPECT_FALSE(M::LM()->storyBubble);
    EXPECT_EQ(M::UI()->gamePlayMenu->ingameBriefing->body->GetText(), "Yes");
    EXPECT_EQ(TakeWarnings(), "Intro LINE 8: ACT_R is obsolete. Use ACT instead.\n"
                              "Intro LINE 9: SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead\n");
}

// The generator ends each test's name in Played or Skipped, so a failure tells its mode.
INSTANTIATE_TEST_SUITE_P(, StagingTest, testing::Values(Mode::Played, Mode::Skipped),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

using ScriptEventsTest = ScriptTest;

TEST_F(ScriptEventsTest, AStoryCustomerMadeForItsRoleWalksAndGesturesLikeAnyActor)
{
    StartIntro(R"(TEXT | 0.3
        INIT_SC | | | Berit Berit_2 | Counter
        ACT | | | Berit | West | wave
        TEXT | 4)" +
               std::string(hold));
    // No SPAWN row exists, so Berit appears only once INIT_SC has run. The tests on her animation
    // need her to be there first.
    ASSERT_TRUE(RunUntil([] { return bool(M::LM()->SpawnedActor("Berit")); }, 1s));
    RunFor(0.5s);
    EXPECT_EQ(Cast("Berit")->GetCurrentAnimationName(), "walk");
    // ACT names Berit alone, so her follower stays idle while she walks.
    EXPECT_EQ(Cast("Berit_2")->GetCurrentAnimationName(), "ambient");
    ASSERT_TRUE(RunUntil([] { return Vec2(PositionOf("Berit")) == Vec2(-2, 0); }, 5s));
    RunFrames();
    EXPECT_EQ(Cast("Berit")->GetCurrentAnimationName(), "wave");
}

TEST_F(ScriptEventsTest, AGridPlaceGoesThroughTheGridsTransformAndKeepsItsOwnDepth)
{
    StartIntro("TEXT" + std::string(hold));
    const Ref<SceneObject> grid = FindObject("StoryGrid");
    grid->SetLocalPosition(Vec3(1, 2, 3));
    grid->SetLocalScale(2);
    grid->SetLocalAngle(90);

    // The grid scales, turns and then shifts. For (1.5, -4), scaling by 2 gives (3, -8), a quarter
    // turn counterclockwise gives (8, 3), and adding (1, 2) gives (9, 5). Depth is added without
    // scaling: 0.5 on top of 3 is 3.5, not 4.
    const std::pair<Vec3, Vec3> places[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{1.5f, -4, 0}, {9, 5, 3}},
        {{1.5f, -4, 0.5f}, {9, 5, 3.5f}},
    };
    for (const auto& [place, world] : places) {
        EXPECT_LT(glm::distance(StoryGrid::ToWorld(place), world), 1e-4f)
            << place.x << " " << place.y << " " << place.z;
    }
}

TEST_F(ScriptEventsTest, AnOrderRowCarriesItsText)
{
    StartGameplay("ORDER | 1000 | | Maren | TABLE | Coffee | Two coffees, love" + std::string(hold));
    ASSERT_TRUE(Find<TimelineEventORDER>());
    // The comma must not split the text, as only the bar separates columns.
    EXPECT_EQ(Find<TimelineEventORDER>()->text, "Two coffees, love");
}

TEST_F(ScriptEventsTest, ALineFollowsItsEmoteAndWaitsForAClickUnlessItClosesByItself)
{
    StartIntro(R"(
        SPAWN | | | Maren | Middle
        DIALOGUE | | | Maren | | nod | Hello
        DIALOGUE | | 2 | Maren | | | Goodbye | (acb,dir=NW)
        TOGGLE | | | Lamp | | 1)" +
               std::string(hold));
    RunFor(0.5s);
    // The nod is still being made, so the line has not come up yet. Five seconds later it is there
    // and stays, having no (acb) to close it.
    EXPECT_FALSE(M::LM()->storyBubble);
    RunFor(5s);
    EXPECT_TRUE(M::LM()->storyBubble);

    ASSERT_TRUE(Play("click 200 200\nwait 1"));
    // dir=NW turns the bubble by mirroring it on both axes.
    EXPECT_EQ(Bubbles()->bubbles.at(0)->Object()->LocalScale(), Vec2(-1, -1));
    EXPECT_FALSE(Shows("Lamp"));
    // Goodbye lasts 2 seconds. One has passed since the click and Lamp is still off; with 1.3 more
    // the bubble has closed by itself and the next row has run.
    RunFor(1.3s);
    EXPECT_TRUE(Shows("Lamp"));
    EXPECT_FALSE(M::LM()->storyBubble || Shows("ClickToContinue"));
}

TEST_F(ScriptEventsTest, AScenesAmbienceEndsWithItWhenThePlayerLeavesForTheMap)
{
    StartIntro("SOUND | | | | | Harbour(amb)\nTEXT" + std::string(hold));
    ASSERT_TRUE(RunUntil([] { return M::AM()->ambient->IsPlaying(); }, 5s));
    Show(ContentType::MapMenu);
    RunFor(1s);
    EXPECT_FALSE(M::AM()->ambient->IsPlaying());
}

TEST_F(ScriptEventsTest, AnAttachedObjectIsCarriedUntilItIsDetached)
{
    StartIntro(R"(
        SPAWN | | | Maren | West
        ATTACH | | | Maren | | Cart
        ACT | | | Maren | Middle
        DETACH | | | Maren | | Cart
        ACT | | | Maren | East)" +
               std::string(hold));
    RunFor(3s);
    EXPECT_EQ(PositionOf("Maren").x, 2);
    // Cart stays behind on the last walk. Still attached, it would have moved 2 units further,
    // from x -2 to about 0.
    EXPECT_NEAR(PositionOf("Cart").x, -2, 0.05f);
}

TEST_F(ScriptEventsTest, AMinigameHoldsTheScriptAndTheSkipButton)
{
    StartIntro("POPUP | | | | | Nothing\nMINIGAME | | | | | Puzzle\nTOGGLE | | | Lamp | | 1" + std::string(hold));
    // The unknown popup is passed over with a warning, so the script goes on to the minigame
    // instead of stopping at the first row.
    EXPECT_EQ(TakeWarnings(), "Intro LINE 2: POPUP cannot find minigame, skipping\n");
    RunFor(2s);
    EXPECT_FALSE(Shows("Lamp") || Shows("SkipButton"));
    // Only the end of the minigame releases the script, so the test reports it directly rather
    // than solving the puzzle.
    Get<Minigame>("Puzzle")->OnMinigameFinish();
    RunFor(0.2s);
    EXPECT_TRUE(Shows("Lamp") && Shows("SkipButton"));
}

TEST_F(ScriptEventsTest, AClickSendsAClickableActorHomeToStartAgain)
{
    Start({.intro = Script("SPAWN | | | Berit | West"),
           .gameplay = Script("CLICKABLE_ACTOR | | | Berit | West\nTRY_REACH_TARGET | | | Berit | South East" +
                              std::string(hold))});
    // The handler is not removed here, so it shares ownership of the counter; a reference to a
    // local could dangle after the test.
    const auto arrivals = std::make_shared<int>(0);
    M::EM()->ClickableActorReachedTarget.Add([arrivals] { ++*arrivals; });

    RunFor(4s);
    EXPECT_EQ(PositionOf("Berit").y, -2);
    ASSERT_TRUE(Play("click Berit\nwait 3"));
    EXPECT_EQ(PositionOf("Berit"), Vec3(-2, 0, 0));
    // The wait is computed from the balance data, so a changed renewal delay does not break the
    // test. It leaves time for the delay and the whole route from West by way of South.
    RunFor(Duration(2 * M::BM()->SimpleServiceRenewDelay() + 5));
    EXPECT_EQ(PositionOf("Berit"), Vec3(2, 0, 0));
    // Neither the stop at South nor the walk home counts as an arrival; only East does.
    EXPECT_EQ(*arrivals, 1);
}

TEST_F(ScriptEventsTest, UnderIgcAClickOnTheWayCountsOnlyInAGameMadeWithoutControllers)
{
    // Decided by the build's configuration, not by what the player holds: here a mouse does the clicking.
    for (const bool useController : {true, false}) {
        SCOPED_TRACE(useController ? "with controllers" : "without controllers");
        // A fresh game for each round keeps the first round's setting and actors out of the
        // second. The setting is made before Start, so the level begins with it.
        Restart();
        Set(useController ? "MainConfig.useController=true" : "MainConfig.useController=false");
        Start({.intro = Script("SPAWN | | | Berit | West"),
               .gameplay = Script("CLICKABLE_ACTOR | | | Berit | West | igc\nTRY_REACH_TARGET | | | Berit | East" +
                                  std::string(hold))});
        RunFor(1s);
        ASSERT_TRUE(Play("click Berit\nwait 4"));
        // East means that the click was ignored and the walk went on; West means that it sent her
        // home.
        EXPECT_EQ(PositionOf("Berit"), useController ? Vec3(2, 0, 0) : Vec3(-2, 0, 0));
    }
}

TEST_F(ScriptEventsTest, AnObjectTogglableSwitchesItsListOnForOneAndOffForAnythingElse)
{
    // Left starts on and Right off, so the first toggle has to set both, not flip them.
    StartLevel({.scene = R"(
- {name: Mains, components: [ObjectTogglable: {objectsToToggle: [Left, Right]}], children: [{name: Box}]}
- {name: Left}
- {name: Right, active: false})",
                .gameplay = Script(hold)});
    RunFor(0.1s);
    // "99999999999" does not fit into a 32-bit integer and "dim" is no number; each switches the
    // list off and has its own warning. The second "1" turns the list on again, so that the
    // oversized number has something to switch off.
    const struct {
        const char* state;
        bool on;
        const char* warning;
    } cases[] = {{"1", true, nullptr},
                 {"2", false, nullptr},
                 {"1", true, nullptr},
                 {"99999999999", false, "TOGGLE illegal state"},
                 {"dim", false, "TOGGLE cannot find state"}};
    for (const auto& [state, on, warning] : cases) {
        Get<Togglable>("Mains")->Toggle(state);
        EXPECT_TRUE(Shows("Left") == on && Shows("Right") == on) << state;
        if (warning) {
            EXPECT_THAT(TakeWarnings(), testing::HasSubstr(warning));
        }
    }
}

TEST_F(ScriptEventsTest, ASlaveMovesItsMasterWhoseTimerWaitsForThatFirstAction)
{
    StartLevel({.scene = R"(
- name: Floor
  components:
    - Stageable:
        stages: [{}, {stageSceneObject: Puddle}, {stageSceneObject: Flood}]
        slaveStageables: [Tap]
        autoActionType: Loop
        autoActionTimeout: 2
        haltAutoActionUntilFirstAction: true
- {name: Tap, components: [SlaveStageable: {stages: [{}, {}, {}], actionType: NextStage}]}
- {name: Puddle, active: false}
- {name: Flood, active: false})",
                .gameplay = Script(hold)});
    // Longer than the timeout of 2, so without the halt Puddle would be showing by now.
    RunFor(3s);
    EXPECT_FALSE(Shows("Puddle"));
    // Touching Tap moves Floor from stage 0 to 1 and starts its timer. Each further 2.1 seconds
    // covers one timeout: stage 2, which Tap follows, and then back to 0 because the action is
    // Loop.
    Get<Stageable>("Tap")->Interact();
    EXPECT_TRUE(Shows("Puddle"));
    RunFor(2.1s);
    EXPECT_TRUE(Shows("Flood") && !Shows("Puddle"));
    EXPECT_EQ(Get<Stageable>("Tap")->CurrentStageIndex(), 2);
    RunFor(2.1s);
    EXPECT_EQ(Get<Stageable>("Floor")->CurrentStageIndex(), 0);
}

} // namespace
} // namespace qs
