#include "game/ui/bubbles/BubbleSpeaker.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/targets/OrderTarget.h"
#include "game/ui/bubbles/BubbleCanvas.h"

namespace qs {
namespace {

const Registration<BubbleSpeaker> registration("BubbleSpeaker");

} // namespace

void BubbleSpeaker::Init()
{
    bubblePointTransform = Object()->FindChild("BubblePoint");
    initialized = true;
}

Ref<Customer> BubbleSpeaker::GetCustomer() const { return GetComponent<Customer>(); }

Vec3 BubbleSpeaker::BubblePoint()
{
    if (!initialized) Init();
    const Ref<Customer> customer = GetCustomer();
    if (!customer || !customer->orderTarget)
        return (bubblePointTransform ? bubblePointTransform : Object())->Position();

    const Ref<BubbleSpeaker> table = customer->orderTarget->bubbleSpeaker;
    if (table && !table->initialized) table->Init();
    if (table && table->bubblePointTransform) return table->bubblePointTransform->Position();

    // Once only: this is asked in every frame in which any bubble opens or closes.
    if (!std::exchange(warned, true)) M::DM()->LogWarning("BubbleSpeaker " + Name() + " has no Bubble Point");
    return Object()->Position();
}

void BubbleSpeaker::Update()
{
    const Vec3 position = Object()->Position();
    const bool moved = glm::distance(position, std::exchange(previousPosition, position)) >= 1e-5f;
    // Its last bubble may have gone to another speaker since, and must not be dragged away from that one.
    if (!moved || !bubble || bubble->speaker != this) return;

    const Vec3 point = bubble->Canvas()->GetLocalPointByWorldPoint(BubblePoint());
    bubble->SetPositions(point, point);
}

} // namespace qs
