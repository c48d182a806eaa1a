#pragma once

#include "engine/scene/Component.h"
#include "game/core/C.h"

namespace qs {

class Font;
class LanguageFontHandler;
class LanguageSpriteHandler;
class Picture;

/// Chooses the language at start-up, and after every change loads the language's fonts and pictures and hands them out.
class LanguageManager : public Component {
public:
    enum class LanguageSpriteType { Logo, LastCustomer, LevelComplete, LevelCompleteGlow };

    void Init();
    bool Initialized() const { return initialized; }
    /// That of the last announced change.
    C::SupportedLanguages CurrentLanguage() const { return currentLanguage; }

    void RegisterFontHandler(Ref<LanguageFontHandler> handler);
    void RegisterSpriteHandler(Ref<LanguageSpriteHandler> handler);
    /// Among the current language's pictures, whatever the letter case; none when it has no such picture.
    Asset<Picture> GetSpriteByName(const std::string& name) const;
    Asset<Picture> GetSpriteByType(LanguageSpriteType type, C::SupportedLanguages language) const;
    void ChangeLanguageSprites();
    void ChangeLanguageFont(C::SupportedLanguages language);

    /// The font that language-dependent text skins give their texts. It stays none: each language's fonts reach the
    /// texts through their font handlers, and a skin without a font leaves a text's font as it is.
    Asset<Font> LanguageFont() const { return languageFont; }

    std::vector<Asset<Picture>> languageSprites;
    std::vector<Asset<Font>> fonts;

private:
    void OnLanguageChanged(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage);
    Routine LoadAssets(C::SupportedLanguages language);

    std::vector<Ref<LanguageSpriteHandler>> spriteHandlers;
    std::vector<Ref<LanguageFontHandler>> fontHandlers;
    C::SupportedLanguages currentLanguage = C::SupportedLanguages::en;
    Asset<Font> languageFont;
    bool initialized = false;
};

} // namespace qs
