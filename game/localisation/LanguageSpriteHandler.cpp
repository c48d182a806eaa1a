/*
 * Registers an image with the language manager and swaps its picture for the current language's.
 */
#include "game/localisation/LanguageSpriteHandler.h"

#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/ui/controls/Image.h"

namespace qs {

namespace {
const Registration<LanguageSpriteHandler> registration("LanguageSpriteHandler");
}

void LanguageSpriteHandler::Describe(Schema<LanguageSpriteHandler>& schema)
{
    schema.Field("spriteType", &LanguageSpriteHandler::spriteType);
}

void LanguageSpriteHandler::LateUpdate()
{
    // Tried again in each frame until the configuration is there, then done once.
    if (initialized || !M::CFG() || !M::CFG()->languageConfig) return;
    initialized = true;
    // Stored before the first ChangeSprite, which may replace it.
    if (const Ref<Image> image = GetComponent<Image>()) originalSprite = image->GetPicture();
    M::LGM()->RegisterSpriteHandler(this);
    ChangeSprite();
}

void LanguageSpriteHandler::ChangeSprite()
{
    // An image with a skin gets its picture from the skin alone.
    if (GetComponent<Root::SkinableImage>()) return SkinSprite();
    const Ref<Image> image = GetComponent<Image>();
    const Asset<Picture> localised = M::LGM()->GetSpriteByType(spriteType, C::LANGUAGE());
    // With neither picture the image keeps what it shows.
    if (image && (localised || originalSprite)) image->SetPicture(localised ? localised : originalSprite);
}

void LanguageSpriteHandler::SkinSprite()
{
    if (const Ref<Root::SkinableImage> skinable = GetComponent<Root::SkinableImage>()) skinable->UISkin();
}

} // namespace qs
