#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// A started routine: the stack of coroutines that wait for one another, and what the innermost waits for.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine);

    bool IsAlive() const;
    bool IsDue() const;
    /// Runs to the next wait that is not already over. A loop, not nested calls, so the machine's stack stays flat.
    void Resume();
    void Push(Routine routine);

    struct Wait {
        int frame = 0;
        double time = 0, realTime = 0;
        std::shared_ptr<const Operation> operation;
        RoutineHandle routine;
    };

    Ref<Component> owner;
    int epoch;
    bool stopped = false;
    Wait wait;
    std::vector<Routine> stack;

private:
    void Step();
};

/// Runs the routines and the delayed calls, once a frame, each in the order they began.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Call(Component& owner, float delay, std::function<void()> call, MemberId id);
    bool IsPending(const Component& owner, MemberId id) const;
    /// Without an id, all of the owner's calls.
    void Cancel(const Component& owner, std::optional<MemberId> id);
    void Run();

private:
    struct DelayedCall {
        Ref<Component> owner;
        MemberId id;
        int frame;
        double time;
        std::function<void()> call;
    };

    void RunRoutines();
    void RunCalls();

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace qs
