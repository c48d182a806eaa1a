#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <unordered_map>

namespace qs {

/// Clips that are asked for by name: the sounds of actors' animations, and those of a level's script.
class ClipSet : public Component {
public:
    static void Describe(Schema<ClipSet>& schema);

    /// Nothing is found before this. Of two clips with one name, the later holds.
    void Init();
    /// The clip named "<actorName>_<animationName>", or `animationName` alone when there is no actor's name; or none.
    Asset<AudioClip> GetAudio(const std::string& animationName, const std::string& actorName = {}) const;

private:
    std::vector<Asset<AudioClip>> clips;
    /// Whose clips a set holds, for the author's sake; the lookup goes by the names of the clips alone.
    std::string actorName;
    std::unordered_map<std::string, Asset<AudioClip>> clipsDictionary;
};

} // namespace qs
