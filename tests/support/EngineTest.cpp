/*
 * Gives each test a world and a temporary folder of its own, and gathers console problems until a
 * test takes them. The constructor prepares the folder and the console before it starts the world,
 * and the destructor goes the other way. Time passes only as tests run frames of fixed length.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Console.h"

#include <cstdlib>
#include <fstream>

namespace qs {

namespace fs = std::filesystem;

EngineTest::EngineTest()
{
    // mkdtemp replaces the X's in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "quayside-test-XXXXXX").string();
    scratch = mkdtemp(pattern.data());
    fs::create_directories(UserFolder());
    Console::Redirect([this](Console::Level level, const std::string& message) {
        if (level != Console::Level::Info) problems += message + "\n";
    });
    Restart();
}

EngineTest::~EngineTest()
{
    // The world ends before the check, so problems raised while it shuts down count too.
    EndWorld();
    EXPECT_EQ(problems, "");
    Console::Redirect({});
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

fs::path EngineTest::BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void EngineTest::EndWorld()
{
    world.reset();
    EXPECT_EQ(TakeFaults(), 0);
}

void EngineTest::Restart(std::uint64_t seed)
{
    // The old world is gone before the new one is built, so two never exist at once.
    EndWorld();
    world = std::make_unique<World>(World::Settings{
        .contentFolders = {BuildFolder() / "content", BuildFolder() / "test-content", scratch / "content"},
        .userFolder = UserFolder(),
        .seed = seed});
}

void EngineTest::WriteContent(const std::string& path, const std::string& text)
{
    const fs::path file = scratch / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::LoadScene(const std::string& yaml)
{
    const std::string name = fmt::format("test{}", ++sceneCount);
    WriteContent("scenes/" + name + ".yaml", yaml);
    Scenes::Load(name);
    RunFrames();
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) world->RunFrame(frameTime);
}

// Rounds to whole frames: 1.2 seconds become 72.
void EngineTest::RunFor(Duration realTime) { RunFrames(static_cast<int>(std::lround(realTime.count() / frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit)
{
    // The condition is tested before any frame runs, and once more before the time limit is looked
    // at.
    for (const float end = Time::RealNow() + limit.count(); !condition(); RunFrames()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

std::string EngineTest::TakeProblems() { return std::exchange(problems, {}); }

int EngineTest::TakeFaults()
{
    const int count = FaultCount();
    ResetFaultCount();
    return count;
}

} // namespace qs
