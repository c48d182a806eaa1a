/*
 * On its first frame it hooks the click callback on its own object, which must have one. Releasing
 * the button then switches from the collectibles to the story achievements.
 */
#include "game/menus/achievements/StoryAchievementsButton.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/ui/ClickCallback.h"

namespace qs {

namespace {
const Registration<StoryAchievementsButton> registration("StoryAchievementsButton");
}

void StoryAchievementsButton::OnFirstFrame()
{
    GetComponent<ClickCallback>()->AddAction(ActionButtonEventType::ButtonUp, this, [] {
        M::MM()->PlayContent(ContentType::StoryAchievements, ContentType::Collectibles);
    });
}

} // namespace qs
