/*
 * Checks the star thresholds of the levels by playing each one four times: by hints with a slow
 * reaction on easy and medium, by hints without delay on hard, and with skill on hard. Every
 * playthrough is a fresh launch with the same default seed, so none depends on the one before.
 */
#include "tests/game/HintPlayer.h"

namespace qs {
namespace {

class StarThresholdTest : public HintPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(StarThresholdTest, HintsEarnAStarAndSkillEarnsEverything)
{
    // Only easy and medium promise a star to someone who takes a second for each hint.
    for (const int difficulty : {0, 1}) {
        const PlayResult beginner = PlayByHints(GetParam(), {.reaction = 1, .difficulty = difficulty});
        EXPECT_TRUE(beginner.finished && beginner.stars >= 1) << difficulty << ": " << beginner.ToString();
    }
    // Prompt but without a plan: on hard, the third star needs chains and combos.
    const PlayResult prompt = PlayByHints(GetParam(), {.difficulty = 2});
    EXPECT_TRUE(prompt.finished && prompt.stars < 3) << prompt.ToString();

    const PlayResult expert = PlayByHints(GetParam(), {.difficulty = 2, .skilled = true});
    // Comparing with true also fails when the level has no side objective, so each level listed
    // below needs one.
    EXPECT_TRUE(expert.finished && expert.stars == 3 && expert.sideObjectiveWon == true) << expert.ToString();
}

INSTANTIATE_TEST_SUITE_P(Cafe, StarThresholdTest, testing::Values("1_1", "1_2", "1_3", "1_4", "1_5"));
INSTANTIATE_TEST_SUITE_P(Pavilion, StarThresholdTest, testing::Values("3_1", "3_2", "3_3", "3_4"));
INSTANTIATE_TEST_SUITE_P(Boathouse, StarThresholdTest, testing::Values("5_1", "5_2", "5_3"));

} // namespace
} // namespace qs
