/*
 * Registers the theme component and describes its single field, the list of clips.
 */
#include "game/audio/Theme.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Theme> registration("Theme");
}

void Theme::Describe(Schema<Theme>& schema) { schema.Field("musicList", &Theme::musicList); }

} // namespace qs
