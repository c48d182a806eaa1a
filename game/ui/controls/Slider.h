#pragma once

#include "engine/ui/controls/Slider.h"
#include "game/ui/controls/Skinable.h"

namespace qs::Root {

/// A slider or progress bar that knows its parts, so that it can take their look from the skin.
class Slider : public qs::Slider {
public:
    static void Describe(Schema<Slider>& schema);

    void UISkin(const SliderSkin& skin);
    bool IsFullyVisible() const;

    Ref<qs::Image> background, foreground, handle, fill;
    /// The handle of a slider that goes round. It is not skinned.
    Ref<SceneObject> radialSliderHandle;
};

class SkinableSlider : public Skinable<Slider, SliderSkinType, &UIConfig::GetSliderSkin> {
public:
    static void Describe(Schema<SkinableSlider>& schema);
};

} // namespace qs::Root
