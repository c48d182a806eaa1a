#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// A location's pin on the map.
class LocationMarker : public Component {
public:
    enum class State { Locked, Unlocked, Current, Selected };

    State state = State::Locked;
};

} // namespace qs
