/*
 * Registers the story achievement for use in scenes and, on unlocking, raises an event that
 * carries its title.
 */
#include "game/menus/achievements/StoryAchievement.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"

namespace qs {

namespace {
const Registration<StoryAchievement, Achievement> registration("StoryAchievement");
}

void StoryAchievement::SendUnlockEvent() { M::EM()->OnStoryAchievementUnlocked(title); }

} // namespace qs
