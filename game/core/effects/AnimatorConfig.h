#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qs {

namespace Root {
enum class AnimatorSkinType { None, SummaryPopup, LocationMarker };
}

/// Names the state machine of each kind of animated element, so that one entry reskins all elements of a kind.
class AnimatorConfig : public Component {
public:
    struct AnimatorSettings {
        static void Describe(Schema<AnimatorSettings>& schema);

        Root::AnimatorSkinType animatorSkinType = Root::AnimatorSkinType::None;
        std::string resourcePath;
    };

    static void Describe(Schema<AnimatorConfig>& schema);

    void Init();

    std::map<Root::AnimatorSkinType, std::string> animatorSkins;

private:
    std::vector<AnimatorSettings> animatorSettings;
};

} // namespace qs
