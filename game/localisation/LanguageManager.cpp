/*
 * Carries a language change through to the texts and images on screen. OnLanguageChanged records
 * the language and starts LoadAssets, which loads fonts and pictures, then calls the registered
 * handlers and unloads the bundles. Sprite handlers fetch their own pictures through
 * GetSpriteByType, while the font is looked up once in ChangeLanguageFont and passed to the font
 * handlers.
 */
#include "game/localisation/LanguageManager.h"

#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguageFontHandler.h"
#include "game/localisation/LanguageSpriteHandler.h"

namespace qs {

namespace {

const Registration<LanguageManager> registration("LanguageManager");

/// By `LanguageSpriteType`; the language's name follows.
constexpr std::array spriteNames{"logo_", "last_customer_", "level_complete_", "level_complete_glow_"};

// Empty references are cleared out here, and until then the loops that call the handlers skip
// them. A handler that registers at each enabling is still listed once.
template <class Handler> void Register(std::vector<Ref<Handler>>& handlers, Ref<Handler> handler)
{
    std::erase(handlers, nullptr);
    if (handler && !Contains(handlers, handler)) handlers.push_back(handler);
}

} // namespace

void LanguageManager::Init()
{
    // Subscribed before the language is set, so that a change announced from there is heard.
    M::EM()->LanguageChanged.AddOnce(this, &LanguageManager::OnLanguageChanged);
    C::SetLanguage(C::GetLanguageByName(Preferences::GetText(C::LANGUAGE_KEY)));
    initialized = true;
}

void LanguageManager::OnLanguageChanged(C::SupportedLanguages, C::SupportedLanguages newLanguage)
{
    // Set before the load, because GetFontForLanguage picks its record by CurrentLanguage.
    currentLanguage = newLanguage;
    StartRoutine(LoadAssets(newLanguage));
}

Routine LanguageManager::LoadAssets(C::SupportedLanguages language)
{
    const std::string name = C::GetLanguageName(language);
    const MainManager::PicturesSetter keepSprites = [this](const auto& pictures) { languageSprites = pictures; };
    co_await M::MM()->LoadLanguageFonts(language);
    co_await M::MM()->LoadLanguageSprites(name, keepSprites);
    co_await NextFrame();
    M::EM()->OnLanguageSpritesLoaded();
    co_await NextFrame();
    // Both calls use what the awaited loads have stored, so they come after them, and before the
    // bundles are unloaded.
    ChangeLanguageSprites();
    ChangeLanguageFont(language);
    M::MM()->UnloadLanguageAssetBundle();
    M::MM()->UnloadFontAssetBundle();
}

void LanguageManager::RegisterFontHandler(Ref<LanguageFontHandler> handler) { Register(fontHandlers, handler); }

void LanguageManager::RegisterSpriteHandler(Ref<LanguageSpriteHandler> handler) { Register(spriteHandlers, handler); }

Asset<Picture> LanguageManager::GetSpriteByName(const std::string& name) const
{
    for (const Asset<Picture>& sprite : languageSprites) {
        if (ToLower(sprite->Name()) == ToLower(name)) return sprite;
    }
    return {};
}

Asset<Picture> LanguageManager::GetSpriteByType(LanguageSpriteType type, C::SupportedLanguages language) const
{
    // The type's number is the index, so the names must keep the enumeration's order: LastCustomer
    // is 1 and gives "last_customer_" plus the language's name.
    return GetSpriteByName(spriteNames.at(static_cast<int>(type)) + C::GetLanguageName(language));
}

void LanguageManager::ChangeLanguageSprites()
{
    // A copy is walked, since a handler that registers meanwhile could reallocate the list.
    for (const Ref<LanguageSpriteHandler>& handler : std::vector(spriteHandlers)) {
        if (handler) handler->ChangeSprite();
    }
}

void LanguageManager::ChangeLanguageFont(C::SupportedLanguages language)
{
    const Ref<LanguageConfig> config = M::CFG()->languageConfig;
    const Asset<Font> font = config ? config->GetFontForLanguage() : nullptr;
    for (const Ref<LanguageFontHandler>& handler : std::vector(fontHandlers)) {
        if (handler) handler->ChangeFont(language, font);
    }
}

} // namespace qs
