/*
 * Takes one row of the script and turns it into a visit to a simple service spot. Play starts the
 * event, brings the customer and finishes within the same call, so the event itself never waits
 * for the service. BringCustomer first settles who the customer is, and the steps after that work
 * on the shared customer member, so none of them may move above the null check.
 */
#include "game/level/events/TimelineEventSIMPLESERVICE.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"

namespace qs {
namespace {

const Registration<TimelineEventSIMPLESERVICE, TimelineEventORDER> registration("TimelineEventSIMPLESERVICE");

} // namespace

void TimelineEventSIMPLESERVICE::Play()
{
    started = true;
    BringCustomer();
    Finish();
}

void TimelineEventSIMPLESERVICE::BringCustomer()
{
    const Ref<Customer> regular = RegisteredStoryCustomer();
    // An unfinished earlier order does not end this event: after Skip the same customer is taken
    // on again below, and CreateOrder replaces its order.
    if (regular && regular->order && !regular->order->Complete()) {
        M::DM()->LogTimelineError("Running another Order while previous will fail", regular->Name());
        customer = regular;
        Skip();
    }
    customer = regular ? regular : SpawnCustomer(FreeFigure());
    if (!customer) return;

    TakeCharge();
    const std::optional<std::string> afterwards = PlaceParameter(C::TARGET_ID);
    afterServiceOrderTarget = afterwards ? GetOrderTarget(*afterwards, GroupSize()) : nullptr;
    ChooseOrderTarget();
    // Only a newly made customer is put at the spawn point; a registered one carries on from where
    // it is.
    if (!regular) PlaceAtSpawnPoint();

    customer->Init(InitialSatisfaction());
    customer->satisfactionDropSpeed = M::BM()->SimpleServiceDropSpeed();
    if (orderTarget) customer->thinkingTime = M::BM()->GetValue("simpleServiceThinkTime", orderTarget->Object());
    ChooseDialogue();
    CreateOrder();
    // A simple service has nothing to fetch, so the hints leave its customer out whatever the row says.
    customer->ignoreHint = true;
    SendCustomer();
}

void TimelineEventSIMPLESERVICE::ChooseDialogue() const
{
    // A choice of "3" sets index 3, text that is no number turns on the automatic choice, and no
    // parameter leaves both settings alone.
    const std::optional<std::string> choice = PlaceParameter(C::DIALOG_ID);
    if (!choice) return;
    if (const std::optional<int> index = ParseInt(*choice)) customer->dialogueOptionIndex = *index;
    else customer->useAutoDialog = true;
}

void TimelineEventSIMPLESERVICE::CreateOrder() const
{
    customer->order = customer->CreateOrder();
    // Adds once per entry, so a group listed twice is drawn from twice.
    for (const std::string& group : order) customer->order->AddItemFromGroup(group);
}

} // namespace qs
