#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;

/// From its first frame on, fires its triggers one after another, with a pause before the first and after each.
class AnimatorSequencer : public Component {
public:
    struct AnimatorTrigger {
        static void Describe(Schema<AnimatorTrigger>& schema);

        Ref<Animator> animator;
        std::string trigger;
    };

    static void Describe(Schema<AnimatorSequencer>& schema);

private:
    void OnFirstFrame() override { StartRoutine(Sequence()); }
    Routine Sequence();

    float delay = 0.25f;
    std::vector<AnimatorTrigger> animatorTriggers;
};

} // namespace qs
