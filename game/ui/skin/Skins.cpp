/*
 * Carries looks both ways between controls and skin records: the `Load` methods read a control
 * into a record, and the `Apply` methods write back only the parts marked as set. A null image or
 * text is ignored throughout.
 */
#include "game/ui/skin/Skins.h"

#include "engine/ui/Outline.h"

namespace qs::Root {

namespace {

void ApplyRim(const TextSkin::Rim& rim, Ref<qs::Text> text)
{
    // Compares the squared length, so a distance shorter than 0.00001 counts as no rim, as does a
    // fully transparent colour. An existing outline is then disabled, and none is added.
    const bool visible = glm::dot(rim.distance, rim.distance) >= 1e-10f && rim.color.a != 0;
    Ref<Outline> outline = text->GetComponent<Outline>();
    if (!outline && visible) outline = text->Object()->AddComponent<Outline>();
    if (!outline) return;
    outline->SetEnabled(visible);
    if (!visible) return;
    outline->SetColor(rim.color);
    outline->SetDistance(rim.distance);
}

} // namespace

void ImageSkin::LoadSprite(Ref<qs::Image> image)
{
    if (!image) return;
    changeSprite = true;
    sprite = image->GetPicture();
    type = image->GetType();
}

void ImageSkin::LoadColor(Ref<qs::Image> image)
{
    if (!image) return;
    changeColor = true;
    color = image->GetColor();
}

void ImageSkin::Load(Ref<qs::Image> image)
{
    LoadSprite(image);
    LoadColor(image);
}

void ImageSkin::SetSprite(Asset<Picture> picture)
{
    // An empty picture keeps the one already stored. The record's `type` is not touched either
    // way.
    if (!picture) return;
    changeSprite = true;
    sprite = std::move(picture);
}

void ImageSkin::ApplyTo(Ref<qs::Image> image) const
{
    if (!image) return;
    if (changeSprite) {
        image->SetPicture(sprite);
        image->SetType(type);
    }
    if (changeColor) image->SetColor(color);
}

// Only ever disables the image, whereas `ApplyAndShow` switches the whole object on or off.
void ImageSkin::ApplyOrDisable(Ref<qs::Image> image) const
{
    ApplyTo(image);
    if (image && !image->GetPicture()) image->SetEnabled(false);
}

void ImageSkin::ApplyAndShow(Ref<qs::Image> image) const
{
    ApplyTo(image);
    if (image) image->Object()->SetActive(static_cast<bool>(image->GetPicture()));
}

void TextSkin::Load(Ref<qs::Text> text)
{
    if (!text) return;
    textFont = text->GetFont();
    textColor = text->GetColor();
    textSize = text->FontSize();
    style = text->Style();
    const Ref<Outline> own = text->GetComponent<Outline>();
    // Without an enabled outline a default `Rim` is stored, not left unset, so `ApplyTo` still
    // calls `ApplyRim`.
    outline = own && own->IsEnabled() ? Rim{own->GetColor(), own->Distance()} : Rim{};
}

void TextSkin::ApplyTo(Ref<qs::Text> text) const
{
    if (!text) return;
    if (textFont) text->SetFont(textFont);
    if (textSize) text->SetFontSize(*textSize);
    if (style) text->SetStyle(*style);
    if (textColor) text->SetColor(*textColor);
    if (outline) ApplyRim(*outline, text);
}

} // namespace qs::Root
