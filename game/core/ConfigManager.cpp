#include "game/core/ConfigManager.h"

#use Schema ClipSet ThemeConfig CameraConfig AnimatorConfig C IPublishingManager MainConfig BalanceManager LanguageConfig AchievementsConfig StoryAchievementsConfig UITutorialConfig UIConfig

namespace qs {

namespace {

const Registration<ConfigManager> registration("ConfigManager");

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
    publishingManager = mainConfig->GetComponent<IPublishingManager>();
    languageConfig = Find<LanguageConfig>();
    achievementConfig = Find<AchievementsConfig>();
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
