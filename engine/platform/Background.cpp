#include "engine/platform/Background.h"

#include "engine/base/Console.h"
#include "engine/scene/World.h"

#include <future>
#include <list>

namespace qs {
namespace {

using namespace std::chrono_literals;

struct Job {
    std::weak_ptr<Operation> operation;
    std::stop_source stop;
    std::future<void> end;
};

class Jobs : public Service {
public:
    ~Jobs() override
    {
        for (Job& job : running) job.stop.request_stop();
    }

    void Run(Phase phase) override
    {
        if (phase != Phase::Input) return;
        // A headless clock races ahead of any disk or network, and every time limit would pass before they answered.
        const bool headless = World::Current().GetSettings().headless;
        const auto deadline = std::chrono::steady_clock::now() + (headless ? 16ms : 0ms);
        running.remove_if([&](Job& job) { return Finish(job, deadline); });
    }

    std::list<Job> running;

private:
    /// False while the job is still at work.
    static bool Finish(Job& job, std::chrono::steady_clock::time_point deadline)
    {
        const std::shared_ptr<Operation> operation = job.operation.lock();
        if (!operation) {
            job.stop.request_stop();
            return job.end.wait_for(0s) == std::future_status::ready;
        }
        if (job.end.wait_until(deadline) != std::future_status::ready) return false;
        try {
            job.end.get();
        } catch (const std::exception& error) {
            Console::Error("background work failed: {}", error.what());
            operation->failed = true;
        }
        operation->progress = 1;
        operation->done = true;
        return true;
    }
};

} // namespace

void detail::StartInBackground(std::weak_ptr<Operation> operation, std::function<void(std::stop_token)> work)
{
    // The job is placed first and its stop source made there, so the work sees the same source the list keeps.
    std::list<Job>& running = World::Get<Jobs>().running;
    Job& job = running.emplace_back();
    job.operation = std::move(operation);
    try {
        job.end = std::async(std::launch::async, std::move(work), job.stop.get_token());
    } catch (...) {
        running.pop_back();
        throw;
    }
}

} // namespace qs
