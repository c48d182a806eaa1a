/*
 * Keeps a text control in step with the language. OnEnabled stores the control's own look,
 * registers with the language manager and applies the present language; later changes arrive
 * through ChangeFont. Both ways end in ApplyFont, which sets font, size and style, with the stored
 * look filling in whatever the language does not set.
 */
#include "game/localisation/LanguageFontHandler.h"

#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/localisation/LanguageConfig.h"
#include "game/localisation/LanguageManager.h"
#include "game/ui/controls/Text.h"

namespace qs {

namespace {
const Registration<LanguageFontHandler> registration("LanguageFontHandler");
}

void LanguageFontHandler::FontSizeOverride::Describe(Schema<FontSizeOverride>& schema)
{
    schema.Field("language", &FontSizeOverride::language)
        .Field("fontSize", &FontSizeOverride::fontSize)
        .Field("style", &FontSizeOverride::style);
}

void LanguageFontHandler::Describe(Schema<LanguageFontHandler>& schema)
{
    schema.Field("fontSizes", &LanguageFontHandler::fontSizes);
}

void LanguageFontHandler::OnEnabled()
{
    if (!M::LGM()) return;
    const Ref<Text> text = GetComponent<Text>();
    // Once only: taken again after a language change, the stored look would be that language's, and would stay when
    // the player goes back to a language without a font of its own.
    if (text && !capturedOriginal) {
        originalFont = text->GetFont();
        originalFontSize = text->FontSize();
        originalFontStyle = text->Style();
        capturedOriginal = true;
    }
    // Registered before the font is looked up: if the language's fonts are still loading,
    // ChangeLanguageFont reaches this handler once they are in.
    M::LGM()->RegisterFontHandler(this);
    const Ref<LanguageConfig> config = M::CFG()->languageConfig;
    if (!config) return;
    const Asset<Font> font = config->GetFontForLanguage();
    ChangeFont(C::LANGUAGE(), font ? font : originalFont);
}

void LanguageFontHandler::ChangeFont(C::SupportedLanguages language, Asset<Font> font)
{
    StartRoutine(ApplyFont(language, std::move(font)));
}

int LanguageFontHandler::GetFontSize(C::SupportedLanguages language) const
{
    // If the text's own size is 30 and the one record gives zhHans 24, zhHans gets 24 and en 30.
    const auto own = std::ranges::find(fontSizes, language, &FontSizeOverride::language);
    return own == fontSizes.end() ? originalFontSize : own->fontSize;
}

FontStyle LanguageFontHandler::GetFontStyle(C::SupportedLanguages language) const
{
    // A record sets both size and style, so one added for its size also imposes its style, Normal
    // unless set.
    const auto own = std::ranges::find(fontSizes, language, &FontSizeOverride::language);
    return own == fontSizes.end() ? originalFontStyle : own->style;
}

void LanguageFontHandler::SkinText()
{
    if (const Ref<Root::SkinableText> skinable = GetComponent<Root::SkinableText>()) skinable->UISkin();
}

Routine LanguageFontHandler::ApplyFont(C::SupportedLanguages language, Asset<Font> font)
{
    co_await NextFrame();
    co_await NextFrame();

    currentLanguage = language;
    // The skin goes first, so that the language's font, size and style have the last word over
    // what it sets.
    SkinText();
    const Ref<Text> text = GetComponent<Text>();
    if (!text) co_return;
    text->SetFont(font ? font : originalFont);
    text->SetFontSize(GetFontSize(language));
    text->SetStyle(GetFontStyle(language));
}

} // namespace qs
