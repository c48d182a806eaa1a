/*
 * Decodes each clip in the music and sounds folders in full, then checks its loudest sample and
 * the step from its end back to its beginning.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggReader.h"
#include "tests/support/EngineTest.h"

namespace qs {
namespace {

constexpr int fullScale = 32768;

std::vector<std::int16_t> Decode(const AudioClip& clip)
{
    OggReader reader(clip.File());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(reader.FrameCount() * reader.Channels()));
    // The buffer is sized from the frame count, so a read that yields fewer samples fails here.
    EXPECT_EQ(reader.Read(samples).size(), samples.size());
    return samples;
}

using ShippedClipsTest = EngineTest;

TEST_F(ShippedClipsTest, AreAudibleLeaveHeadroomAndMeetTheirOwnBeginning)
{
    for (const char* folder : {"music", "sounds"}) {
        const std::vector<Asset<AudioClip>> clips = LoadAssetFolder<AudioClip>(folder);
        ASSERT_FALSE(clips.empty());
        for (const Asset<AudioClip>& clip : clips) {
            SCOPED_TRACE(clip->File());
            const std::vector<std::int16_t> samples = Decode(*clip);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The peak must lie above 1024 and below 21845. Negation and the unary plus both give
            // int, so std::max sees one type and -32768 becomes 32768 without overflow.
            EXPECT_THAT(std::max(-lowest, +highest),
                        testing::AllOf(testing::Gt(fullScale / 32), testing::Lt(fullScale * 2 / 3)));
            // The right channel's first and last samples: a step between them would click.
            EXPECT_LT(std::abs(samples[1] - samples.back()), fullScale / 50);
        }
    }
}

} // namespace
} // namespace qs
