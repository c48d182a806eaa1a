#pragma once

#include "game/menus/achievements/StoryAchievement.h"

namespace qs {

/// Collects the story achievements beside it, in the "config" scene.
class StoryAchievementsConfig : public Component {
public:
    void Init();
    bool Initialized() const { return initialized; }
    /// From the selected profile.
    void LoadAchievements();
    bool AllStoryAchievementsUnlocked() const;
    /// The first with that title, or none.
    Ref<StoryAchievement> FindByTitle(std::string_view title) const;

    std::vector<Ref<StoryAchievement>> storyAchievements;

private:
    bool initialized = false;
};

} // namespace qs
