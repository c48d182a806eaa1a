#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Bubble;
class Customer;

/// Anything that speaks. Bubbles point at its child "BubblePoint", and its bubble follows it about.
class BubbleSpeaker : public Component {
public:
    void Init();
    /// In the world. A customer at an order target speaks from that target's point.
    virtual Vec3 BubblePoint();
    Ref<Customer> GetCustomer() const;

    /// The last one shown for this speaker; it may be hidden by now.
    Ref<Bubble> bubble;
    Ref<SceneObject> bubblePointTransform;

protected:
    void OnFirstFrame() override { Init(); }
    void Update() override;

private:
    Vec3 previousPosition{0};
    bool initialized = false;
    bool warned = false;
};

} // namespace qs
