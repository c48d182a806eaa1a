/*
 * Pins down the order in which components, routines, delayed calls and signals run when objects
 * are hidden, destroyed or freed. Witness appends a word for each call, and the tests compare the
 * collected words, so order and omissions are checked together. Destroyed and freed are different
 * states here: a destroyed component can still be read through its Ref, while Free also releases
 * it, after which a call through the Ref is a fault.
 */
#include "engine/scene/Signal.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

using testing::HasSubstr;

/// Writes down every call it gets.
class Witness : public Component {
public:
    // Emptying the record on each read means that the next check sees only what happened since.
    std::string Take() { return std::exchange(heard, {}); }
    void Hear() { heard += "hear "; }

    Routine Do(std::function<void()> action)
    {
        action();
        // This word shows that the body ran on after the action, even if the action hid or
        // destroyed the owner. The one after the wait shows whether it was ever resumed.
        heard += "did ";
        co_await NextFrame();
        heard += "resumed ";
    }

    Routine Nest(int count)
    {
        // The inner routines finish without waiting, so the loop can go through them all in one
        // go.
        for (int i = 0; i < count; ++i) co_await Nest(0);
        if (count > 0) heard += "nested ";
    }

    Routine WaitForBothClocks()
    {
        co_await RealSeconds(1);
        heard += "real ";
        co_await Seconds(1);
        heard += "scaled ";
    }

    bool countsFrames = false;

private:
    void OnCreated() override { heard += "created "; }
    void OnEnabled() override { heard += "enabled "; }
    void OnFirstFrame() override { heard += "first "; }
    void Update() override { heard += countsFrames ? "update " : ""; }
    void LateUpdate() override { heard += countsFrames ? "late " : ""; }
    void OnDisabled() override { heard += "disabled "; }
    void OnDestroyed() override { heard += "destroyed "; }

    std::string heard;
};

class LifetimeTest : public EngineTest {
protected:
    Ref<Witness> Started()
    {
        const auto witness = SceneObject::Create("Witness")->AddComponent<Witness>();
        // The frame gets the start-up hooks over with, and Take drops their words, so tests start
        // from an empty record.
        RunFrames();
        witness->Take();
        return witness;
    }

    void Free(Ref<Witness> witness)
    {
        // Destroying alone leaves the component readable; the release and the frame after it make
        // it go away for good.
        Destroy(witness);
        ReleaseUnusedResources();
        RunFrames();
    }
};

TEST_F(LifetimeTest, HooksFollowTheParentsActivity)
{
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto witness = SceneObject::Create("Child", parent)->AddComponent<Witness>();
    witness->countsFrames = true;
    RunFrames();
    // Under an inactive parent even the creation hook is held back.
    EXPECT_EQ(witness->Take(), "");
    parent->SetActive(true);
    EXPECT_EQ(witness->Take(), "created enabled ");
    Destroy(parent);
    // Destroy takes effect later, so the object still gets its first frame and update before it is
    // taken down.
    EXPECT_TRUE(witness);
    RunFrames(2);
    EXPECT_FALSE(witness);
    EXPECT_EQ(witness->Take(), "first update late disabled destroyed ");
}

TEST_F(LifetimeTest, ACallThroughAFreedRefEndsOnlyThatHandler)
{
    const auto gone = Started(), other = Started();
    Free(gone);
    Signal<> signal;
    // The handler belongs to a living component but reaches through a Ref to a freed one. The
    // fault must end this handler and leave the next one to run.
    signal.Add(other, [gone] { gone->Hear(); });
    signal.Add(other, &Witness::Hear);
    signal.Raise();
    EXPECT_EQ(other->Take(), "hear ");
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(TakeProblems(), HasSubstr("fault in Witness (Witness): called a Witness that no longer exists"));
}

TEST_F(LifetimeTest, ARoutineThatEndsItsOwnerRunsToItsNextWait)
{
    const auto hidden = Started(), destroyed = Started();
    hidden->StartRoutine(hidden->Do([&] { hidden->Object()->SetActive(false); }));
    // Becoming active again does not revive the routine, so "resumed" is missing from the record.
    hidden->Object()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(hidden->Take(), "disabled did enabled ");

    // Here the destruction is asked for in the middle of a frame, and "did" comes first because
    // the routine still runs to its wait.
    destroyed->CallAfter(0, [&] { destroyed->StartRoutine(destroyed->Do([&] { Destroy(destroyed->Object()); })); });
    RunFrames(3);
    EXPECT_EQ(destroyed->Take(), "did disabled destroyed ");
}

TEST_F(LifetimeTest, ARoutineNeverResumesInsideAFreedComponent)
{
    const auto owner = Started(), definer = Started();
    // The routine runs under owner, but its body uses the members of definer. Freeing definer must
    // end it with a fault, although its owner still lives.
    const RoutineHandle handle = owner->StartRoutine(definer->WaitForBothClocks());
    Free(definer);
    RunFor(3s);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(TakeProblems(), HasSubstr("outlived"));
}

TEST_F(LifetimeTest, UnloadingASceneEndsItsRoutines)
{
    LoadScene("- name: Anything");
    const auto witness = Started();
    const RoutineHandle handle = witness->StartRoutine(witness->WaitForBothClocks());
    Scenes::Unload(witness->Object()->SceneName());
    ReleaseUnusedResources();
    // Both waits together take two seconds, so a routine that had survived would have finished by
    // now.
    RunFor(3s);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(World::Current().LiveObjectCount(), 0);
}

TEST_F(LifetimeTest, InnerRoutinesThatNeverWaitCostNeitherFramesNorStack)
{
    const auto witness = Started();
    // Nesting 200,000 resumptions would exhaust the stack, and the check without a frame in
    // between shows that none was spent.
    witness->StartRoutine(witness->Nest(200'000));
    EXPECT_EQ(witness->Take(), "nested ");
}

TEST_F(LifetimeTest, APausedGameStillRunsRealWaitsAndZeroDelays)
{
    const auto witness = Started(), hidden = Started();
    hidden->Object()->SetActive(false);
    Time::SetScale(0);
    witness->StartRoutine(witness->WaitForBothClocks());
    // Calls are delivered to a hidden object too, and a delay of zero doesn't depend on the game's
    // clock, which stands still.
    hidden->CallAfter(0, &Witness::Hear);
    hidden->CallAfter(0.5f, &Witness::Hear);
    RunFor(5s);
    EXPECT_EQ(witness->Take() + hidden->Take(), "real disabled hear ");
    // Without this, the call that has waited since the pause would come after 0.25 real seconds at
    // double speed.
    hidden->CancelCalls(&Witness::Hear);
    Time::SetScale(2);
    // At scale 2, half a real second is the full second that the routine still waits for.
    RunFor(0.5s);
    EXPECT_EQ(witness->Take() + hidden->Take(), "scaled ");
}

TEST_F(LifetimeTest, ASignalCallsItsSnapshotButSkipsTheDestroyed)
{
    const auto removed = Started(), destroyed = Started(), added = Started();
    auto signal = std::make_unique<Signal<int>>();
    signal->Add([&] {
        signal->Remove(removed.Get(), &Witness::Hear);
        signal->Add(added, &Witness::Hear);
        World::Current().DestroyNow(*destroyed->Object());
        EXPECT_FALSE(signal->Has(removed.Get(), &Witness::Hear));
        // The signal is destroyed while it is being raised, so the rest of the call must not
        // depend on it.
        signal.reset();
    });
    signal->Add(removed, &Witness::Hear);
    signal->Add(destroyed, &Witness::Hear);
    signal->Raise(1);
    // The removed handler was in the snapshot and is still called, the added one was not, and the
    // destroyed one is passed over although it was.
    EXPECT_EQ(removed->Take() + added->Take() + destroyed->Take(), "hear disabled destroyed ");
}

} // namespace
} // namespace qs
