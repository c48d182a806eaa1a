#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace qs {

/// Work that finishes in a later frame, such as loading a scene. A routine can `co_await` it.
struct Operation {
    virtual ~Operation() = default;

    bool done = false;
    bool failed = false;
    float progress = 0;
};

struct NextFrame {};

/// Game time. Even zero seconds end in a later frame.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

struct RealSeconds {
    explicit RealSeconds(float length) : length(length) {}
    float length;
};

struct RunningRoutine;

/// Refers to a started routine, to stop it or to `co_await` its end. Dropping the handle does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// A coroutine that has not started yet: hand it to `Component::StartRoutine`, or `co_await` it from another routine,
/// of which it then becomes a part. It can wait for `NextFrame()`, `Seconds`, `RealSeconds`, an `Operation`, a
/// `RoutineHandle` or a `Routine`. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// A member routine remembers its object, which may be freed before the routine's owner.
        template <class First, class... Rest> promise_type(First&& first, Rest&&...)
        {
            if constexpr (requires { static_cast<const Referent&>(first); }) {
                definer = &static_cast<const Referent&>(first);
            }
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return await_transform(RealSeconds(0)); }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(std::shared_ptr<const Operation> operation);
        std::suspend_always await_transform(const RoutineHandle& other);
        std::suspend_always await_transform(Routine&& inner);

        RunningRoutine* running = nullptr;
        Ref<const Referent> definer;
        std::exception_ptr error;
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine()
    {
        if (coroutine) coroutine.destroy();
    }

    explicit operator bool() const { return bool(coroutine); }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

} // namespace qs
