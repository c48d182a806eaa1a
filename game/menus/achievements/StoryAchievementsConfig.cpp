/*
 * Init gathers the achievements on this object and initialises them; loading, searching and the
 * completion test then work on that list. Init must therefore come first, as the list starts
 * empty.
 */
#include "game/menus/achievements/StoryAchievementsConfig.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<StoryAchievementsConfig> registration("StoryAchievementsConfig");
}

void StoryAchievementsConfig::Init()
{
    storyAchievements = GetComponents<StoryAchievement>();
    for (const auto& achievement : storyAchievements) achievement->Init();
    initialized = true;
}

void StoryAchievementsConfig::LoadAchievements()
{
    for (const auto& achievement : storyAchievements) achievement->LoadFromProfile();
}

bool StoryAchievementsConfig::AllStoryAchievementsUnlocked() const
{
    // An empty list gives true, so the answer means something only after Init has found
    // achievements.
    return std::ranges::all_of(storyAchievements, [](const auto& achievement) { return achievement->Complete(); });
}

Ref<StoryAchievement> StoryAchievementsConfig::FindByTitle(std::string_view title) const
{
    for (const auto& achievement : storyAchievements) {
        if (achievement->title == title) return achievement;
    }
    return {};
}

} // namespace qs
