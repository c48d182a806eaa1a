#pragma once

#include "engine/scene/Component.h"
#include "game/core/C.h"

namespace qs {

class Font;

/// Names the two translation documents, the fallback language and the fonts of the languages that need their own.
class LanguageConfig : public Component {
public:
    struct LanguageFont {
        static void Describe(Schema<LanguageFont>& schema);

        C::SupportedLanguages language = C::SupportedLanguages::en;
        /// Both a folder under "Fonts" and the font in it.
        std::string fontName;
    };

    static void Describe(Schema<LanguageConfig>& schema);

    /// The device's language when the game has it, otherwise the configured one.
    C::SupportedLanguages DefaultLanguage() const;
    /// The same for a tag such as "pt-BR" or "zh-TW".
    C::SupportedLanguages LanguageOfTag(std::string_view tag) const;
    /// Empty when the language has no font of its own.
    std::string GetFontNameByLanguage(C::SupportedLanguages language) const;
    /// The loaded font of the language manager's current language, or none.
    Asset<Font> GetFontForLanguage() const;

    std::string langDocument, commonLangDocument;
    C::SupportedLanguages defaultLanguage = C::SupportedLanguages::en;
    std::vector<LanguageFont> languageFonts;
};

} // namespace qs
