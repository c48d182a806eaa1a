#pragma once

#include "game/localisation/LanguageManager.h"

namespace qs {

/// Gives the image beside it the current language's version of a picture, when there is one.
class LanguageSpriteHandler : public Component {
public:
    static void Describe(Schema<LanguageSpriteHandler>& schema);

    void ChangeSprite();
    /// Gives the image its skin's picture again, when it has a skin.
    void SkinSprite();

private:
    void LateUpdate() override;

    LanguageManager::LanguageSpriteType spriteType = LanguageManager::LanguageSpriteType::Logo;
    Asset<Picture> originalSprite;
    bool initialized = false;
};

} // namespace qs
