#pragma once

#include "engine/scene/Component.h"
#include "game/core/C.h"

#include <unordered_map>

namespace qs {

/// Turns translation keys into the texts of the current language. The project's table comes before the common one.
class LangManager : public Component {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // What callers fill in within a translation.
    static constexpr const char* MARKER_PROFILE = "[name]";
    static constexpr const char* MARKER_ITEM = "[item]";
    static constexpr const char* MARKER_QUANTITY = "[quantity]";
    static constexpr const char* MARKER_CHARACTER = "[character]";
    static constexpr const char* MARKER_BONUS = "[bonus]";
    static constexpr const char* MARKER_LEVEL_ORDER = "[level_order]";
    static constexpr const char* MARKER_LOCATION_NUMBER = "[location_number]";
    static constexpr const char* MARKER_LOCATION_NAME = "[location_name]";

    /// The translation of a key. A missing key shows as itself, between the missing-translation signs.
    std::string Item(std::string_view key) const;
    std::string ReplaceInTranslation(std::string_view key, std::string_view marker, std::string_view newText) const;
    static std::string ReplaceInText(std::string_view source, std::string_view marker, std::string_view newText);
    /// The key that an expression such as "FLAG_TAP ? a : b" chooses, or an error text; none for any other value.
    static std::optional<std::string> CheckForFlags(std::string_view value);
    static std::string AddTranslationSigns(const std::string& text, bool condition, const std::string& sign);

    template <class Rows> void SetTranslations(const Rows& rows) { translations.emplace(rows.begin(), rows.end()); }
    template <class Rows> void SetCommonTranslations(const Rows& rows)
    {
        commonTranslations.emplace(rows.begin(), rows.end());
    }
    /// False until the first load has ended.
    bool HasTables() const { return translations || commonTranslations; }

    /// Loads the tables of the current language, then announces the change. A change still under way is dropped.
    void ChangeLanguage(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage);

private:
    const std::string* Lookup(const std::string& key) const;
    Routine LoadAndAnnounce(C::SupportedLanguages oldLanguage, C::SupportedLanguages newLanguage);

    std::optional<Table> translations, commonTranslations;
    RoutineHandle changing;
};

/// Short for `M::LANG()->Item(key)`.
std::string Translate(std::string_view key);

} // namespace qs
