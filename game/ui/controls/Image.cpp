/*
 * Registers the plain and the skinnable image; the skin key is described as imageSkinType, the
 * name SkinKey gives it for images.
 */
#include "game/ui/controls/Image.h"

#include "engine/scene/Schema.h"

namespace qs::Root {

namespace {
const Registration<Image, qs::Image> registration("RootImage");
const Registration<SkinableImage, Image> skinableRegistration("SkinableImage");
} // namespace

void SkinableImage::Describe(Schema<SkinableImage>& schema)
{
    schema.Field("imageSkinType", &SkinableImage::imageSkinType);
}

} // namespace qs::Root
