/*
 * Runs the broom fight from both sides, moving the operative by keys or pointer and, where timing
 * would get in the way, striking or placing the crabs directly. A fight goes through rooms, each
 * made of waves; beating a wave brings the next, and beating the last one of a room opens the way
 * on. The tests freeze the crabs, switch one off or raise her health to single out one rule at a
 * time. The remaining cases check how the fight ends: by victory, defeat, a skip, or a setup that
 * cannot be fought.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraManager.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/fight/HackNSlashEnemy.h"
#include "game/minigames/fight/HackNSlashOperative.h"
#include "game/minigames/fight/MinigameHackNSlash.h"
#include "game/simulation/actors/Actor.h"
#include "tests/game/minigames/MinigameTest.h"

namespace qs {
namespace {

using testing::HasSubstr;

class FightTest : public MinigameTest {
protected:
    void StartFight() { Start(lighthouse, sweeper + Row("BroomFight", "Sweeper")); }
    static Ref<HackNSlashOperative> Maren() { return Get<HackNSlashOperative>("Sweeper"); }
    static int CrabsAbout() { return Count(FindAll<HackNSlashEnemy>()); }
    static float CameraX() { return M::CM()->gameplayCamera->Object()->Position2D().x; }
};

TEST_F(FightTest, TheDoorsHoldUntilTheWavesAreBeaten)
{
    // Crabs that stand still cannot wear her down while she walks to the door and waits there.
    Set("HackNSlashEnemy.movementSpeed=0");
    StartFight();
    ASSERT_TRUE(Play("key right down\nwait 4\nkey right up"));
    // Four seconds of walking would take her further, but the closed door stops her and the camera
    // stays on the first room.
    EXPECT_NEAR(PlaceOf("Sweeper").x, 6.15f, 0.1f);
    EXPECT_EQ(CameraX(), 0);

    const auto beatWave = [this] {
        // The damage is more than a crab can take, so one call beats each of them. The two frames
        // after it give the next wave time to appear before it is counted.
        for (const Ref<HackNSlashEnemy>& crab : FindAll<HackNSlashEnemy>()) crab->TakeDamage(9);
        RunFrames(2);
    };
    EXPECT_EQ(CrabsAbout(), 2);
    beatWave();
    EXPECT_EQ(CrabsAbout(), 3);
    beatWave();
    EXPECT_EQ(CrabsAbout(), 0);

    ASSERT_TRUE(Play("key right down\nwait 3\nkey right up\nkey left down\nwait 4\nkey left up"));
    // The camera now rests on the second room, and walking back left ends at the shut entrance
    // instead of in the first room.
    EXPECT_FLOAT_EQ(CameraX(), 14);
    EXPECT_NEAR(PlaceOf("Sweeper").x, 8.25f, 0.1f) << "shut in by the entrance";
    beatWave();
    beatWave();
    EXPECT_FALSE(Runs("BroomFight"));
    EXPECT_TRUE(Shows("OilCellar"));
    EXPECT_FALSE(Shows("Store"));
}

TEST_F(FightTest, SheCannotLeaveTheViewBetweenRooms)
{
    StartFight();
    // With the walls gone, only the edge of the camera's view can stop her.
    Thing("Store/Walls")->SetActive(false);
    // The crabs are free to move in this test, and with her usual 5 health she might not last the
    // walk.
    Maren()->health = 100;
    ASSERT_TRUE(Play("key left down\nwait 3"));
    EXPECT_NEAR(PlaceOf("Sweeper").x, M::CM()->GetCameraConstraints(M::CM()->gameplayCamera).min.x, 0.6f);
}

TEST_F(FightTest, ACrabNipsOnceACooldownAndDefeatOffersTheMap)
{
    StartFight();
    // One crab is left, so the time between two losses of health is the cooldown of a single
    // attacker.
    Thing("Pincer")->SetActive(false);
    ASSERT_TRUE(RunUntil([] { return Maren()->health < 5; }, 5s));
    // She is at 4 after the first nip. Nothing more happens for 1.4 s and the next nip falls
    // within the following 0.2 s, which puts the cooldown at about 1.5 s.
    RunFor(1.4s);
    EXPECT_EQ(Maren()->health, 4);
    RunFor(0.2s);
    EXPECT_EQ(Maren()->health, 3);
    EXPECT_TRUE(Shows("Hearts/Heart3"));
    EXPECT_FALSE(Shows("Hearts/Heart4"));

    // Defeat opens a confirmation popup after a while, and Escape there leads to the map.
    ASSERT_TRUE(Play("until \"Popup show.;Popup;Confirmation\"\nwait 0.5\nkey escape\nuntil \"Content loaded\""));
    EXPECT_THAT(Logged("Content loaded").back(), HasSubstr("MapMenu"));
}

TEST_F(FightTest, ACrabReachesHerWithItsClawsNotWithinHerBroomsSweep)
{
    Set("HackNSlashEnemy.movementSpeed=0");
    StartFight();
    Thing("Pincer")->SetActive(false);
    // Its claws reach 0.45 from it and her body 0.35 from her; her broom sweeps 1.25 about her.
    const Vec2 maren = PlaceOf("Sweeper");
    const auto crabAt = [&](float distance) {
        // The depth is set from her own y, so the crab stands on the same line as she does.
        Thing("Nipper")->SetPosition(Vec3(maren + Vec2(distance, 0), maren.y));
        // Longer than a cooldown, so a crab within reach gets at least one nip in.
        RunFor(2s);
        return Maren()->health;
    };
    // The far place has to come first, since lost health is not given back. Claws and body meet
    // below 0.45 + 0.35 = 0.8. Measured against the broom the limit would be 0.45 + 1.25 = 1.7,
    // and a crab at 1.5 would hurt her.
    EXPECT_EQ(crabAt(1.5f), 5) << "out of its reach";
    EXPECT_LT(crabAt(0.7f), 5);
}

TEST_F(FightTest, OnlyTheFirstPlayerSteersHer)
{
    Set("HackNSlashOperative.playerId=1");
    Set("HackNSlashEnemy.movementSpeed=0");
    StartFight();
    const Vec2 place = PlaceOf("Sweeper");
    ASSERT_TRUE(Play("key right down\nkey space down\nwait 1\nkey right up\nkey space up"));
    EXPECT_EQ(PlaceOf("Sweeper"), place);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Sweeper: there is no input player 1"));
}

TEST_F(FightTest, SheDoesNothingWhileTheGameStandsStill)
{
    StartFight();
    // An empty name would differ from whatever she plays, and the check below would prove nothing.
    ASSERT_FALSE(Maren()->attackAnimation.empty());
    Time::SetScale(0);
    ASSERT_TRUE(Play("key space down\nkey right down\nwait 0.5"));
    EXPECT_NE(Get<Actor>("Sweeper")->GetCurrentAnimationName(), Maren()->attackAnimation);
    // The time scale is set through a static call and not on an object of this scene, so it is put
    // back here.
    Time::SetScale(1);
}

TEST_F(FightTest, ItCanBeWonWithThePointerAlone)
{
    StartFight();
    // The pointer is pressed once and never released: holding it near her fights, and moving it to
    // the right edge leads her through the door.
    ASSERT_TRUE(Play("press 640 520\nuntil CellarDoor\nmove 1200 520\nuntil CellarDoor\nmove 500 520"));
    EXPECT_TRUE(RunUntil([] { return !Runs("BroomFight"); }, 30s));
    // The sweep that cleared the last room plays out, and she is left as she is for the script.
    EXPECT_EQ(Get<Actor>("Sweeper")->GetCurrentAnimationName(), Maren()->attackAnimation);
    RunFor(1s);
    EXPECT_EQ(Get<Actor>("Sweeper")->GetCurrentAnimationName(), Maren()->attackAnimation);
}

TEST_F(FightTest, NobodyFightsOnAfterASkip)
{
    StartFight();
    ASSERT_TRUE(RunUntil([] { return Maren()->health < 5; }, 5s));
    SkipToBreak();
    const Vec2 place = PlaceOf("Sweeper");
    // Were the fight still on, 15 s would be ample for her to move, be nipped again or meet
    // another wave.
    ASSERT_TRUE(Play("key right down\nwait 15"));
    EXPECT_EQ(CrabsAbout(), 0);
    EXPECT_EQ(Maren()->health, 4);
    EXPECT_EQ(PlaceOf("Sweeper"), place);
}

TEST_F(FightTest, OneThatCannotBeFoughtIsReportedAndPassedOver)
{
    // Script errors are kept in debug mode only.
    Set("MainConfig.debugMode=true");
    Start(lighthouse, sweeper, "{name: Level, children: [{name: Roomless, components: [MinigameHackNSlash]}]}");
    // Each case passes the checks before its own: the second names an operative, and the third
    // names one who is spawned, so that only the room is lacking.
    const std::tuple<std::string, Minigame::Names, std::string> cases[] = {
        {"BroomFight", {}, "has to have defined operative"},
        {"BroomFight", {"Nobody"}, "operative has to be spawned"},
        {"Roomless", {"Sweeper"}, "has to have a room"}};
    for (const auto& [name, actors, error] : cases) {
        // The minigames are started by hand instead of by a script row, which allows the same one
        // to be tried with different actors.
        Named(name)->Init(nullptr, actors, "", "");
        Named(name)->OnMinigameStart();
        EXPECT_FALSE(Runs(name));
        EXPECT_THAT(M::DM()->TimelineErrorLog(), testing::Contains(HasSubstr(error)));
        EXPECT_THAT(TakeWarnings(), HasSubstr("cannot be fought and is passed over \"" + name + "\""));
    }
}

TEST_F(FightTest, ARoomWithoutWavesIsReportedAndCountsAsCleared)
{
    Start(lighthouse, sweeper + Row("Waveless", "Sweeper") + Row("OilPump"), R"(
name: Level
children:
  - {name: Waveless, components: [MinigameHackNSlash], children: [{name: Room, components: [HackNSlashRoom]}]}
)");
    EXPECT_THAT(TakeWarnings(), HasSubstr("room has to have a wave"));
    // The pump's row comes after the fight's, so it can only run if the empty fight has ended by
    // itself.
    EXPECT_TRUE(Runs("OilPump"));
}

} // namespace
} // namespace qs
