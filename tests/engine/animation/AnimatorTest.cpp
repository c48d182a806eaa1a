/*
 * Drives a door through a small state machine and checks its state and the pose of its leaf. The
 * controller that the fixture writes has one set of states led by triggers and a second layer led
 * by a bool. Tests set these, let time pass and look at the outcome; the last one gives the door
 * faulty controllers instead.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        WriteContent("animators/Door.yaml", R"(
time: Real
bools: [lit]
numbers: {pace: 1}
on: {Open: Opening, Close: Closing}
states:
  Shut: {keys: {Leaf.x: 0}}
  Opening: {speed: pace, keys: {Leaf.x: {0: 0, 1: 10}}, next: Wide, on: {Open: ~}}
  Wide: {on: {Knock: Shut}}
  Closing: {events: {0.5: [SetActive false, SetActive true]}}
layers:
  - on: {lit: Lit, "!lit": Dark}
    states:
      Dark: {keys: {Leaf.scale: 1, Absent~.x: 1}}
      Lit: {loop: true, keys: {Leaf.scale: {0: 1, 1: 2}}}
)");
        LoadScene("- {name: Door, components: [Animator: {controller: Door}], children: [{name: Leaf}]}");
        door = Get<Animator>("Door");
        leaf = FindObject("Leaf");
        // The controller runs on real time, so it has to go on while the game's time stands still.
        Time::SetScale(0);
    }

    Ref<Animator> door;
    Ref<SceneObject> leaf;
};

TEST_F(AnimatorTest, LayersRunSideBySideAtTheirOwnSpeeds)
{
    door->SetNumber("pace", 0.5f);
    door->SetBool("lit", true);
    door->SetTrigger("Open");
    RunFor(0.75s);
    door->SetTrigger("Open");
    RunFor(0.75s);
    // At a pace of 0.5, 1.5 seconds play 0.75 of the opening, which is 7.5 on the way to 10. The
    // second Open is used up without effect, as Opening maps it to no state; a restart would have
    // given 3.75.
    EXPECT_NEAR(leaf->Position().x, 7.5f, 0.01f);
    // This layer ignores the pace: 1.5 seconds in a loop of one second is halfway from 1 to 2.
    EXPECT_NEAR(leaf->LocalScale().x, 1.5f, 0.01f);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt)
{
    door->SetTrigger("Knock");
    door->SetTrigger("Open");
    RunFor(0.5s);
    // Shut has no use for Knock, so it stays set and does not hold up Open, which was set after
    // it.
    EXPECT_TRUE(door->IsTriggerSet("Knock"));
    EXPECT_FALSE(door->IsTriggerSet("Open"));
    RunFor(1s);
    // Opening ends after one second and leads to Wide, which takes the waiting Knock and goes to
    // Shut.
    EXPECT_EQ(door->StateName(), "Shut");
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectResetsTheMachine)
{
    door->SetTrigger("Open");
    door->SetTrigger("Close");
    RunFor(1s);
    // The event asks for false and then true, so an object that is still hidden shows that the
    // second action was not carried out.
    EXPECT_FALSE(door->Object()->IsActiveSelf());
    door->Object()->SetActive(true);
    EXPECT_EQ(door->StateName(), "Shut");
    door->SetTrigger("Open");
    RunFrames();
    EXPECT_EQ(door->StateName(), "Opening");
}

TEST_F(AnimatorTest, MistakesNameTheirFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{next: Nowhere}", ".yaml:2: there is no state \"Nowhere\""},
        {"{keys: {Hinge.x: 1}}", ".yaml:2: Door has no child \"Hinge\""},
        {"{keys: {Leaf.fill: 1}}", ".yaml:2: Door/Leaf has nothing with a Fill"},
        {"{keys: {x: {1 Wobbly: 2}}}", ".yaml:2: \"1 Wobbly\" is not a time"},
    };
    for (int i = 0; const auto& [state, message] : cases) {
        // The state goes on the second line of the file, below "states:", which is the line that
        // each message has to name.
        WriteContent(fmt::format("animators/{}.yaml", ++i), fmt::format("states:\n  Only: {}", state));
        door->SetController(LoadAsset<AnimatorController>(std::to_string(i)));
        RunFrames();
        EXPECT_THAT(TakeProblems(), testing::HasSubstr(message));
    }
}

} // namespace
} // namespace qs
