#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace qs {

/// A playlist, known to scripts by its object's name.
class Theme : public Component {
public:
    static void Describe(Schema<Theme>& schema);

    const std::string& ToString() const { return Name(); }

    std::vector<Asset<AudioClip>> musicList;
};

} // namespace qs
