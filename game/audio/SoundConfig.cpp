/*
 * Turns the authored lists of marker entries into tables, and picks clips from those. When a
 * configuration is created it first hands itself to the `AudioManager`, then builds its tables;
 * which slot it takes there depends on the override of `SetConfigToManager`. Lookups read the
 * tables alone, so a change to the lists shows only after `InitFields` has run again.
 */
#include "game/audio/SoundConfig.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

namespace qs {

namespace {

const Registration<SoundConfig> registration("SoundConfig");
const Registration<LocationSoundConfig, SoundConfig> locationRegistration("LocationSoundConfig");
const Registration<ObjectSoundConfig, SoundConfig> objectRegistration("ObjectSoundConfig");

template <class Marker> using ClipTable = std::map<Marker, std::vector<Asset<AudioClip>>>;

/// Of several entries for one marker, the first holds.
template <class Marker> ClipTable<Marker> TranslateConfig(const std::vector<AudioData<Marker>>& entries)
{
    ClipTable<Marker> table;
    // `try_emplace` leaves an existing entry alone, even an empty one: a first entry without clips
    // keeps its marker silent in this table whatever follows.
    for (const AudioData<Marker>& entry : entries) table.try_emplace(entry.marker, entry.clip);
    return table;
}

template <class Marker> Asset<AudioClip> PickClip(const ClipTable<Marker>& table, Marker marker)
{
    const auto found = table.find(marker);
    // A marker with an empty list counts as not found, which also keeps `Random::Pick` from being
    // given nothing to pick from.
    if (found == table.end() || found->second.empty()) return nullptr;
    return found->second.size() == 1 ? found->second.front() : Random::Pick(found->second);
}

// Gives null after logging when there is no manager, so callers have to test the result.
Ref<AudioManager> FindManager()
{
    const Ref<AudioManager> manager = M::AM();
    if (!manager) M::DM()->Log("AudioManager is not enabled yet, if its while started from Editor it's acceptable");
    return manager;
}

} // namespace

template <class Marker> void AudioData<Marker>::Describe(Schema<AudioData>& schema)
{
    schema.Field("marker", &AudioData::marker).Field("clip", &AudioData::clip);
}

void SoundConfig::Describe(Schema<SoundConfig>& schema)
{
    schema.Field("uiConfig", &SoundConfig::uiConfig).Field("gameConfig", &SoundConfig::gameConfig);
}

void SoundConfig::OnCreated()
{
    // A virtual call, made here because one from the constructor would not reach the subclass's
    // override.
    SetConfigToManager();
    InitFields();
}

void SoundConfig::InitFields()
{
    uiClips = TranslateConfig(uiConfig);
    gameClips = TranslateConfig(gameConfig);
}

Asset<AudioClip> SoundConfig::GetAudio(GameSoundMarker marker) const { return PickClip(gameClips, marker); }

Asset<AudioClip> SoundConfig::GetUISound(UISoundMarker marker) const { return PickClip(uiClips, marker); }

void SoundConfig::SetConfigToManager()
{
    if (const Ref<AudioManager> manager = FindManager()) manager->SetSoundConfig(this);
}

void LocationSoundConfig::SetConfigToManager()
{
    if (const Ref<AudioManager> manager = FindManager()) manager->SetLocationSoundConfig(this);
}

} // namespace qs
