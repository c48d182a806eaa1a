#include "app/Application.h"

#include <fmt/format.h>

namespace {

qs::ExitStatus Play(int argc, char** argv)
try {
    const std::optional<qs::Options> options = qs::Options::Parse(argc, argv);
    if (!options) return qs::ExitStatus::Passed;
    const qs::ExitStatus status = qs::Application(*options).Run();
    // Shutting the world down runs game code too.
    return status == qs::ExitStatus::Passed && qs::FaultCount() > 0 ? qs::ExitStatus::Failed : status;
} catch (const std::exception& error) {
    fmt::print(stderr, "quayside: {}\n", error.what());
    return qs::ExitStatus::CannotStart;
}

} // namespace

int main(int argc, char** argv) { return static_cast<int>(Play(argc, argv)); }
