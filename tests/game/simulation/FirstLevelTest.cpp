/*
 * Plays level 1_1 from input scripts in the build folder, once to win and once to lose, and checks
 * what the player's profile holds afterwards.
 */
#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/TimelineType.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"
#include "tests/game/GameTest.h"

namespace qs {
namespace {

/// The parameter is the step of an input script that works the game: with a mouse or with a finger.
class FirstLevelTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FirstLevelTest, IsWonAndItsRewardsAreKept)
{
    const std::string steps = ReadFile(BuildFolder() / "play/levels/1_1.steps").value();
    Boot();
    M::MM()->PlayLevel("1_1", TimelineType::Summary);
    // Swaps the verb at line starts: with "tap", "\nclick X" becomes "\ntap X".
    ASSERT_TRUE(Play(ReplaceAll(steps, "\nclick", std::string("\n") + GetParam())));
    const int stars = M::GM()->starsReached;
    EXPECT_GE(stars, 2);

    // Started afresh, so the values below come from what was kept, not from the game just played.
    Quit();
    Boot();
    // Counts the entries that equal the current difficulty, so that stars of another one would not
    // be mixed in.
    EXPECT_EQ(std::ranges::count(M::PP()->GetLevelData("1_1")->stars, M::PP()->GetCurrentDifficulty()), stars);
    EXPECT_GE(M::PP()->GetCoins(), stars);
    EXPECT_TRUE(M::PP()->IsLevelUnlocked("1_2"));
}

INSTANTIATE_TEST_SUITE_P(Pointers, FirstLevelTest, testing::Values("click", "tap"));

// Not parameterised, so it runs once and must not call GetParam.
TEST_F(FirstLevelTest, IsLostByServingNobody)
{
    const std::string steps = ReadFile(BuildFolder() / "play/levels/1_1_idle.steps").value();
    Boot();
    M::MM()->PlayLevel("1_1", TimelineType::Summary);
    ASSERT_TRUE(Play(steps));
    EXPECT_TRUE(M::UI()->confirmationPopup->Object()->IsActiveInScene());
    EXPECT_FALSE(M::PP()->IsLevelUnlocked("1_2"));
}

} // namespace
} // namespace qs
