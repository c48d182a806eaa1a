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
    /// The language's own size, or else the text's.
    int GetFontSize(C::SupportedLanguages language) const;
    /// The language's own style, or else the text's.
    FontStyle GetFontStyle(C::SupportedLanguages language) const;
    /// Gives the text its skin's look again, when it has a skin.
    void SkinText();

private:
    void OnEnabled() override;
    Routine ApplyFont(C::SupportedLanguages language, Asset<Font> font);

    std::vector<FontSizeOverride> fontSizes;
    /// The text's look before any language had a say.
    Asset<Font> originalFont;
    int originalFontSize = 0;
    FontStyle originalFontStyle = FontStyle::Normal;
    bool capturedOriginal = false;
    C::SupportedLanguages currentLanguage = C::SupportedLanguages::en;
};

} // namespace qs
