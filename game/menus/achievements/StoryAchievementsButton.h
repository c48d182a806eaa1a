#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Makes the click target beside it, in the collectibles' scene, lead to the story achievements.
class StoryAchievementsButton : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace qs
