/*
 * Looks up the game's config components by type, keeps a ref to each and calls Init on those that
 * are due one, so that later code only has to read the fields. The steps depend on their order, as
 * a later one may use what an earlier one has set up.
 */
#include "game/core/ConfigManager.h"

#include "engine/scene/Schema.h"
#include "game/audio/ClipSet.h"
#include "game/audio/ThemeConfig.h"
#include "game/camera/CameraConfig.h"
#include "game/core/C.h"
#include "game/core/IPublishingManager.h"
#include "game/core/MainConfig.h"
#include "game/core/effects/AnimatorConfig.h"
#include "game/data/BalanceManager.h"
#include "game/localisation/LanguageConfig.h"
#include "game/menus/achievements/AchievementsConfig.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/menus/tutorials/UITutorialConfig.h"
#include "game/ui/skin/UIConfig.h"

namespace qs {

namespace {

const Registration<ConfigManager> registration("ConfigManager");

// An absent config leaves its ref empty and is skipped without an error.
template <class T> void FindAndInit(Ref<T>& config)
{
    config = Find<T>();
    if (config) config->Init();
}

} // namespace

void ConfigManager::Init()
{
    // First, so that the others already see its switches.
    FindAndInit(mainConfig);
    // Sits on the same object as the main config, which must therefore exist.
    publishingManager = mainConfig->GetComponent<IPublishingManager>();
    languageConfig = Find<LanguageConfig>();
    achievementConfig = Find<AchievementsConfig>();
    // With achievements switched off the ref is still filled, only Init is left out.
    if (achievementConfig && C::IF_ENABLE_ACHIEVEMENTS()) achievementConfig->Init();
    FindAndInit(animationSoundConfig);
    FindAndInit(UIConfig);
    FindAndInit(storyAchievementsConfig);
    FindAndInit(cameraConfig);
    FindAndInit(animatorConfig);
    FindAndInit(themeConfig);
    FindAndInit(uiTutorialConfig);
    balanceConfig = Find<BalanceConfig>();
}

} // namespace qs
