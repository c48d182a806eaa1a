/*
 * Plays a new player's first session from the shipped step files, quits, launches again and checks
 * that the profile and the settings come back unchanged.
 */
#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/C.h"
#include "tests/game/menus/MenuTest.h"

namespace qs {
namespace {

class NewPlayerTest : public MenuTest {
protected:
    /// The room and an achievement come early, so that one level is enough to see it all.
    void LaunchAbridged()
    {
        // Both settings have to be in place before the launch, and the second launch repeats them
        // so that the two sessions run under the same rules.
        Set("AchievementCompleteLevel.stages=[{goal: 1, icon: UI/Hud/trophy}]");
        Set("MainConfig.collectiblesRequiredLevel=1_1");
        Launch();
    }
};

TEST_F(NewPlayerTest, FindsEverythingAsItWasLeftOnTheFirstEvening)
{
    const auto steps = [](const char* name) { return ReadFile(BuildFolder() / "play" / name).value(); };
    LaunchAbridged();
    // The steps for the level live in a file of their own and take the place of a comment line in
    // the main script, whose text has to match exactly.
    ASSERT_TRUE(Play(
        ReplaceAll(steps("new_player.steps"), "# Here the test plays levels/1_1.steps.", steps("levels/1_1.steps"))));
    EXPECT_TRUE(World::Current().IsQuitRequested());
    EXPECT_EQ(CountLogged("Level complete."), 1);
    const std::string profile = M::PP()->GetSelectedSlot().Encode();
    const float volume = Preferences::GetFloat(C::MUSIC_VOLUME_KEY);

    Quit();
    LaunchAbridged();
    ASSERT_TRUE(Play("until \"Menu / Content Type;MainMenu\"\nwait 1"));
    EXPECT_EQ(M::PP()->GetSelectedSlot().Encode(), profile);
    EXPECT_EQ(M::PP()->GetCurrentName(), "Kim");
    EXPECT_EQ(M::PP()->GetCurrentDifficulty(), 2);
    EXPECT_EQ(M::PP()->GetPurchasedCollectibles().size(), 1);
    EXPECT_FALSE(M::PP()->GetSeenAchievements(false).empty());
    EXPECT_EQ(Preferences::GetFloat(C::MUSIC_VOLUME_KEY), volume);
    // If the session had left the volume at its default, the comparison above would prove nothing.
    EXPECT_NE(volume, C::DEFAULT_MUSIC_VOLUME);

    ASSERT_TRUE(Play("click MainMenu/Play\nwait 4\nclick Cafe/Sign/Pin\nwait 0.5\nclick Level2/Tile\nwait 0.5"));
    EXPECT_TRUE(IsShown("Popups/Briefing"));
}

} // namespace
} // namespace qs
