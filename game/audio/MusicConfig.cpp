/*
 * Registers both music list components and describes the one field they share; the location's
 * variant adds none of its own.
 */
#include "game/audio/MusicConfig.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<MusicConfig> registration("MusicConfig");
const Registration<LocationMusicConfig, MusicConfig> locationRegistration("LocationMusicConfig");
} // namespace

void MusicConfig::Describe(Schema<MusicConfig>& schema) { schema.Field("musicList", &MusicConfig::musicList); }

} // namespace qs
