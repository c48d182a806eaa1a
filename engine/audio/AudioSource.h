#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace qs {

class Voice;

/// Plays its clip, and any number of one-shots on top of it, in real time whatever the time scale. Whether it plays and
/// how far it has come follow the frame clock and never the device, so a game runs the same with no sound at all.
/// Disabling it stops everything, and a disabled source plays nothing.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> value);

    /// Plays the clip from its beginning.
    void Play();
    /// None is ignored.
    void PlayOneShot(Asset<AudioClip> shot);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is playing.
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when it is not playing.
    float Position() const;
    /// Moves a playing clip.
    void SetPosition(float seconds);

    float Volume() const { return volume; }
    /// From 0 to 1. One-shots that are sounding follow it.
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    /// A muted source plays on unheard.
    void SetMuted(bool value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

private:
    struct Playback {
        /// In real time: when the clip was at its beginning, and when it comes to its end.
        double start = 0, end = 0;
        std::weak_ptr<Voice> voice;

        void Stop();
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    Playback Start(const AudioClip& what, float position, bool looping) const;
    bool IsClipPlaying() const;
    float Gain() const { return mute ? 0 : volume; }
    void ApplyGain() const;

    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;

    Playback playback;
    std::vector<Playback> oneShots;
};

} // namespace qs
