#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundMarkers.h"

namespace qs {

class Actor;
class EventManager;
class MusicConfig;
class SoundConfig;

/// Plays all music and sounds. Music comes as playlists, which go round clip after clip on one of two sources; the
/// sources take turns, so that one list can crossfade into the next. Sounds are asked for by marker, and looked up in
/// the sound configuration of the object that makes them, then the location's, then the global one.
/// Music keeps real time, and so goes on while the game is paused.
class AudioManager : public Component {
public:
    using Playlist = std::vector<Asset<AudioClip>>;

    static void Describe(Schema<AudioManager>& schema);

    /// Takes its sources and the player's volumes, and starts listening to the game's events. Volumes and switches
    /// that are set before this are ignored.
    void Init();
    bool Initialized() const { return initialized; }

    void SetMusicVolume(float volume);
    /// The ambience's too.
    void SetSoundVolume(float volume);
    /// Switching the music back on starts its clip again.
    void ToggleMusic(bool play);
    void ToggleSound(bool play);
    void ToggleAudio(bool on);

    /// Crossfades to the list over `duration` seconds, or over the configured time when that is negative. A clip that
    /// is playing and is in the list plays on. A running crossfade is never cut short: the latest list waits for it.
    void SetMusicList(Playlist list, float duration);
    void RestartMusic();

    // These give the clip's length in seconds, heard or not, or 0 when there is no clip.
    float PlaySound(UISoundMarker marker, Ref<SceneObject> object = {});
    float PlaySound(GameSoundMarker marker, Ref<SceneObject> object = {});
    float PlaySound(Asset<AudioClip> clip);

    void OnPlayUISoundDelegate(UISoundMarker marker, Ref<SceneObject> object = {});
    /// Silent once the gameplay is interrupted, when a whole day's events may come in one frame.
    void OnPlayGameSoundDelegate(GameSoundMarker marker, Ref<SceneObject> object = {});
    /// Plays the clip that a `ClipSet` holds for the animation, during the gameplay timeline only.
    void OnPlayAnimationSoundDelegate(const std::string& animationName, Ref<Actor> actor);

    void SetSoundConfig(Ref<SoundConfig> config) { soundConfig = config; }
    void SetLocationSoundConfig(Ref<SoundConfig> config) { locationSoundConfig = config; }
    void SetMusicConfig(Ref<MusicConfig> config) { musicConfig = config; }

    /// Scripts start and stop these themselves.
    Ref<AudioSource> ambient, sound;

private:
    void Update() override;

    void BindSources();
    void SubscribeToEvents();
    void SubscribeInterfaceSounds(EventManager& events);
    void SubscribeServiceSounds(EventManager& events);
    void SubscribeLevelSounds(EventManager& events);
    template <class Event> void PlayOn(Event& event, GameSoundMarker marker, Ref<SceneObject> object = {});
    template <class Marker> Asset<AudioClip> FindClip(Marker marker, Ref<SceneObject> object) const;

    Routine ChangeMusic(Playlist list, float duration);
    Routine PlayMusic(float duration);
    void BringInFirstClip(float duration);
    void StartClip(Ref<AudioSource> source);
    Routine UntilClipEnds();
    Routine CrossFade(float duration);

    Ref<AudioSource> music1, music2;
    float crossFadeMusicDuration = 3;
    /// For a list that starts from silence.
    float fadeInMusicDuration = 2;

    /// The source that plays the list, and the one that brings in the next. They swap when a crossfade ends.
    Ref<AudioSource> fadeOutMusic, fadeInMusic;
    Playlist musicList;
    /// The real time at which the latest clip to be started ends. The list keeps its pace by this while music is off.
    float clipEndTime = 0;
    RoutineHandle changing, crossFading, playing;

    Ref<SoundConfig> soundConfig, locationSoundConfig;
    Ref<MusicConfig> musicConfig;

    float musicVolume = 1;
    bool initialized = false;
    bool musicEnabled = true;
};

} // namespace qs
