#pragma once

#include "engine/scene/Component.h"

namespace qs {

class SpriteRenderer;

/// One state of the town: the sprites below it, which fade in and out together. The level table names it by its
/// object's name.
class LevelMenuEnvironment : public Component {
public:
    static void Describe(Schema<LevelMenuEnvironment>& schema);

    void Init(float fadeSeconds, bool visibleOnInit);
    /// At its end the object is active only after a fade-in.
    Routine Fade(bool fadeIn, bool instant);
    void InstantFade(bool fadeIn);
    /// Leaves it as a whole fade would.
    void FinishFade(bool fadeIn);

    /// Degrees. The wheel is seen to turn only towards a smaller angle.
    float enviroWheelRotation = 0;

private:
    struct EnviroRenderer {
        Ref<SpriteRenderer> spriteRenderer;
        /// As authored.
        float alpha = 1;
    };

    std::vector<EnviroRenderer> enviroRenderers;
    float fadeTime = 0;
};

} // namespace qs
