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
    if (!original) {
        original = GetComponent<Text>()->GetTextStyle();
        M::LGM()->RegisterFontHandler(this);
    }
    const Ref<LanguageConfig> config = M::CFG()->languageConfig;
    if (config) ChangeFont(C::LANGUAGE(), config->GetFontForLanguage());
}

void LanguageFontHandler::ChangeFont(C::SupportedLanguages language, Asset<Font> font)
{
    applying.Stop();
    applying = StartRoutine(ApplyFont(language, std::move(font)));
}

Routine LanguageFontHandler::ApplyFont(C::SupportedLanguages language, Asset<Font> font)
{
    co_await NextFrame();
    co_await NextFrame();

    // In layers: the text's own look, the skin's over that, and the language's over both.
    const Ref<Text> text = GetComponent<Text>();
    text->SetFont(original->font);
    text->SetFontSize(static_cast<int>(original->size));
    text->SetStyle(original->style);
    if (const Ref<Root::SkinableText> skinable = text.As<Root::SkinableText>()) skinable->UISkin();
    if (font) text->SetFont(font);

    const auto own = std::ranges::find(fontSizes, language, &FontSizeOverride::language);
    if (own == fontSizes.end()) co_return;
    text->SetFontSize(own->fontSize);
    text->SetStyle(own->style);
}

} // namespace qs
