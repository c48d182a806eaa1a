/*
 * Keeps a playlist going on two music sources, and plays effects and ambience on two more. Outside
 * a cross-fade fadeOutMusic is the source in use; a fade brings up the other one and then swaps
 * the two. A new list passes through three routines: one waits for a running fade, the next steps
 * through the list, and the third does the fading. The end of a clip is told by the clock rather
 * than by the source, so the list moves on even while the music is switched off.
 */
#include "game/audio/AudioManager.h"

#include "engine/base/Console.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/audio/SoundConfig.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

namespace qs {

namespace {
const Registration<AudioManager> registration("AudioManager");
}

void AudioManager::Describe(Schema<AudioManager>& schema)
{
    schema.Field("music1", &AudioManager::music1)
        .Field("music2", &AudioManager::music2)
        .Field("ambient", &AudioManager::ambient)
        .Field("sound", &AudioManager::sound)
        .Field("crossFadeMusicDuration", &AudioManager::crossFadeMusicDuration)
        .Field("fadeInMusicDuration", &AudioManager::fadeInMusicDuration);
}

void AudioManager::Init()
{
    // Set first, because the volume setters below do nothing until it is.
    initialized = true;
    BindSources();
    fadeOutMusic = music1;
    fadeInMusic = music2;
    SetMusicVolume(Preferences::GetFloat(C::MUSIC_VOLUME_KEY, C::DEFAULT_MUSIC_VOLUME));
    SetSoundVolume(Preferences::GetFloat(C::SOUND_VOLUME_KEY, C::DEFAULT_SOUND_VOLUME));
    SubscribeToEvents();
}

void AudioManager::BindSources()
{
    const std::vector<Ref<AudioSource>> present = GetComponents<AudioSource>();
    std::size_t place = 0;
    // A source left unset takes the component at its own place in this order, and places count on
    // past those already set. An object with three sources and nothing set gets a fourth added for
    // music2.
    for (Ref<AudioSource>* source : {&music1, &ambient, &sound, &music2}) {
        if (!*source) *source = place < present.size() ? present[place] : Object()->AddComponent<AudioSource>();
        ++place;
    }
    for (const Ref<AudioSource>& source : {music1, ambient, sound}) {
        source->SetPlayOnEnable(false);
        source->SetLoop(source == ambient);
    }
}

void AudioManager::Update()
{
    for (const auto& [key, on] : {std::pair(Key::F1, true), std::pair(Key::F2, false)}) {
        if (!Input::Keyboard(key).down) continue;
        Console::Info("Toggle audio {}", on);
        ToggleAudio(on);
    }
}

void AudioManager::SetMusicVolume(float volume)
{
    if (!initialized) return;
    musicVolume = volume;
    // During a fade the volume is only stored; CrossFade reads it at each step and ends on it.
    if (!crossFading.IsRunning()) fadeOutMusic->SetVolume(volume);
}

void AudioManager::SetSoundVolume(float volume)
{
    if (!initialized) return;
    sound->SetVolume(volume);
    ambient->SetVolume(volume);
}

void AudioManager::ToggleMusic(bool play)
{
    if (!initialized) return;
    // Only a change from off to on restarts the clip, so switching on music that is already on
    // does not interrupt it.
    const bool resuming = play && !musicEnabled;
    musicEnabled = play;
    // Both, because they change places with every new list.
    music1->SetEnabled(play);
    music2->SetEnabled(play);
    if (resuming) RestartMusic();
}

void AudioManager::ToggleSound(bool play)
{
    if (!initialized) return;
    sound->SetEnabled(play);
    // Muted rather than switched off: a scene's ambience, also one begun meanwhile, carries on when the sound comes
    // back.
    ambient->SetMuted(!play);
}

void AudioManager::ToggleAudio(bool on)
{
    ToggleMusic(on);
    ToggleSound(on);
}

void AudioManager::RestartMusic()
{
    // During a fade the incoming source is the one that will remain, so that is the one to
    // restart.
    if (initialized) StartClip(crossFading.IsRunning() ? fadeInMusic : fadeOutMusic);
}

void AudioManager::SetMusicList(Playlist list, float duration)
{
    // Drops a change that is still waiting, so of several lists set during one fade only the last
    // is played.
    changing.Stop();
    // A list of nothing but nulls becomes empty, which fades the music out.
    std::erase(list, nullptr);
    changing = StartRoutine(ChangeMusic(std::move(list), duration < 0 ? crossFadeMusicDuration : duration));
}

Routine AudioManager::ChangeMusic(Playlist list, float duration)
{
    while (!initialized || crossFading.IsRunning()) co_await NextFrame();
    // The old list goes on until this point, so its routine is stopped only when no fade depends
    // on the sources' roles.
    playing.Stop();
    musicList = std::move(list);
    playing = StartRoutine(PlayMusic(duration));
}

Routine AudioManager::PlayMusic(float duration)
{
    const bool wasPlaying = fadeOutMusic->IsPlaying();
    // A clip that is also in the new list plays on without a fade, and the list continues from
    // there: with B sounding, a list of A, B, C goes on to C.
    int musicIndex = wasPlaying ? IndexOf(musicList, fadeOutMusic->Clip()) : -1;
    if (musicIndex < 0) {
        musicIndex = 0;
        // Forgotten, so that switching the music on cannot bring back a list that was replaced while it was off.
        if (!wasPlaying) fadeOutMusic->SetClip(nullptr);
        // An empty list still fades when something is playing, towards a source without a clip.
        // From silence the fade-in time is used, whatever duration was asked for.
        if (wasPlaying || !musicList.empty()) BringInFirstClip(wasPlaying ? duration : fadeInMusicDuration);
    }

    while (!musicList.empty()) {
        co_await UntilClipEnds();
        // Wraps round, so a list of one clip repeats it. Later clips follow on the same source
        // without a fade.
        musicIndex = (musicIndex + 1) % Count(musicList);
        fadeOutMusic->SetClip(musicList[musicIndex]);
        StartClip(fadeOutMusic);
    }
}

void AudioManager::BringInFirstClip(float duration)
{
    fadeInMusic->SetClip(musicList.empty() ? nullptr : musicList.front());
    // Silenced before it starts, so that the clip is not heard at an earlier volume.
    fadeInMusic->SetVolume(0);
    StartClip(fadeInMusic);
    crossFading = StartRoutine(CrossFade(duration));
}

void AudioManager::StartClip(Ref<AudioSource> source)
{
    source->Play();
    // Without a clip the old end time stays.
    if (source->Clip()) clipEndTime = Time::RealNow() + source->Clip()->Length();
}

Routine AudioManager::UntilClipEnds()
{
    do {
        // Waits at least one frame even if the time is up, so clips of no length cannot keep the
        // list spinning within a single frame.
        co_await NextFrame();
    } while (crossFading.IsRunning() || Time::RealNow() < clipEndTime);
}

Routine AudioManager::CrossFade(float duration)
{
    fadeOutMusic->SetVolume(musicVolume);
    // Each step covers its share of the way that is left, so a slider moved meanwhile bends the line without a jump.
    for (float timeLeft = duration; timeLeft > 0; timeLeft -= Time::RealDelta()) {
        co_await NextFrame();
        // For one second in steps of 0.25 the shares are 1/4, 1/3, 1/2 and 1, which takes a volume
        // of 0.8 down through 0.6, 0.4 and 0.2 to 0.
        const float share = Time::RealDelta() / timeLeft;
        fadeOutMusic->SetVolume(Lerp(fadeOutMusic->Volume(), 0.0f, share));
        fadeInMusic->SetVolume(Lerp(fadeInMusic->Volume(), musicVolume, share));
    }
    // Sets the exact end values, also for a duration of 0, where the loop never runs.
    fadeOutMusic->SetVolume(0);
    fadeInMusic->SetVolume(musicVolume);
    // From here on the source just brought in is the one that volume changes and the next clip go
    // to.
    std::swap(fadeOutMusic, fadeInMusic);
}

template <class Marker> Asset<AudioClip> AudioManager::FindClip(Marker marker, Ref<SceneObject> object) const
{
    const Ref<SoundConfig> own = object ? object->GetComponent<ObjectSoundConfig>() : nullptr;
    // From the most particular to the most general: the object's own sounds, the location's, then
    // the common ones. A config without a clip for the marker passes the question on.
    for (const Ref<SoundConfig>& config : {own, locationSoundConfig, soundConfig}) {
        if (!config) continue;
        if (Asset<AudioClip> clip = config->GetAudio(marker)) return clip;
    }
    if (!soundConfig) M::DM()->LogWarning("_soundConfig not set");
    return nullptr;
}

float AudioManager::PlaySound(UISoundMarker marker, Ref<SceneObject> object)
{
    return PlaySound(FindClip(marker, object));
}

float AudioManager::PlaySound(GameSoundMarker marker, Ref<SceneObject> object)
{
    return PlaySound(FindClip(marker, object));
}

float AudioManager::PlaySound(Asset<AudioClip> clip)
{
    if (!clip) return 0;
    if (sound) sound->PlayOneShot(clip);
    // The length is returned even when there is no source to play on, so a caller that times
    // itself by it behaves the same.
    return clip->Length();
}

void AudioManager::OnPlayUISoundDelegate(UISoundMarker marker, Ref<SceneObject> object) { PlaySound(marker, object); }

} // namespace qs
