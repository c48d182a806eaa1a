/*
 * Settles which language the game falls back to and which font a language uses. LanguageOfTag
 * reduces a system tag to a supported language. GetFontForLanguage joins two lists: the configured
 * records, which give a font name per language, and the fonts that the language manager has
 * loaded.
 */
#include "game/localisation/LanguageConfig.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"
#include "game/core/M.h"
#include "game/localisation/LanguageManager.h"

#include <ranges>

namespace qs {

namespace {

using Language = C::SupportedLanguages;

const Registration<LanguageConfig> registration("LanguageConfig");

/// A system names the script of Chinese itself, or only a region that settles it.
constexpr std::pair<std::string_view, Language> chineseScripts[] = {
    {"hans", Language::zhHans}, {"cn", Language::zhHans}, {"sg", Language::zhHans}, {"hant", Language::zhHant},
    {"tw", Language::zhHant},   {"hk", Language::zhHant}, {"mo", Language::zhHant}};

} // namespace

void LanguageConfig::LanguageFont::Describe(Schema<LanguageFont>& schema)
{
    schema.Field("language", &LanguageFont::language).Field("fontName", &LanguageFont::fontName);
}

void LanguageConfig::Describe(Schema<LanguageConfig>& schema)
{
    schema.Field("langDocument", &LanguageConfig::langDocument)
        .Field("commonLangDocument", &LanguageConfig::commonLangDocument)
        .Field("defaultLanguage", &LanguageConfig::defaultLanguage)
        .Field("languageFonts", &LanguageConfig::languageFonts);
}

Language LanguageConfig::DefaultLanguage() const { return LanguageOfTag(Device::SystemLanguage()); }

Language LanguageConfig::LanguageOfTag(std::string_view tag) const
{
    const std::vector<std::string> pieces = Split(ToLower(tag), '-');
    // Chinese has two entries in the enumeration, so its first piece alone cannot settle the
    // language; for other languages the region is ignored, and "pt-BR" is looked up as "pt".
    if (pieces[0] != "zh") return EnumFromName<Language>(pieces[0]).value_or(defaultLanguage);
    for (const auto& [piece, script] : chineseScripts) {
        // "zh-Hant-HK" is settled by "hant"; a plain "zh" has no second piece and gets the default
        // language.
        if (pieces.size() > 1 && pieces[1] == piece) return script;
    }
    return defaultLanguage;
}

std::string LanguageConfig::GetFontNameByLanguage(Language language) const
{
    const auto found = std::ranges::find(languageFonts, language, &LanguageFont::language);
    return found == languageFonts.end() ? "" : found->fontName;
}

Asset<Font> LanguageConfig::GetFontForLanguage() const
{
    // Of two records for one language the last counts here, the first in GetFontNameByLanguage.
    const auto lastFirst = std::views::reverse(languageFonts);
    const auto record = std::ranges::find(lastFirst, M::LGM()->CurrentLanguage(), &LanguageFont::language);
    if (record == lastFirst.end()) return {};
    // Until the record's font has been loaded nothing matches, and the caller gets none.
    for (const Asset<Font>& font : M::LGM()->fonts) {
        if (font->Name() == record->fontName) return font;
    }
    return {};
}

} // namespace qs
