/*
 * Makes the list of named pictures available to the scene schema and looks pictures up in it by
 * name.
 */
#include "game/simulation/actors/SpeechVisualizer.h"

#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<SpeechVisualizer> registration("SpeechVisualizer");

} // namespace

void SpeechVisualizer::SpeechVisuals::Describe(Schema<SpeechVisuals>& schema)
{
    schema.Field("name", &SpeechVisuals::name).Field("sprite", &SpeechVisuals::sprite);
}

void SpeechVisualizer::Describe(Schema<SpeechVisualizer>& schema)
{
    schema.Field("speechVisuals", &SpeechVisualizer::speechVisuals);
}

Asset<Picture> SpeechVisualizer::GetSpeechVisualSprite(const std::string& speechVisualName) const
{
    // The search takes the first entry whose name matches exactly, so a later duplicate is never
    // returned. An unknown name gives null, which callers must expect.
    const auto found = std::ranges::find(speechVisuals, speechVisualName, &SpeechVisuals::name);
    return found == speechVisuals.end() ? nullptr : found->sprite;
}

} // namespace qs
