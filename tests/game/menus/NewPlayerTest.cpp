#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/C.h"
#include "tests/game/menus/MenuTest.h"

namespace qs {
namespace {

using NewPlayerTest = MenuTest;

TEST_F(NewPlayerTest, FindsEverythingAsItWasLeftOnTheFirstEvening)
{
    const auto steps = [](const char* name) { return ReadFile(BuildFolder() / "play" / name).value(); };
    // The room opens a level early, so that one level is enough to see it all.
    Set("MainConfig.collectiblesRequiredLevel=1_1");
    Launch();
    ASSERT_TRUE(Play(
        ReplaceAll(steps("new_player.steps"), "# Here the test plays levels/1_1.steps.", steps("levels/1_1.steps"))));
    EXPECT_TRUE(World::Current().IsQuitRequested());
    EXPECT_EQ(CountLogged("Level complete."), 1);
    const std::string profile = M::PP()->GetSelectedSlot().Encode();
    const float volume = Preferences::GetFloat(C::MUSIC_VOLUME_KEY);

    Quit();
    Launch();
    ASSERT_TRUE(Play("until \"Menu / Content Type;MainMenu\"\nwait 1"));
    EXPECT_EQ(M::PP()->GetSelectedSlot().Encode(), profile);
    EXPECT_EQ(M::PP()->GetCurrentName(), "Kim");
    EXPECT_EQ(M::PP()->GetCurrentDifficulty(), 2);
    EXPECT_EQ(M::PP()->GetPurchasedCollectibles().size(), 1);
    EXPECT_FALSE(M::PP()->GetSeenAchievements(false).empty());
    EXPECT_EQ(Preferences::GetFloat(C::MUSIC_VOLUME_KEY), volume);
    EXPECT_NE(volume, C::DEFAULT_MUSIC_VOLUME);

    ASSERT_TRUE(Play("click MainMenu/Play\nwait 4\nclick Cafe/Sign/Pin\nwait 0.5\nclick Level2/Tile\nwait 0.5"));
    EXPECT_TRUE(IsShown("Popups/Briefing"));
}

} // namespace
} // namespace qs
