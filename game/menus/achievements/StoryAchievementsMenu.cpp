/*
 * Init runs the base menu's setup and hooks the back button, whose click switches from the story
 * achievements to the collectibles.
 */
#include "game/menus/achievements/StoryAchievementsMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

namespace qs {

namespace {
const Registration<StoryAchievementsMenu, Menu> registration("StoryAchievementsMenu");
}

void StoryAchievementsMenu::Describe(Schema<StoryAchievementsMenu>& schema)
{
    schema.Field("backButton", &StoryAchievementsMenu::backButton);
}

void StoryAchievementsMenu::Init()
{
    Menu::Init();
    // The scene must fill in `backButton`, because it is used here without a test.
    backButton->onClick.AddOnce(this, &StoryAchievementsMenu::OnBackButtonClicked);
}

void StoryAchievementsMenu::OnBackButtonClicked()
{
    M::MM()->PlayContent(ContentType::Collectibles, ContentType::StoryAchievements);
}

} // namespace qs
