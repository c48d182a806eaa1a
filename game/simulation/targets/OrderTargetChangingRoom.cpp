/*
 * Lets the guest consume out of sight: it walks to the inside target, the curtain closes on
 * arrival and opens again when the time is up or the visit is cut short. The walk and the
 * consuming time run side by side, so the arrival callback has to check that the guest is still
 * consuming.
 */
#include "game/simulation/targets/OrderTargetChangingRoom.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/customers/Customer.h"

namespace qs {
namespace {

const Registration<OrderTargetChangingRoom, OrderTargetOccupiable> registration("OrderTargetChangingRoom");

} // namespace

void OrderTargetChangingRoom::Describe(Schema<OrderTargetChangingRoom>& schema)
{
    schema.Field("insideTarget", &OrderTargetChangingRoom::insideTarget)
        .Field("openedCurtain", &OrderTargetChangingRoom::openedCurtain)
        .Field("closedCurtain", &OrderTargetChangingRoom::closedCurtain);
}

Routine OrderTargetChangingRoom::Consume(Ref<Customer> guest)
{
    guest->HideBubble();
    StepInside(guest);
    guest->GroupPlayAnimation(consumeAnimation, false);
    // Counts from the start of the walk: with 10 s to consume and 3 s to walk, the curtain is
    // closed for 7 s.
    co_await Seconds(EatTime(guest));

    if (cleanable) SetDirty(true);
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    // Leaves the curtain as it is for a guest that stays into the outro.
    if (stayConsumingOnFinish && timeline && timeline->AllEventsFinished()) stayedConsuming = true;
    else OpenCurtain(true);
    guest->PerformNextAction();
}

void OrderTargetChangingRoom::StepInside(Ref<Customer> guest)
{
    const auto arrive = Callback([this, guest] {
        guest->Idle();
        // The time may have run out on the way in.
        if (guest->CurrentAction() == Customer::Action::Consume) OpenCurtain(false);
    });
    guest->WalkTo(insideTarget, arrive, [guest] { guest->Idle(); });
}

void OrderTargetChangingRoom::OnVisitCutShort(Ref<Customer> guest)
{
    OrderTargetOccupiable::OnVisitCutShort(guest);
    // The interrupted Consume never reaches its own opening of the curtain.
    OpenCurtain(true);
}

void OrderTargetChangingRoom::OpenCurtain(bool open)
{
    if (openedCurtain) openedCurtain->SetEnabled(open);
    if (closedCurtain) closedCurtain->SetEnabled(!open);
}

} // namespace qs
