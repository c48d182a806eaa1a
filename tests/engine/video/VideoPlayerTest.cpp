/*
 * Plays Ogg videos into a render texture that is drawn over the camera's view, and samples colours
 * from the picture to tell which part of the video is showing. One test follows a whole file in
 * real time, the other gives the player files that are absent, cut short or full of noise.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Content.h"
#include "tests/engine/render/DrawingTest.h"

namespace qs {
namespace {

class VideoPlayerTest : public DrawingTest {
protected:
    VideoPlayerTest()
    {
        // The player already exists here, since member initialisers run before the constructor's
        // body.
        player->SetTarget(std::make_shared<RenderTexture>(1920, 1080));
        Draw([this](Batch& batch) { batch.DrawTexture(*player->Target(), {}, Camera::Main()->View()); });
    }

    const std::string splash = "SplashScreens/Quayside.ogv";
    Ref<VideoPlayer> player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PlaysInRealTimeToItsEndAndAgainFromTheStart)
{
    const auto backdrop = IsAbout(0x0f, 0x4c, 0x58);
    const Vec2 sea(0, -0.5f);
    // Playback must go on while scaled time stands still.
    Time::SetScale(0);
    player->SetUrl(splash);
    player->Play();
    RunFor(1.5s);
    EXPECT_THAT(Seen(sea), IsAbout(0x2b, 0x93, 0xb0));
    EXPECT_THAT(Seen({-1.9f, 0}), backdrop);
    // Still playing after 2.7 s and ended after 2.9 s, so the length is pinned to that span.
    RunFor(1.2s);
    EXPECT_TRUE(player->IsPlaying());
    RunFor(0.2s);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_THAT(Seen(sea), backdrop);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileNeverKeepsAnyoneWaiting)
{
    const std::string whole = *Content::Read(splash);
    WriteContent("Noise.ogv", "OggS and no more");
    WriteContent("Stump.ogv", whole.substr(0, 100));
    for (const std::string url : {"Gone.ogv", "Noise.ogv", "Stump.ogv"}) {
        player->SetUrl(url);
        player->Play();
        // Prepared but not playing: code that waits for either goes on.
        EXPECT_TRUE(player->IsPrepared());
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_THAT(TakeProblems(), testing::HasSubstr(url));
    }

    // The hole is a third of the way in, so playback starts and must still reach the end.
    WriteContent("Holed.ogv", std::string(whole).erase(whole.size() / 3, 5000));
    player->SetUrl("Holed.ogv");
    player->Play();
    EXPECT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 3s));
    EXPECT_THAT(Seen({-1.9f, 0}), IsAbout(0x0f, 0x4c, 0x58));
}

} // namespace
} // namespace qs
