#include "game/core/MainManager.h"

#include "engine/animation/AnimatorController.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "game/core/AnimatorConfig.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguageManager.h"

// Routines, although they never wait: with content packages each would first have to fetch its bundle.
namespace qs {

Routine MainManager::LoadLanguageFonts(C::SupportedLanguages language)
{
    const std::string fontName = M::CFG()->languageConfig->GetFontNameByLanguage(language);
    M::LGM()->fonts = LoadAssetFolder<Font>(fontName.empty() ? "Fonts" : "Fonts/" + fontName);
    co_return;
}

Routine MainManager::LoadLanguageSprites(std::string languageName, PicturesSetter setter)
{
    setter(LoadAssetFolder<Picture>("Localization/" + ToLower(languageName)));
    co_return;
}

Routine MainManager::LoadLevelMiniatures(PicturesSetter setter)
{
    setter(LoadAssetFolder<Picture>("SceneMiniatures"));
    co_return;
}

Routine MainManager::LoadLoadingCharacter(std::function<void(Ref<SceneObject>)> setter)
{
    if (const Ref<SceneObject> character = LoadTemplate("LoadingScreen/LoadingCharacter")) setter(character);
    co_return;
}

Asset<AnimatorController> MainManager::GetAnimatorController(Root::AnimatorSkinType skinType) const
{
    const auto& skins = M::CFG()->animatorConfig->animatorSkins;
    const auto found = skins.find(skinType);
    return found == skins.end() ? nullptr : LoadAsset<AnimatorController>(found->second);
}

void MainManager::UnloadLevelMiniaturesAssetBundle() { ReleaseUnusedResources(); }

void MainManager::UnloadLanguageAssetBundle() { ReleaseUnusedResources(); }

void MainManager::UnloadFontAssetBundle() { ReleaseUnusedResources(); }

} // namespace qs
