/*
 * Applies a skin record to a slider's images and, if the record asks for it, changes how the fill
 * grows. It also registers the plain and the skinnable slider.
 */
#include "game/ui/controls/Slider.h"

#include "engine/scene/Schema.h"
#include "game/ui/controls/Button.h"

namespace qs::Root {

namespace {
const Registration<Slider, qs::Slider> registration("RootSlider");
const Registration<SkinableSlider, Slider> skinableRegistration("SkinableSlider");
} // namespace

void SkinableSlider::Describe(Schema<SkinableSlider>& schema) { schema.Field("skinType", &SkinableSlider::skinType); }

void Slider::Describe(Schema<Slider>& schema)
{
    schema.Field("background", &Slider::background)
        .Field("foreground", &Slider::foreground)
        .Field("handle", &Slider::handle)
        .Field("fill", &Slider::fill)
        .Field("radialSliderHandle", &Slider::radialSliderHandle);
}

void Slider::UISkin(const SliderSkin& skin)
{
    skin.background.ApplyOrDisable(background);
    skin.foreground.ApplyOrDisable(foreground);
    skin.fill.ApplyOrDisable(fill);
    skin.handle.ApplyOrDisable(handle);
    // Without changeSliderType the fill keeps its own method, origin and direction, so one skin
    // can serve sliders of different shapes.
    if (skin.changeSliderType && fill) {
        fill->SetFillMethod(skin.fillMethod);
        fill->SetFillOrigin(skin.fillOrigin);
        fill->SetFillClockwise(skin.clockwise);
    }
    // Comes last, so that the value is shown on the fill as the skin has just set it up.
    ShowValue();
}

bool Slider::IsFullyVisible() const { return Root::IsFullyVisible(*this); }

} // namespace qs::Root
