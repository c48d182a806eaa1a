#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Image;
namespace Root {
class SkinableText;
}

/// Dresses a button of the map layer by layer, from the skin's image keys. Every part is optional.
class LevelMenuButtonSkin : public Component {
public:
    static void Describe(Schema<LevelMenuButtonSkin>& schema);

    void SetButtonState(const std::string& type, const std::string& state);
    /// Uses the image key made of the three names.
    void SetImageFromArray(const std::string& buttonType, const std::string& buttonElement,
                           const std::string& buttonState, Ref<Image> image);

private:
    Ref<Image> background, frame, shadow, shine, highlight, icon;
    Ref<Root::SkinableText> text;
};

} // namespace qs
