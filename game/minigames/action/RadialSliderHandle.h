#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Slider;

/// Turns its object clockwise as a slider moves, once round from 0 to 1.
class RadialSliderHandle : public Component {
public:
    static void Describe(Schema<RadialSliderHandle>& schema);

    Ref<Slider> slider;

private:
    void OnCreated() override;
};

} // namespace qs
