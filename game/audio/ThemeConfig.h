#pragma once

#include "game/audio/Theme.h"
#include "game/core/ContentType.h"

#include <map>

namespace qs {

/// Which theme belongs to each menu, location and level. Wherever none is set, the default theme stands in.
class ThemeConfig : public Component {
public:
    struct ThemeConfigItem {
        static void Describe(Schema<ThemeConfigItem>& schema);

        /// A level's id, such as "2_4", or a location's number alone.
        std::string levelOrLocationID;
        Ref<Theme> theme;
    };

    static void Describe(Schema<ThemeConfig>& schema);

    /// Becomes the theme manager's configuration.
    void Init();

    Ref<Theme> GetTheme(ContentType content) const;
    /// The level's own theme, or else its location's.
    Ref<Theme> GetTheme(int location, int level) const;
    Ref<Theme> ThemeOrDefault(Ref<Theme> theme) const { return theme ? theme : defaultTheme; }

private:
    Ref<Theme> defaultTheme, mainMenuTheme, mapMenuTheme, splashScreenTheme, collectibleTheme;
    std::vector<ThemeConfigItem> gameplayThemes;
    std::map<std::string, Ref<Theme>> themesById;
};

} // namespace qs
