/*
 * Walks one actor around a small graph of named nodes and checks route, pace, facing and
 * animation. The fixture spawns Maren at West through a script and runs two frames before a test
 * begins. Its WalkTo counts arrivals and failures, so a missing callback and a repeated one both
 * show. The later tests use the same fixture under a second suite name.
 */
#include "tests/game/level/ScriptTest.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/paths/PathTarget.h"
#include "game/simulation/paths/PathWalker.h"

namespace qs {
namespace {

class WalkingTest : public ScriptTest {
protected:
    WalkingTest()
    {
        StartIntro("SPAWN | | | Maren | West" + std::string(hold));
        RunFrames(2);
    }

    static Ref<PathWalker> Walker() { return Cast("Maren")->GetComponent<PathWalker>(); }
    static const TrackEntry& Track() { return *Cast("Maren")->GetComponent<SkeletonAnimation>()->Current(); }

    void WalkTo(const std::string& place, const std::string& animation = {})
    {
        Walker()->WalkTo(
            Get<PathTarget>(place), [this] { ++arrivals; }, [this] { ++failures; }, true, animation);
    }

    int arrivals = 0, failures = 0;
};

TEST_F(WalkingTest, EveryNodeOfAnEvenGraphReachesEveryOther)
{
    for (const char* from : {"North", "East", "South", "West"}) {
        for (const char* to : {"North", "East", "South", "West", "Graph/Middle"}) {
            EXPECT_TRUE(Get<PathTarget>(to)->guides->contains(Get<Node>(from))) << from << " to " << to;
        }
    }
}

TEST_F(WalkingTest, FacesEachLegAndGoesDeeperAsItGoesUp)
{
    WalkTo("North", "(spd=4)");
    // At 4 units a second, a quarter second covers 1 unit, from x = -2 to -1. After 0.75 seconds
    // it is 3 units: 2 to the middle and 1 up. The whole way is 4 units, so by 1.25 seconds she
    // stands at its end.
    RunFor(0.25s);
    EXPECT_NEAR(PositionOf("Maren").x, -1, 0.1f);
    EXPECT_EQ(Cast("Maren")->GetCurrentSkeletonType(), Actor::SkeletonType::E);
    EXPECT_EQ(Track().timeScale, 2);

    RunFor(0.5s);
    EXPECT_EQ(Cast("Maren")->GetCurrentSkeletonType(), Actor::SkeletonType::N);
    EXPECT_NEAR(PositionOf("Maren").x, 0, 1e-5f);
    EXPECT_EQ(PositionOf("Maren").z, PositionOf("Maren").y);

    RunFor(0.5s);
    EXPECT_EQ(PositionOf("Maren"), Vec3(0, 2, 2));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WalkingTest, ANewTargetTakesOverAtTheNextNode)
{
    WalkTo("East");
    RunFor(0.3s);
    // Given between two nodes. The abandoned walk to East must not report an arrival, or the count
    // would be 2.
    WalkTo("Graph/Middle");
    RunFor(2s);
    EXPECT_EQ(Walker()->Current()->Name(), "Middle");
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Cast("Maren")->GetComponent<Movement>()->IsMoving());
}

TEST_F(WalkingTest, FailsWhereItStandsWhenThereIsNoWay)
{
    WalkTo("Island");
    RunFor(0.2s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Walker()->Current()->Name(), "West");

    Walker()->SetNodes(nullptr, nullptr);
    WalkTo("East");
    // No frame has run since the call, so without a current node the failure is reported from
    // inside WalkTo.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(TakeProblems(), "WalkTo failure\n");
}

TEST_F(WalkingTest, AStraightLegRoundACornerDoesNotJump)
{
    const Ref<Movement> movement = Cast("Maren")->GetComponent<Movement>();
    movement->GoTo({-1, 0, 0}, {}, true, "walk");
    RunFor(1s);
    // The x of the new target is 1, yet after two frames she must still be near -1 instead of
    // snapping across.
    movement->GoTo({1, 3, 3}, Node::Dir::N, {}, true, true, true, "walk");
    RunFrames(2);
    EXPECT_NEAR(PositionOf("Maren").x, -1, 0.1f);
}

using ActorTest = WalkingTest;

TEST_F(ActorTest, RestartsAnAnimationOnlyWhenForcedOrTurned)
{
    const Ref<Actor> actor = Cast("Maren");
    const auto restarts = [&](const std::string& text, bool force) {
        RunFor(0.1s);
        actor->PlayAnimation(text, true, false, 1, force);
        // The 0.1 seconds played beforehand move the track off zero, so a time of 0 means that it
        // was started again.
        return Track().time == 0;
    };
    EXPECT_TRUE(restarts("walk(skl=w)", false));
    EXPECT_FALSE(restarts("walk(skl=W)", false));
    EXPECT_TRUE(restarts("walk", true));
    EXPECT_TRUE(restarts("walk(skl=e)", false));
    EXPECT_GT(actor->Object()->LocalScale().x, 0);
}

TEST_F(ActorTest, KeepsItsSkinWhenItTurns)
{
    const Ref<Actor> actor = Cast("Maren");
    actor->PlayAnimation("ambient(skn=swimsuit)", true);
    actor->PlayAnimation("walk(skl=w)", true);
    EXPECT_EQ(actor->GetComponent<SkeletonAnimation>()->Skin(), "swimsuit");
}

TEST_F(ActorTest, FallsBackOnWhatItHas)
{
    const Ref<Actor> actor = Cast("Maren");
    actor->PlayAnimation("wave_wildly", true);
    // An unknown name with a known beginning falls back on that; a wholly unknown one leaves the
    // current animation playing and is recorded.
    EXPECT_EQ(actor->GetCurrentAnimationName(), "wave");
    actor->PlayAnimation("juggle", true);
    EXPECT_EQ(actor->GetCurrentAnimationName(), "wave");
    EXPECT_EQ(actor->missingAnimation, "juggle");

    const float duration = actor->PlaySequence({"juggle", "nod(dlp)"}, true);
    // Inside a sequence, ambient stands in for the unknown step and its length counts.
    EXPECT_EQ(duration, actor->GetAnimationDuration("ambient") + actor->GetAnimationDuration("nod"));
    RunFor(Duration(duration));
    EXPECT_EQ(actor->GetCurrentAnimationName(), "nod");
    EXPECT_FALSE(Track().loop);
}

} // namespace
} // namespace qs
