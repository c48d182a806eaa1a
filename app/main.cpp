#include "app/Application.h"

#include <fmt/format.h>
#include <malloc.h>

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

int main(int argc, char** argv)
{
    // Left alone, glibc raises this limit to the largest block freed, and then keeps the memory of decoded pictures.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    return static_cast<int>(Play(argc, argv));
}
