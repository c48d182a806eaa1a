#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <stop_token>

namespace qs {

/// Work on another thread. It becomes done at the start of a frame, and `result` must not be read before. It has
/// failed when the work threw.
template <class T> struct Task : Operation {
    T result{};
};

namespace detail {
void StartInBackground(std::weak_ptr<Operation> operation, std::function<void(std::stop_token)> work);
}

/// The work must keep away from the world. It is asked to stop once nobody holds the task, or the world ends.
template <class T> std::shared_ptr<Task<T>> RunInBackground(std::function<T(std::stop_token)> work)
{
    auto task = std::make_shared<Task<T>>();
    detail::StartInBackground(task, [work = std::move(work), wanted = std::weak_ptr(task)](std::stop_token stop) {
        T result = work(std::move(stop));
        if (const auto held = wanted.lock()) held->result = std::move(result);
    });
    return task;
}

} // namespace qs
