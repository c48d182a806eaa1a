/*
 * Listens to a slider and sets its object's angle from the value: 0.25 gives -90 degrees.
 */
#include "game/minigames/action/RadialSliderHandle.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Slider.h"

namespace qs {
namespace {
const Registration<RadialSliderHandle> registration("RadialSliderHandle");
}

void RadialSliderHandle::Describe(Schema<RadialSliderHandle>& schema)
{
    schema.Field("slider", &RadialSliderHandle::slider);
}

void RadialSliderHandle::OnCreated()
{
    slider->onValueChanged.Add(this, [this](float value) { Object()->SetLocalAngle(-360 * value); });
}

} // namespace qs
