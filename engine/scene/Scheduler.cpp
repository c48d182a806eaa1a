/*
 * Runs coroutines and delayed calls for components, with the current world's clock deciding when
 * each is due. A `co_await` inside a coroutine only records a condition in `wait`, or pushes an
 * inner coroutine onto the stack; `Resume` then steps the innermost one for as long as that
 * condition is met. `Start` runs a routine at once up to its first real wait, and `Run` carries on
 * from there, delayed calls before routines.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/World.h"

namespace qs {
namespace {
const World::Clock& Now() { return World::Current().clock; }
} // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    // Even a wait of zero seconds lasts until the next frame. Awaiting 0.5 at frame 10, time 2.0,
    // resumes in the first run with frame >= 11 and time >= 2.5.
    running->wait.frame = Now().frame + 1;
    running->wait.time = Now().now + wait.length;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait)
{
    running->wait.frame = Now().frame + 1;
    running->wait.realTime = Now().realNow + wait.length;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<const Operation> operation)
{
    running->wait.operation = std::move(operation);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other)
{
    running->wait.routine = other;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner)
{
    running->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = running.lock();
    return routine && routine->IsAlive();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = running.lock()) routine->stopped = true;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner(&owner), epoch(owner.routineEpoch)
{
    Push(std::move(routine));
}

void RunningRoutine::Push(Routine routine)
{
    if (!routine) return;
    routine.coroutine.promise().running = this;
    stack.push_back(std::move(routine));
}

// The epoch is copied at the start, so a change to the owner's `routineEpoch` ends all routines
// begun before it.
bool RunningRoutine::IsAlive() const { return !stopped && !stack.empty() && owner && owner->routineEpoch == epoch; }

bool RunningRoutine::IsDue() const
{
    return Now().frame >= wait.frame && Now().now >= wait.time && Now().realNow >= wait.realTime &&
           (!wait.operation || wait.operation->done) && !wait.routine.IsRunning();
}

void RunningRoutine::Resume()
{
    try {
        while (!stack.empty() && IsDue()) Step();
    } catch (const std::exception& error) {
        // An error in an inner coroutine ends the whole stack; the outer ones never get to catch
        // it.
        stopped = true;
        ReportFault(owner.GetEvenIfDestroyed(), error);
    }
}

void RunningRoutine::Step()
{
    const auto coroutine = stack.back().coroutine;
    const Routine::promise_type& promise = coroutine.promise();
    if (promise.definer.WasSet() && !promise.definer.GetEvenIfDestroyed()) {
        throw Fault("a routine outlived the component that defines it");
    }
    // Cleared before resuming, because the coroutine fills it in while it runs. A default wait is
    // already due, so a pushed inner coroutine starts, and a finished one hands back to its outer,
    // within the same `Resume`.
    wait = {};
    coroutine.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (coroutine.done()) stack.pop_back();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    running->Resume();
    // Listed after any that it started, so that it sees them end in the same frame.
    if (running->IsAlive()) routines.push_back(running);
    return RoutineHandle(running);
}

void Scheduler::Call(Component& owner, float delay, std::function<void()> call, MemberId id)
{
    calls.push_back({&owner, id, Now().frame + 1, Now().now + delay, std::move(call)});
}

bool Scheduler::IsPending(const Component& owner, MemberId id) const
{
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.owner == &owner && call.id == id; });
}

void Scheduler::Cancel(const Component& owner, std::optional<MemberId> id)
{
    for (DelayedCall& call : calls) {
        // Only marked, since erasing would shift the entries under `RunCalls` when a call cancels
        // others.
        if (call.owner == &owner && (!id || call.id == *id)) call.owner = nullptr;
    }
}

void Scheduler::Run()
{
    RunCalls();
    RunRoutines();
}

void Scheduler::RunRoutines()
{
    // The count is fixed first: routines started during the loop have already had their first run.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsAlive()) routine.Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

void Scheduler::RunCalls()
{
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || Now().frame < calls[i].frame || Now().now < calls[i].time) continue;
        // Moved out before it runs, as the call may grow `calls` and relocate its entries. It also
        // no longer counts as pending, so it can schedule itself again.
        const DelayedCall due = std::exchange(calls[i], {});
        Guarded(due.owner.Get(), due.call);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace qs
