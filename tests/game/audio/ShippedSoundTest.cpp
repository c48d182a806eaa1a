/*
 * Records the title tune until ten seconds before its end, then checks that starting over brings
 * neither a jump in the signal nor a clear change in loudness.
 */
#include "game/audio/ThemeManager.h"
#include "tests/game/GameTest.h"
#include "tests/support/Recording.h"

namespace qs {
namespace {

using ShippedSoundTest = GameTest;

TEST_F(ShippedSoundTest, TheTitleScreenPlaysItsTuneRoundAndRoundWithoutAClick)
{
    Recording::Start();
    Boot();
    ASSERT_EQ(M::TM()->CurrentTheme()->Name(), "Menu");
    RunFor(Duration(M::TM()->CurrentTheme()->musicList.at(0)->Length()) - 10s);
    const Recording tune = Recording::Take();
    EXPECT_NEAR(tune.Loudness(), -27, 2);

    // Fifteen seconds carry the recording across the seam.
    RunFor(15s);
    EXPECT_LT(Recording::Take().LargestStep(), 1.5f * tune.LargestStep());
    RunFor(5s);
    EXPECT_NEAR(Recording::Take().Loudness(), tune.Loudness(), 4);
}

} // namespace
} // namespace qs
