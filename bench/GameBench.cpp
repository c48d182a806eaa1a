// Prints what the whole game costs, headless: each level's frames under autoplay, and memory over fifty loads.
// `game_bench --window` makes the fifty loads in a window, drawing every frame, so that textures count as well:
//     xvfb-run -a -s "-screen 0 1280x720x24" build/game_bench --window

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <ctime>

namespace qs {
namespace {

namespace fs = std::filesystem;

constexpr int framesPerSecond = 60;
const std::vector<std::string> levels = {"1_3", "1_5", "3_4", "5_2", "5_3"};

/// The processor time of this thread, which other programs on the machine do not add to.
double Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMebibytes()
{
    const int pages = ParseInt(SplitWords(ReadFile("/proc/self/statm").value()).at(1)).value();
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A launch by a returning player, in a user folder of its own.
class Session {
public:
    explicit Session(bool windowed = false)
        : world({.contentFolders = {ProgramFolder() / "content"},
                 .userFolder = FreshFolder(),
                 .seed = 1,
                 .headless = !windowed}),
          windowed(windowed)
    {
        if (windowed) {
            World::Get<Window>().Pin(1280, 720);
            World::Get<Window>().Open("Quayside");
        }
        Preferences::SetInt(C::FIRST_LAUNCH_KEY, 0);
        MainManager::SetSplashScreensDone();
        Scenes::Load(Scenes::boot);
        RunUntil([] { return M::MM() && M::MM()->IsLoadingScene(); });
        RunUntil([] { return !M::MM()->IsLoadingScene(); });
    }

    void Load(const std::string& level)
    {
        M::MM()->PlayLevel(level, TimelineType::Summary);
        RunUntil([] { return !M::MM()->IsLoadingScene(); });
    }

    double TimeFrame()
    {
        if (windowed) World::Get<Window>().PumpEvents();
        const double start = Milliseconds();
        world.RunFrame(1.0f / framesPerSecond);
        const double logic = Milliseconds() - start;
        if (windowed) {
            Graphics::DrawFrame();
            World::Get<Window>().Present();
        }
        return logic;
    }

    void RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; !done(); ++frame, TimeFrame()) {
            if (frame > 60 * framesPerSecond) throw std::runtime_error("the game is stuck");
        }
    }

private:
    static fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

    static fs::path FreshFolder()
    {
        const fs::path folder = ProgramFolder() / "bench-user";
        fs::remove_all(folder);
        return folder;
    }

    World world;
    bool windowed;
};

bool IsServing() { return M::LM()->currentTimeline && M::LM()->currentTimeline->type == TimelineType::Gameplay; }

void MeasureLevel(const std::string& level)
{
    Session session;
    session.Load(level);
    M::DM()->ToggleAutoplay();
    session.RunUntil(IsServing);

    std::vector<double> times;
    double total = 0;
    int drawCalls = 0;
    while (IsServing()) {
        total += times.emplace_back(session.TimeFrame());
        if (times.size() % framesPerSecond == 0) drawCalls = std::max(drawCalls, Graphics::CountDrawCalls());
    }
    // The last frame saves the result.
    times.pop_back();
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t n) { return times[(times.size() - 1) * n / 100]; };
    fmt::print(
        "{}: {} frames; logic p50 {:.3f} ms, p99 {:.3f} ms, max {:.2f} ms; {} draw calls; {:.0f} times real time\n",
        level, times.size(), percentile(50), percentile(99), percentile(100), drawCalls,
        Count(times) * 1e3 / framesPerSecond / total);
}

void MeasureLoads(bool windowed)
{
    Session session(windowed);
    for (int load = 1; load <= 50; ++load) {
        session.Load(levels[load % levels.size()]);
        if (load % 10 != 0) continue;
        fmt::print("after {} loads: {} live objects, {:.1f} MiB\n", load, World::Current().LiveObjectCount(),
                   ResidentMebibytes());
    }
}

} // namespace
} // namespace qs

int main(int argc, char** argv)
{
    // As the program does, so that memory is measured as it behaves there.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const bool windowed = argc == 2 && std::string_view(argv[1]) == "--window";
    if (!windowed) {
        for (const std::string& level : qs::levels) qs::MeasureLevel(level);
    }
    qs::MeasureLoads(windowed);
}
