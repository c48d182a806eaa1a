#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace qs {

/// A list of music that a scene may carry. Nothing plays it: what is heard comes from a `Theme`.
class MusicConfig : public Component {
public:
    static void Describe(Schema<MusicConfig>& schema);

    std::vector<Asset<AudioClip>> musicList;
};

class LocationMusicConfig : public MusicConfig {};

} // namespace qs
