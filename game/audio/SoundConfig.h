#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/audio/SoundMarkers.h"

#include <map>

namespace qs {

/// The clips that one marker stands for.
template <class Marker> struct AudioData {
    static void Describe(Schema<AudioData>& schema);

    Marker marker{};
    std::vector<Asset<AudioClip>> clip;
};

/// Says which clips the sound markers stand for. This class itself is the global configuration, which the
/// `AudioManager` asks last; its subclasses speak for a location or for one object.
class SoundConfig : public Component {
public:
    using UISoundData = AudioData<UISoundMarker>;
    using GameSoundData = AudioData<GameSoundMarker>;

    static void Describe(Schema<SoundConfig>& schema);

    /// One of the marker's clips at random, or none.
    Asset<AudioClip> GetAudio(UISoundMarker marker) const { return GetUISound(marker); }
    Asset<AudioClip> GetAudio(GameSoundMarker marker) const;
    Asset<AudioClip> GetUISound(UISoundMarker marker) const;

protected:
    virtual void SetConfigToManager();
    virtual void InitFields();

private:
    void OnCreated() override;

    std::vector<UISoundData> uiConfig;
    std::vector<GameSoundData> gameConfig;
    std::map<UISoundMarker, std::vector<Asset<AudioClip>>> uiClips;
    std::map<GameSoundMarker, std::vector<Asset<AudioClip>>> gameClips;
};

/// The sounds in which a location differs, for as long as its scene is loaded.
class LocationSoundConfig : public SoundConfig {
protected:
    void SetConfigToManager() override;
};

/// The sounds in which the object that carries it differs.
class ObjectSoundConfig : public SoundConfig {
protected:
    void SetConfigToManager() override {}
};

} // namespace qs
