#pragma once

#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// An image that can take its look from the skin.
class Image : public qs::Image {
public:
    void UISkin(const ImageSkin& skin) { skin.ApplyOrDisable(this); }
};

class SkinableImage : public Skinable<Image, ImageSkinType, &UIConfig::GetImageSkin> {
public:
    static void Describe(Schema<SkinableImage>& schema);
};

} // namespace qs::Root
