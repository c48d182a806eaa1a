/*
 * Brings each way of naming a theme down to one overload, which records the theme and passes its
 * playlist to the `AudioManager`. A `ThemeConfig` has to have set `themeConfig` before a theme is
 * chosen by content.
 */
#include "game/audio/ThemeManager.h"

#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"

namespace qs {

namespace {
const Registration<ThemeManager> registration("ThemeManager");
}

void ThemeManager::SetTheme(const std::string& name, float duration)
{
    Ref<Theme> named;
    for (const Ref<Theme>& theme : FindAll<Theme>()) {
        if (theme->Name() == name) named = theme;
    }
    if (!named) {
        M::DM()->LogTimelineError(
            "Trying to set theme that does not exist. Check if theme has been declared for this level.", name);
        return;
    }
    SetTheme(named, duration);
}

void ThemeManager::SetTheme(Ref<Theme> theme, float duration)
{
    // Recorded even when null, so `CurrentTheme` then gives none, while the audio manager gets an
    // empty list.
    currentTheme = theme;
    M::AM()->SetMusicList(theme ? theme->musicList : AudioManager::Playlist(), duration);
}

void ThemeManager::SetCurrentTheme(ContentType content, int location, int level, float duration)
{
    using enum ContentType;
    // Only these three kinds of content use the location and level numbers; for others the numbers
    // are ignored.
    const bool isLevel = content == GamePlay || content == CutsceneIntro || content == CutsceneOutro;
    SetTheme(isLevel ? themeConfig->GetTheme(location, level) : themeConfig->GetTheme(content), duration);
}

void ThemeManager::SetCurrentTheme(float duration)
{
    const Ref<MainManager> main = M::MM();
    SetCurrentTheme(main->GetContentType(), main->LocationNo(), main->LevelNo(), duration);
}

} // namespace qs
