/*
 * Finds the text for a key and reloads the tables when the language changes. Item looks a key up
 * and, when the value found is a flag expression, looks up the key that this chooses, until it
 * reaches plain text. ChangeLanguage keeps one routine going at a time, which loads the sheets,
 * sets the font language and then announces the change.
 */
#include "game/localisation/LangManager.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

namespace qs {

namespace {

const Registration<LangManager> registration("LangManager");

/// Flag expressions that lead on for longer than this are going round in a circle.
constexpr int longestFlagChain = 16;

constexpr std::pair<std::string_view, bool> flags[] = {
    {"FLAG_TAP", C::FLAG_TAP}, {"FLAG_PC", C::FLAG_PC}, {"FLAG_MOBILE", C::FLAG_MOBILE}};

} // namespace

std::string Translate(std::string_view key) { return M::LANG()->Item(key); }

std::string LangManager::Item(std::string_view key) const
{
    std::string current = Trim(key);
    for (int step = 0; step < longestFlagChain && !current.empty(); ++step) {
        const std::string* translation = Lookup(current);
        // With tables loaded, a key found in neither is missing even if it reads as a flag
        // expression; before the first load, an expression is still resolved, so that the chosen
        // key can show.
        if (!translation && HasTables()) break;
        const std::optional<std::string> chosen = CheckForFlags(translation ? *translation : current);
        // An error text from CheckForFlags also becomes the next key, and so shows as a missing
        // one unless a table holds it.
        if (chosen) current = Trim(*chosen);
        else if (translation) return AddTranslationSigns(*translation, C::IF_SHOW_TRANSLATION(), C::TRANSLATION_SIGN());
        else break;
    }
    if (current.empty()) return current;
    return AddTranslationSigns(current, C::IF_SHOW_MISSING_TRANSLATION(), C::MISSING_TRANSLATION_SIGN());
}

const std::string* LangManager::Lookup(const std::string& key) const
{
    for (const std::optional<Table>* table : {&translations, &commonTranslations}) {
        if (!*table) continue;
        // The pointer leads into the table and is good only until that table is set again.
        if (const auto found = (*table)->find(key); found != (*table)->end()) return &found->second;
    }
    return nullptr;
}

std::optional<std::string> LangManager::CheckForFlags(std::string_view value)
{
    if (!value.starts_with("FLAG_")) return std::nullopt;
    const std::vector<std::string> tokens = Split(value, ' ');
    // The spaces count: "FLAG_TAP ? a : b" makes five tokens, while "FLAG_TAP ? a:b" makes three
    // and gives the error.
    if (tokens.size() != 5) return "ERROR: INVALID LENGTH WHILE PARSING FLAG";
    if (tokens[1] != "?" || tokens[3] != ":") return "ERROR: INVALID FLAG PARSING FORMAT";
    for (const auto& [name, set] : flags) {
        if (name == tokens[0]) return set ? tokens[2] : tokens[4];
    }
    return "UNKNOWN FLAG";
}

std::string LangManager::AddTranslationSigns(const std::string& text, bool condition, const std::string& sign)
{
    return condition ? sign + text + sign : text;
}

std::string LangManager::ReplaceInText(std::string_view source, std::string_view marker, std::string_view newText)
{
    return marker.empty() ? std::string(source) : ReplaceAll(source, marker, newText);
}

std::string LangManager::ReplaceInTranslation(std::string_view key, std::string_view marker,
                                              std::string_view newText) const
{
    return ReplaceInText(Item(key), marker, newText);
}

void LangManager::ChangeLanguage(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage)
{
    changing.Stop();
    changing = StartRoutine(LoadAndAnnounce(oldLanguage, newLanguage));
}

Routine LangManager::LoadAndAnnounce(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage)
{
    // Announced before the sheets are in, the change would have listeners translate with the old
    // tables.
    co_await M::MM()->LoadLangSheets();
    Font::SetCurrentLanguage(C::GetLanguageName(newLanguage));
    M::EM()->OnLanguageChanged(oldLanguage, newLanguage);
}

} // namespace qs
