#pragma once

#include "game/core/effects/AnimatorConfig.h"

namespace qs {

/// The first time it is enabled, gives its object's animator the state machine that the `AnimatorConfig` names.
class AnimatorSkinSetter : public Component {
public:
    static void Describe(Schema<AnimatorSkinSetter>& schema);

private:
    void OnEnabled() override;

    Root::AnimatorSkinType skinType = Root::AnimatorSkinType::None;
    bool skinned = false;
};

} // namespace qs
