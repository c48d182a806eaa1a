#pragma once

#include "game/menus/achievements/Achievement.h"

namespace qs {

/// Collects the achievements beside it, in the "config" scene. Until it is initialised none of them counts anything.
class AchievementsConfig : public Component {
public:
    void Init();
    bool Initialized() const { return initialized; }
    /// From the selected profile.
    void LoadAchievements();
    void FixAchievements();

    std::vector<Ref<Achievement>> achievements;

private:
    bool initialized = false;
};

} // namespace qs
