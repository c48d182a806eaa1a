#include "game/core/MainManager.h"

#include "engine/animation/AnimatorController.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/effects/AnimatorConfig.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguageManager.h"
#include "game/packages/Bundles.h"

// These routines wait only with content packages, for their bundles.
namespace qs {

using Bundles::Shelf;

Routine MainManager::LoadLanguageFonts(C::SupportedLanguages language)
{
    const std::string fontName = M::CFG()->languageConfig->GetFontNameByLanguage(language);
    if (C::IF_LOAD_ASSETS_FROM_BUNDLES()) {
        // A language without a font of its own is written in the default one, and keeps the fonts of the last.
        if (fontName.empty()) co_return;
        const std::string bundleName = "ab_font_" + fontName;
        // The fonts in use came from that bundle already.
        if (Bundles::HoldsLatest(Shelf::Fonts, bundleName)) co_return;
        co_await Bundles::RequestAssetBundle(bundleName, Shelf::Fonts);
        // Without its bundle there is no font to take, and the texts keep the ones they have.
        if (!Bundles::HoldsLatest(Shelf::Fonts, bundleName)) co_return;
    }
    M::LGM()->fonts = LoadAssetFolder<Font>(fontName.empty() ? "Fonts" : "Fonts/" + fontName);
}

Routine MainManager::LoadLanguageSprites(std::string languageName, PicturesSetter setter)
{
    const std::string bundleName = "ab_language_" + languageName;
    co_await Bundles::RequestAssetBundle(bundleName, Shelf::Language);
    setter(LoadAssetFolder<Picture>("Localization/" + ToLower(languageName)));
}

Routine MainManager::LoadLevelMiniatures(PicturesSetter setter)
{
    co_await Bundles::RequestAssetBundle("ab_sceneminiatures", Shelf::Miniatures);
    setter(LoadAssetFolder<Picture>("SceneMiniatures"));
}

Routine MainManager::LoadLoadingCharacter(std::function<void(Ref<SceneObject>)> setter)
{
    co_await Bundles::RequestAssetBundle("ab_loading", Shelf::WholeRun);
    if (const Ref<SceneObject> character = LoadTemplate("LoadingScreen/LoadingCharacter")) setter(character);
}

Asset<AnimatorController> MainManager::GetAnimatorController(Root::AnimatorSkinType skinType) const
{
    const auto& skins = M::CFG()->animatorConfig->animatorSkins;
    const auto found = skins.find(skinType);
    return found == skins.end() ? nullptr : LoadAsset<AnimatorController>(found->second);
}

void MainManager::LoadAnimatorSkinsAssetBundle() { Bundles::OpenAssetBundle("ab_animators", Shelf::WholeRun); }

void MainManager::DestroyObjectsFromList(std::vector<Ref<SceneObject>>& list)
{
    for (const Ref<SceneObject>& object : std::exchange(list, {})) Destroy(object);
}

void MainManager::UnloadLevelMiniaturesAssetBundle()
{
    Bundles::Unload(Shelf::Miniatures);
    ReleaseUnusedResources();
}

void MainManager::UnloadLanguageAssetBundle()
{
    Bundles::UnloadPrevious(Shelf::Language);
    ReleaseUnusedResources();
}

void MainManager::UnloadFontAssetBundle()
{
    Bundles::UnloadPrevious(Shelf::Fonts);
    ReleaseUnusedResources();
}

} // namespace qs
