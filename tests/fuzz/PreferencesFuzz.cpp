// The preference file as a launch finds it in the user folder: read, used, changed and written back.
#include "engine/platform/Preferences.h"
#include "tests/fuzz/FuzzWorld.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qs::fuzz::StartWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    qs::fuzz::StopWorld();
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(qs::fuzz::UserFolder())) fs::remove_all(entry.path(), ignored);
    std::ofstream(qs::fuzz::UserFolder() / "preferences.json", std::ios::binary) << qs::fuzz::Text(data, size);

    qs::World& world = qs::fuzz::RestartWorld();
    using namespace qs::Preferences;
    GetInt("selectedSlot");
    GetFloat("MusicVolume");
    GetText("PlayerProfile0");
    SetText("version", "1");
    Flush();
    world.RunFrame(1.0f / 60);
    // The next launch reads what this one wrote.
    qs::fuzz::RestartWorld();
    GetText("version");
    return 0;
}
