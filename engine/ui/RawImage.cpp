/*
 * Shows a texture or, without one, a picture, stretched over the rectangle. A texture that was set
 * directly wins over the camera's target, and `GetTexture` makes that choice anew at each call,
 * for drawing, for the natural size and for the mapping to the world.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<RawImage, Graphic> registration("RawImage");
}

void RawImage::Describe(Schema<RawImage>& schema)
{
    schema.Field("picture", &RawImage::picture).Field("camera", &RawImage::camera);
}

void RawImage::OnCreated()
{
    const Ref<RectTransform> rect = GetRect();
    if (GetTexture()) rect->SetNaturalSize(GetTexture()->Size());
    else if (picture) rect->SetNaturalSize(picture->Size());
}

void RawImage::SetPicture(Asset<Picture> value)
{
    picture = std::move(value);
    if (picture) GetRect()->SetNaturalSize(picture->Size());
}

std::shared_ptr<RenderTexture> RawImage::GetTexture() const { return !texture && camera ? camera->Target() : texture; }

Affine RawImage::TextureToWorld() const
{
    const Rect rect = GetRect()->LocalRect();
    // The texture's pixel (0, 0) falls on the rectangle's lower left corner, and a texture 100
    // wide in a rectangle 200 wide is scaled by 2.
    return Object()->ToWorld() * Affine::From(rect.min, 0, rect.Size() / GetTexture()->Size());
}

void RawImage::Draw(Batch& batch, Color shown)
{
    const Rect rect = GetRect()->LocalRect();
    if (const auto shownTexture = GetTexture()) batch.DrawTexture(*shownTexture, Object()->ToWorld(), rect, shown);
    else batch.DrawQuad(picture.Get(), Object()->ToWorld(), rect, Batch::wholePicture, shown);
}

} // namespace qs
