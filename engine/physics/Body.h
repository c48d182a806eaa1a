#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Signal.h"

namespace qs {

/// Makes the colliders on and below its object notice others. The game moves the object by setting its position;
/// after the frame's updates its solid colliders are pushed out of other solid ones, and contacts are reported.
class Body : public Component {
public:
    /// A contact in which at least one side is a trigger: this body's collider, then the other. A contact also ends
    /// when the other is disabled or destroyed.
    Signal<Ref<Collider>, Ref<Collider>> triggerEntered, triggerExited;

private:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    void Animate() override;
    void Report(const std::vector<Contact>& touching);

    std::vector<Contact> contacts;
};

} // namespace qs
