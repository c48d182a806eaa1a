#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Picture;

/// The how-to-play page of the settings: a row with a text and a picture for each hint of the main configuration.
class HowToPlayPanel : public Component {
public:
    struct HowToPlayHint {
        static void Describe(Schema<HowToPlayHint>& schema);

        std::string Text;
        Asset<Picture> Sprite;
    };

    static void Describe(Schema<HowToPlayPanel>& schema);

    /// Builds the rows and hides the panel.
    void Init();

private:
    void SpawnHints();

    Ref<SceneObject> hintTemplate, hintsParent;
};

} // namespace qs
