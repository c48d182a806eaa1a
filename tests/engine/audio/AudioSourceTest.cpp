/*
 * Plays test tones through audio sources and measures the sound that Recording takes. Most tests
 * start a recording, play something, let frames pass, and ask the take for its volume at a pitch,
 * its peak or its largest step, which grows when the sound clicks. The number in a tone's name is
 * the pitch to listen for. Time moves only as the tests run frames.
 */
#include "engine/audio/AudioSource.h"

#include "tests/support/EngineTest.h"
#include "tests/support/Recording.h"

namespace qs {
namespace {

Asset<AudioClip> Tone(const std::string& name) { return LoadAsset<AudioClip>("sounds/Tones/" + name); }

class AudioSourceTest : public EngineTest {
protected:
    static Ref<AudioSource> NewSource(const std::string& tone)
    {
        const Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Tone(tone));
        return source;
    }

    /// Skips the few frames over which a change is smoothed.
    Recording Listen(Duration time = 0.1s)
    {
        RunFrames(2);
        // Drops what was recorded up to now, so the result covers just the time asked for.
        Recording::Take();
        RunFor(time);
        return Recording::Take();
    }
};

TEST_F(AudioSourceTest, KeepsRealTimeAlikeWithAndWithoutADevice)
{
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice);
        Restart();
        if (withDevice) Recording::Start();
        // Sound has to keep to real time even while the game's time stands still.
        Time::SetScale(0);
        const Ref<AudioSource> source = NewSource("Long600");
        EXPECT_NEAR(source->Clip()->Length(), 6, 0.01);
        source->Play();
        RunFor(5.9s);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Position(), 5.9, 0.02);
        RunFor(0.2s);
        // 6.1 seconds have passed, which is beyond the end of a clip of six.
        EXPECT_FALSE(source->IsPlaying());

        source->SetLoop(true);
        source->Play();
        source->SetPosition(5);
        RunFor(2s);
        // From 5, two seconds lead to 7, which is 1 in a loop of six seconds.
        EXPECT_NEAR(source->Position(), 1, 0.02);
        source->SetLoop(false);
        RunFor(5.1s);
        // From 1, another 5.1 seconds lead to 6.1, and without the loop the clip ends at 6.
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndFollowVolumeAndMute)
{
    Recording::Start();
    const Ref<AudioSource> source = NewSource("Long200");
    source->SetVolume(0.4f);
    source->Play();
    source->PlayOneShot(Tone("Short1000"));
    source->PlayOneShot(Tone("Short1400"));
    const Recording together = Listen();
    // The one-shots neither replace the clip nor share its volume: each of the three tones has the
    // full 0.4.
    for (const float hertz : {200, 1000, 1400}) EXPECT_NEAR(together.VolumeOf(hertz), 0.4, 0.02) << hertz;

    source->SetMuted(true);
    EXPECT_LT(Listen(0.4s).Peak(), 1e-4);
    source->SetMuted(false);
    source->SetVolume(0.2f);
    const Recording later = Listen();
    EXPECT_NEAR(later.VolumeOf(200), 0.2, 0.02);
    EXPECT_NEAR(later.VolumeOf(1000), 0.2, 0.02);
    // This one-shot has run out by now, while the one of 1000 still sounds and has followed the
    // volume down to 0.2. Being muted did not hold either of them up.
    EXPECT_NEAR(later.VolumeOf(1400), 0, 0.02);
}

TEST_F(AudioSourceTest, EveryWayOfEndingIsSilentAndDoesNotClick)
{
    Recording::Start();
    // The third ending also tries to play after it has switched the source off, which must stay
    // without a sound.
    const std::function<void(Ref<AudioSource>)> endings[] = {
        [](auto source) { source->Stop(); },
        [](auto source) { source->SetClip(nullptr); },
        [](auto source) { source->SetEnabled(false), source->Play(), source->PlayOneShot(Tone("Short1000")); },
        [](auto source) { Destroy(source->Object()); },
    };
    for (const auto& end : endings) {
        const Ref<AudioSource> source = NewSource("Long200");
        source->Play();
        // At sixty frames a second, 31 frames hold 103 and a third waves of 200 hertz, so the
        // ending falls in the middle of a wave, where a plain cut would click. After 30 frames it
        // would fall between two waves.
        RunFrames(31);
        end(source);
        RunFrames(3);
        EXPECT_LT(Recording::Take().LargestStep(), 0.03);
        EXPECT_LT(Listen().Peak(), 1e-4);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, LoopsWithoutAGapOrAClickStreamedOrNot)
{
    for (const char* tone : {"LongLoop", "ShortLoop"}) {
        SCOPED_TRACE(tone);
        Recording::Start();
        const Ref<AudioSource> source = NewSource(tone);
        source->SetLoop(true);
        source->Play();
        EXPECT_LT(Listen(13s).LargestStep(), 0.04);
        // Silence would pass the check for clicks as well, so the tone must still be heard after
        // all those rounds.
        EXPECT_GT(Listen().VolumeOf(200), 0.6);
    }
}

TEST_F(AudioSourceTest, AStreamGoesOnAfterAFrameLongerThanItsQueue)
{
    Recording::Start();
    NewSource("Long200")->Play();
    RunFrames();
    // A single frame of three seconds, during which the stream gets no chance to refill its queue.
    World::Current().RunFrame(3);
    EXPECT_NEAR(Listen().VolumeOf(200), 1, 0.03);
}

TEST_F(AudioSourceTest, APileUpOfSoundsDoesNotClip)
{
    Recording::Start();
    const Ref<AudioSource> source = NewSource("Long200");
    // So many sounds at full volume add up to far more than 1, so the mix has to be brought down
    // without cutting the tops off its waves.
    for (int i = 0; i < 300; ++i) source->PlayOneShot(Tone("Short1000"));
    RunFor(0.5s);
    const Recording recording = Recording::Take();
    EXPECT_LE(recording.Peak(), 1.001);
    // A clipped wave gains odd harmonics.
    EXPECT_LT(recording.VolumeOf(3000), 0.02 * recording.VolumeOf(1000));
}

TEST_F(AudioSourceTest, ABrokenFileIsNamedAndGivesNoClip)
{
    // Begins with the signature of an Ogg file, so that the fault lies in what follows it.
    WriteContent("sounds/Broken.ogg", "OggS, but no more than that");
    EXPECT_FALSE(LoadAsset<AudioClip>("sounds/Broken"));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("sounds/Broken.ogg: cannot be read"));
    EXPECT_FALSE(LoadAsset<AudioClip>("sounds/Absent"));
}

} // namespace
} // namespace qs
