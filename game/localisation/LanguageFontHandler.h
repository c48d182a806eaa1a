#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "game/core/C.h"

namespace qs {

/// Gives the text control beside it the font of the current language, and that language's size and style.
class LanguageFontHandler : public Component {
public:
    struct FontSizeOverride {
        static void Describe(Schema<FontSizeOverride>& schema);

        C::SupportedLanguages language = C::SupportedLanguages::en;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
    };

    static void Describe(Schema<LanguageFontHandler>& schema);

    /// Takes effect two frames later. None stands for the text's own font.
    void ChangeFont(C::SupportedLanguages language, Asset<Font> font);

private:
    void OnEnabled() override;
    Routine ApplyFont(C::SupportedLanguages language, Asset<Font> font);

    std::vector<FontSizeOverride> fontSizes;
    /// The text's look before any language had a say.
    std::optional<TextStyle> original;
    RoutineHandle applying;
};

} // namespace qs
