/*
 * Gathers the achievements and passes each step on to them. Init must run first, as it fills the
 * list and builds the profile keys; loading comes before fixing, which raises the loaded counts.
 */
#include "game/menus/achievements/AchievementsConfig.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<AchievementsConfig> registration("AchievementsConfig");
}

void AchievementsConfig::Init()
{
    achievements = GetComponents<Achievement>();
    for (const auto& achievement : achievements) achievement->Init();
    initialized = true;
}

void AchievementsConfig::LoadAchievements()
{
    for (const auto& achievement : achievements) achievement->LoadFromProfile();
}

void AchievementsConfig::FixAchievements()
{
    for (const auto& achievement : achievements) achievement->Fix();
}

} // namespace qs
