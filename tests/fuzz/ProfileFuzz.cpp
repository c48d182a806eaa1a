// A saved profile text in the preferences, as the game reads it when the player is selected, and saves it again.
#include "engine/platform/Preferences.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qs::fuzz::BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qs::Preferences::SetText("PlayerProfile0", std::string(qs::fuzz::Text(data, size)));
    qs::Preferences::Delete("PlayerProfile0.damaged");
    const qs::Ref<qs::PlayerProfile> profile = qs::M::PP();
    profile->SelectSlot(0);
    // What was read is written back whole, and reads again.
    const std::string saved = profile->GetSelectedSlot().Encode();
    qs::ProfileSlot again;
    again.Decode(saved);
    return 0;
}
