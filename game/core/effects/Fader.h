#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// Has its object's animator play a clip of one second in a chosen time, or in a random one between the two times.
class Fader : public Component {
public:
    static void Describe(Schema<Fader>& schema);

private:
    void OnFirstFrame() override;
    float Duration() const;

    float minTime = 0, maxTime = 0;
};

} // namespace qs
