/*
 * Plays each listed level twice by following the hints: a slow beginner must finish with at least
 * one star, and a skilled player on difficulty 2 with three stars and the side objective won.
 */
#include "tests/game/HintPlayer.h"

namespace qs {
namespace {

class BoathouseTest : public HintPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(BoathouseTest, HintsEarnAStarAndSkillEarnsEverything)
{
    const PlayResult beginner = PlayByHints(GetParam(), {.reaction = 1, .difficulty = 1});
    EXPECT_TRUE(beginner.finished && beginner.stars >= 1) << beginner.ToString();

    const PlayResult expert = PlayByHints(GetParam(), {.difficulty = 2, .skilled = true});
    EXPECT_TRUE(expert.finished && expert.stars == 3 && expert.sideObjectiveWon == true) << expert.ToString();
}

INSTANTIATE_TEST_SUITE_P(Levels, BoathouseTest, testing::Values("5_1", "5_2", "5_3"));

} // namespace
} // namespace qs
