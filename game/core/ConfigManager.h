#pragma once

#include "engine/scene/Component.h"

namespace qs {

class AchievementsConfig;
class AnimatorConfig;
class BalanceConfig;
class CameraConfig;
class ClipSet;
class IPublishingManager;
class LanguageConfig;
class MainConfig;
class StoryAchievementsConfig;
class ThemeConfig;
class UIConfig;
class UITutorialConfig;

/// Finds the components of the "config" scene and initialises them in a fixed order. Any but the main one may be
/// absent.
class ConfigManager : public Component {
public:
    void Init();

    Ref<MainConfig> mainConfig;
    Ref<IPublishingManager> publishingManager;
    Ref<LanguageConfig> languageConfig;
    Ref<AchievementsConfig> achievementConfig;
    Ref<ClipSet> animationSoundConfig;
    Ref<qs::UIConfig> UIConfig;
    Ref<StoryAchievementsConfig> storyAchievementsConfig;
    Ref<CameraConfig> cameraConfig;
    Ref<AnimatorConfig> animatorConfig;
    Ref<ThemeConfig> themeConfig;
    Ref<UITutorialConfig> uiTutorialConfig;
    Ref<BalanceConfig> balanceConfig;
};

} // namespace qs
