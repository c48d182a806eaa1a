#pragma once

#include "game/audio/ThemeConfig.h"

namespace qs {

/// Makes a theme current, and hands its music to the `AudioManager`. Every `duration` is the crossfade's, in seconds;
/// a negative one asks for the audio manager's own.
class ThemeManager : public Component {
public:
    /// The last loaded theme of that name. When there is none, that is a script error and the music goes on.
    void SetTheme(const std::string& name, float duration = -1);
    /// None fades the music out.
    void SetTheme(Ref<Theme> theme, float duration);
    /// The theme that the configuration gives to that content, or to that level when the content is one.
    void SetCurrentTheme(ContentType content, int location, int level, float duration);
    /// The same, for what is on screen.
    void SetCurrentTheme(float duration);

    Ref<Theme> CurrentTheme() const { return currentTheme; }

    Ref<ThemeConfig> themeConfig;

private:
    Ref<Theme> currentTheme;
};

} // namespace qs
