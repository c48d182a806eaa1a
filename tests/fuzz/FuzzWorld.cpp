/*
 * Keeps one world and one temporary user folder for the whole fuzzing process. StartWorld makes
 * the folder on its first call, and each restart reuses it, so what one world saves the next can
 * read.
 */
#include "tests/fuzz/FuzzWorld.h"

#include "engine/base/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qs::fuzz {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<World> world;
fs::path userFolder;

void EndWorld()
{
    // The world goes first because it still writes to the folder as it ends.
    world.reset();
    std::error_code ignored;
    if (!userFolder.empty()) fs::remove_all(userFolder, ignored);
}

} // namespace

World& StartWorld()
{
    // An empty path marks the first call, so the folder, the exit handler and the silenced console
    // are set up once.
    if (userFolder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "quayside-fuzz-XXXXXX").string();
        userFolder = mkdtemp(pattern.data());
        std::atexit(EndWorld);
        Console::Redirect([](Console::Level, const std::string&) {});
    }
    return RestartWorld();
}

void StopWorld() { world.reset(); }

World& RestartWorld()
{
    // Assigning alone would build the new world before ending the old one, and it would miss what
    // the old one writes last.
    StopWorld();
    world = std::make_unique<World>(World::Settings{
        .contentFolders = {fs::read_symlink("/proc/self/exe").parent_path() / "content"}, .userFolder = userFolder});
    return *world;
}

const fs::path& UserFolder() { return userFolder; }

void BootGame()
{
    StartWorld();
    Preferences::SetInt(C::FIRST_LAUNCH_KEY, 0);
    Preferences::SetText(C::LANGUAGE_KEY, "en");
    MainManager::SetSplashScreensDone();
    Scenes::Load(Scenes::boot);
    // Waits up to 3600 frames, a simulated minute, for loading to begin. Without this, the next
    // loop could end before the switch had started.
    for (int frame = 0; frame < 3600 && !(M::MM() && M::MM()->IsLoadingScene()); ++frame) world->RunFrame(1.0f / 60);
    for (int frame = 0; frame < 3600 && M::MM()->IsLoadingScene(); ++frame) world->RunFrame(1.0f / 60);
    if (!M::PP()) {
        std::fputs("The game did not boot: is its content built beside this program?\n", stderr);
        std::abort();
    }
}

} // namespace qs::fuzz
