/*
 * Answers which theme belongs to a kind of screen or to a location and level. `Init` turns the
 * authored list into a map by id, and until it has run the lookup by location finds nothing but
 * the default. That default may itself be unset, so callers can receive null.
 */
#include "game/audio/ThemeConfig.h"

#include "engine/scene/Schema.h"
#include "game/audio/ThemeManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"

namespace qs {

namespace {
const Registration<ThemeConfig> registration("ThemeConfig");
}

void ThemeConfig::ThemeConfigItem::Describe(Schema<ThemeConfigItem>& schema)
{
    schema.Field("levelOrLocationID", &ThemeConfigItem::levelOrLocationID).Field("theme", &ThemeConfigItem::theme);
}

void ThemeConfig::Describe(Schema<ThemeConfig>& schema)
{
    schema.Field("defaultTheme", &ThemeConfig::defaultTheme)
        .Field("mainMenuTheme", &ThemeConfig::mainMenuTheme)
        .Field("mapMenuTheme", &ThemeConfig::mapMenuTheme)
        .Field("splashScreenTheme", &ThemeConfig::splashScreenTheme)
        .Field("collectibleTheme", &ThemeConfig::collectibleTheme)
        .Field("gameplayThemes", &ThemeConfig::gameplayThemes);
}

void ThemeConfig::Init()
{
    if (const Ref<ThemeManager> manager = M::TM()) manager->themeConfig = this;
    themesById.clear();
    // Of two items with one id, the later holds.
    for (const ThemeConfigItem& item : gameplayThemes) themesById[item.levelOrLocationID] = item.theme;
}

Ref<Theme> ThemeConfig::GetTheme(ContentType content) const
{
    using enum ContentType;
    switch (content) {
    case SplashScreen: return ThemeOrDefault(splashScreenTheme);
    case MainMenu: return ThemeOrDefault(mainMenuTheme);
    case MapMenu: return ThemeOrDefault(mapMenuTheme);
    case Collectibles:
    case StoryAchievements: return ThemeOrDefault(collectibleTheme);
    // Gameplay and cutscenes would land here too; their themes come from the overload that takes a
    // location and a level.
    default: return defaultTheme;
    }
}

// Location 2 and level 4 look for "2_4" and then "2"; a level of 0 or less goes straight to "2".
// An entry that exists without a theme ends the search and gives the default, not the location's
// theme.
Ref<Theme> ThemeConfig::GetTheme(int location, int level) const
{
    auto found = level > 0 ? themesById.find(MainManager::MergeLevelID(location, level)) : themesById.end();
    if (found == themesById.end()) found = themesById.find(std::to_string(location));
    return found == themesById.end() ? defaultTheme : ThemeOrDefault(found->second);
}

} // namespace qs
