/*
 * Indexes the authored clips by their own names and answers lookups from that index alone. `Init`
 * clears it before filling it, so a second call drops the names that have left the list.
 */
#include "game/audio/ClipSet.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<ClipSet> registration("ClipSet");
}

void ClipSet::Describe(Schema<ClipSet>& schema)
{
    schema.Field("clips", &ClipSet::clips).Field("actorName", &ClipSet::actorName);
}

void ClipSet::Init()
{
    clipsDictionary.clear();
    for (const Asset<AudioClip>& clip : clips) {
        if (clip) clipsDictionary[clip->Name()] = clip;
    }
}

Asset<AudioClip> ClipSet::GetAudio(const std::string& animationName, const std::string& actorName) const
{
    const auto found = clipsDictionary.find(actorName.empty() ? animationName : actorName + "_" + animationName);
    return found == clipsDictionary.end() ? nullptr : found->second;
}

} // namespace qs
