#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Picture;

/// The pictures that an actor can show in a bubble in place of words.
class SpeechVisualizer : public Component {
public:
    struct SpeechVisuals {
        static void Describe(Schema<SpeechVisuals>& schema);

        std::string name;
        Asset<Picture> sprite;
    };

    static void Describe(Schema<SpeechVisualizer>& schema);

    Asset<Picture> GetSpeechVisualSprite(const std::string& speechVisualName) const;

private:
    std::vector<SpeechVisuals> speechVisuals;
};

} // namespace qs
