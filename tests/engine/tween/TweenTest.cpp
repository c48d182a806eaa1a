/*
 * Checks that tweens move, turn and scale an object over time and keep to their delay, clock and
 * end. Each test starts tweens on a fresh object, runs the clock and reads the object back.
 * Callbacks count steps and ends, and one of them interferes with its own tween.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Enum.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

class TweenTest : public EngineTest {
protected:
    const Ref<SceneObject> object = SceneObject::Create("Tweened");
};

TEST_F(TweenTest, NoCurveJumps)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // Compares neighbours 1/1000 apart; Step is left out because it jumps by design.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
            ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
}

TEST_F(TweenTest, StartsAfterItsDelayAndEndsExactlyOnItsTarget)
{
    int ends = 0;
    Tween::MoveAlong(object, {{1, 1, 0}, {5, 9, 0}, {0.1f, 0.7f, 3}}, 1).Delayed(1).Then([&] { ++ends; });
    Tween::PunchScale(object, Vec2(0.5f), 0.7f);
    RunFor(0.9s);
    EXPECT_EQ(object->Position(), Vec3(0));
    RunFor(0.6s);
    // At 1.5 s the delay is over and half the path is done, which is the second of the three
    // points.
    EXPECT_NEAR(object->Position().y, 9, 0.01f);
    RunFor(2s);
    // Compared exactly: the end must be the target itself, not a sum of small steps.
    EXPECT_EQ(object->Position(), Vec3(0.1f, 0.7f, 3));
    EXPECT_EQ(object->LocalScale(), Vec2(1));
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, OnlyRealTimeRunsInAPausedGame)
{
    Time::SetScale(0);
    Tween::ScaleTo(object, Vec2(2), 0.1f);
    Tween::RotateTo(object, 270, 0.1f).OnRealTime();
    RunFor(1s);
    EXPECT_EQ(object->LocalScale(), Vec2(1));
    EXPECT_EQ(object->LocalAngle(), 270);
}

TEST_F(TweenTest, CanBeStoppedAndReplacedFromItsOwnCallback)
{
    int steps = 0;
    // A duration of 0 that repeats could go round endlessly within one frame, so the stop must
    // take hold during the callback. The move started there ends by destroying the object that
    // both tweens belong to.
    Tween::Value(object, 0, 1, 0,
                 [&](float) {
                     ++steps;
                     Tween::Stop(object, Tween::Kind::Value);
                     Tween::MoveTo(object, Vec3(4), 0.1f).Then([&] { Destroy(object); });
                 })
        .Looped(Tween::Loop::Repeat)
        .Then([] { ADD_FAILURE() << "a stopped tween ended"; });
    RunFor(1s);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace qs
