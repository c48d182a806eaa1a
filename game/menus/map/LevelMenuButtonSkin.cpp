/*
 * Turns a button type and state into the pictures, colours and text skin of that button.
 * SetButtonState runs through the image layers with SetImageFromArray and then skins the text;
 * parts that are not set are skipped.
 */
#include "game/menus/map/LevelMenuButtonSkin.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/core/M.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Text.h"

namespace qs {

namespace {
const Registration<LevelMenuButtonSkin> registration("LevelMenuButtonSkin");
}

void LevelMenuButtonSkin::Describe(Schema<LevelMenuButtonSkin>& schema)
{
    schema.Field("background", &LevelMenuButtonSkin::background)
        .Field("frame", &LevelMenuButtonSkin::frame)
        .Field("shadow", &LevelMenuButtonSkin::shadow)
        .Field("shine", &LevelMenuButtonSkin::shine)
        .Field("highlight", &LevelMenuButtonSkin::highlight)
        .Field("icon", &LevelMenuButtonSkin::icon)
        .Field("text", &LevelMenuButtonSkin::text);
}

void LevelMenuButtonSkin::SetButtonState(const std::string& type, const std::string& state)
{
    const std::pair<const char*, Ref<Image>> elements[] = {{"Background", background}, {"Frame", frame},
                                                           {"Shadow", shadow},         {"Shine", shine},
                                                           {"Highlight", highlight},   {"Icon", icon}};
    for (const auto& [element, image] : elements) SetImageFromArray(type, element, state, image);
    if (!text) return;
    // The text key puts "Text" between the two names: type "Map" with state "Locked" gives
    // "MapTextLocked".
    text->skinType = UIManager::GetTextSkinType(type + "Text" + state);
    text->UIGameSkin();
}

void LevelMenuButtonSkin::SetImageFromArray(const std::string& buttonType, const std::string& buttonElement,
                                            const std::string& buttonState, Ref<Image> image)
{
    if (!image) return;
    // The lookups set these flags when the skin has something for the key. A flag left false keeps
    // the picture or colour that the layer already has.
    bool changeSprite = false, changeColor = false;
    const Asset<Picture> sprite = M::UI()->GetButtonSprites(buttonType, buttonElement, buttonState, changeSprite);
    const Color color = M::UI()->GetButtonColors(buttonType, buttonElement, buttonState, changeColor);
    if (changeColor) image->SetColor(color);
    if (changeSprite) image->SetPicture(sprite);
    // Has to follow SetPicture, so that the size is taken from the new picture.
    image->SetNativeSize();
    // A layer that ends up without a picture is switched off, and comes back once a later state
    // gives it one.
    image->SetEnabled(image->GetPicture() != nullptr);
}

} // namespace qs
