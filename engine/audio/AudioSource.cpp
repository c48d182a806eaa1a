/*
 * Times playback against the world's real clock and passes the sound itself to the `Mixer`.
 * `Start` notes when a clip begins and ends and keeps a weak reference to its voice, which may be
 * empty; questions about playing look at those times alone. A change of position or loop stops the
 * old voice and starts another, while volume and mute act on the voices still alive.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Schema.h"

#include <cmath>
#include <limits>

namespace qs {

namespace {

const Registration<AudioSource> registration("AudioSource");

constexpr double never = std::numeric_limits<double>::infinity();

double Now() { return World::Current().clock.realNow; }

} // namespace

void AudioSource::Describe(Schema<AudioSource>& schema)
{
    schema.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnabled()
{
    if (playOnEnable) Play();
}

void AudioSource::SetClip(Asset<AudioClip> value)
{
    if (value == clip) return;
    // Before the clip changes, because `Position` uses the length of `clip` for as long as
    // `playback` runs.
    playback.Stop();
    clip = std::move(value);
}

void AudioSource::Play()
{
    playback.Stop();
    if (clip && IsActiveAndEnabled()) playback = Start(*clip, 0, loop);
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot)
{
    if (!shot || !IsActiveAndEnabled()) return;
    // Judged by time and not by voice, since without a device a shot has no voice from the outset.
    std::erase_if(oneShots, [](const Playback& earlier) { return earlier.end <= Now(); });
    oneShots.push_back(Start(*shot, 0, false));
}

void AudioSource::Stop()
{
    playback.Stop();
    // Letting go of the weak references would not silence the voices, which the `Mixer` owns.
    for (Playback& shot : oneShots) shot.Stop();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    return IsClipPlaying() || std::ranges::any_of(oneShots, [](const Playback& shot) { return Now() < shot.end; });
}

bool AudioSource::IsClipPlaying() const { return Now() < playback.end; }

float AudioSource::Position() const
{
    return IsClipPlaying() ? static_cast<float>(std::fmod(Now() - playback.start, clip->Length())) : 0;
}

void AudioSource::SetPosition(float seconds)
{
    if (!IsClipPlaying()) return;
    playback.Stop();
    // Beyond the end, a looping clip wraps, so 12 seconds into a 5-second clip is 2, and any other
    // stays stopped.
    if (seconds < clip->Length()) playback = Start(*clip, std::max(seconds, 0.0f), loop);
    else if (loop) playback = Start(*clip, std::fmod(seconds, clip->Length()), loop);
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    ApplyGain();
}

void AudioSource::SetMuted(bool value)
{
    mute = value;
    ApplyGain();
}

void AudioSource::SetLoop(bool value)
{
    if (value == loop) return;
    loop = value;
    // A stream is decoded ahead, perhaps past its end, so the clip is taken up afresh where it is.
    SetPosition(Position());
}

AudioSource::Playback AudioSource::Start(const AudioClip& what, float position, bool looping) const
{
    // Set back by the offset: starting at 2 when the clock says 10 gives 8, and a 5-second clip
    // then ends at 13.
    const double start = Now() - position;
    return {start, looping ? never : start + what.Length(),
            World::Get<Mixer>().Play(what, {.gain = Gain(), .start = position, .loop = looping})};
}

void AudioSource::ApplyGain() const
{
    if (const auto voice = playback.voice.lock()) voice->SetGain(Gain());
    for (const Playback& shot : oneShots) {
        if (const auto voice = shot.voice.lock()) voice->SetGain(Gain());
    }
}

void AudioSource::Playback::Stop()
{
    if (const auto sounding = voice.lock()) sounding->Release();
    *this = {};
}

} // namespace qs
