// The objectives that forbid something, and are won by lasting to the end of the gameplay.

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"

namespace qs {

namespace {

// Works the other way round from a count: the objective is set to succeed at the end of the
// timeline, and an event that breaks the rule completes it as lost. Init is final, so that no kind
// can leave out the flag or the call of Watch.
class ForbiddingObjective : public SideObjective {
public:
    void Init() final
    {
        SideObjective::Init();
        succeedAtTimelineEnd = true;
        Watch(*M::EM());
    }

protected:
    virtual void Watch(EventManager& events) = 0;

    // `isBroken` returns true for a loss. It is copied into the listener, which stays after Watch
    // has returned.
    template <class Rule, class... Args> void FailWhen(Signal<Args...>& event, Rule isBroken)
    {
        Listen(event, [this, isBroken](Args... args) {
            if (isBroken(args...)) Complete(false);
        });
    }
};

/// Forbids one outcome for the orders of certain customers.
class OrderOutcomeObjective : public ForbiddingObjective {
public:
    static void Describe(Schema<OrderOutcomeObjective>& schema)
    {
        schema.Field("customerNames", &OrderOutcomeObjective::customerNames);
    }

protected:
    // `forbidden` is the value of `served` that loses: false forbids letting an order fail, true
    // forbids serving one. Orders of customers the list does not concern pass either way.
    void ForbidOutcome(EventManager& events, bool forbidden)
    {
        FailWhen(events.OrderComplete, [this, forbidden](Ref<Order> order, bool served) {
            return served == forbidden && Concerns(order->customer->Name());
        });
    }

private:
    bool Concerns(const std::string& customer) const
    {
        // A listed name can stand for a whole family of customers: "Guest" concerns "Guest_1" and
        // "Guest_2", but not "OldGuest". With no names listed the rule concerns everyone.
        const auto begins = [&](const std::string& name) { return customer.starts_with(name); };
        return customerNames.empty() || std::ranges::any_of(customerNames, begins);
    }

    /// The beginnings of names.
    std::vector<std::string> customerNames;
};

class DontFailOrderSideObjective : public OrderOutcomeObjective {
    std::string GetObjectivesName() const override { return "_dont_fail_order"; }
    void Watch(EventManager& events) override { ForbidOutcome(events, false); }
};

class DontServeCustomersSideObjective : public OrderOutcomeObjective {
    std::string GetObjectivesName() const override { return "_dont_serve_customers"; }
    void Watch(EventManager& events) override { ForbidOutcome(events, true); }
};

class SideObjectiveDontBurnItems : public ForbiddingObjective {
public:
    static void Describe(Schema<SideObjectiveDontBurnItems>& schema)
    {
        schema.Field("cookerNames", &SideObjectiveDontBurnItems::cookerNames)
            .Field("itemNames", &SideObjectiveDontBurnItems::itemNames);
    }

private:
    void Watch(EventManager& events) override
    {
        FailWhen(
            events.CookerChangeState, [this](Ref<ItemCooker> cooker, CookerState state, const CookerRecipe* recipe) {
                // The recipe can be null or lack an output; the name then stays empty instead of
                // being read through a null.
                const std::string item = recipe && recipe->output ? recipe->output->Name() : "";
                return state == CookerState::Burned && Covers(cookerNames, cooker->Name()) && Covers(itemNames, item);
            });
    }

    std::vector<std::string> cookerNames, itemNames;
};

// Holds the minimum for the two kinds below, which differ in when they look at the hearts. In
// both, a number equal to the minimum is still allowed.
class HeartsObjective : public ForbiddingObjective {
public:
    static void Describe(Schema<HeartsObjective>& schema)
    {
        schema.Field("minimumHearts", &HeartsObjective::minimumHearts);
    }

protected:
    int minimumHearts = 0;
};

// Looks at the hearts at payment alone. With a minimum of 2, a customer who falls to 1 and is back
// at 3 when paying breaks nothing.
class SideObjectiveDontCheckoutWithLessThanNHearts : public HeartsObjective {
    void Watch(EventManager& events) override
    {
        FailWhen(events.CustomerPaid, [this](Ref<Customer> customer) { return customer->Hearts() < minimumHearts; });
    }
};

// Looks at each reported change, so a fall to 1 under a minimum of 2 loses at once, even if the
// customer would have recovered before paying.
class SideObjectiveDontGetLessThanNHearts : public HeartsObjective {
    std::string GetObjectivesName() const override { return "_dont_get_less_than_n_hearts"; }

    void Watch(EventManager& events) override
    {
        FailWhen(events.CustomerHeartsChange, [this](Ref<Customer>, int hearts) { return hearts < minimumHearts; });
    }
};

class SideObjectiveDontWasteItems : public ForbiddingObjective {
    void Watch(EventManager& events) override
    {
        FailWhen(events.ItemWasted, [](Ref<Item>) { return true; });
    }
};

class SideObjectiveFullOrdersOnly : public ForbiddingObjective {
    std::string GetObjectivesName() const override { return "_full_orders_only"; }

    void Watch(EventManager& events) override
    {
        // Judged at every service, so an order has to be both Success and IsFullOrder as soon as
        // items are handed over; if either is false, the objective is lost there. A service that
        // handed over nothing is passed over.
        FailWhen(events.OrderService, [](Ref<Operative>, Ref<Order> order, const std::vector<Ref<Item>>& served) {
            return !served.empty() && !(order->Success() && order->IsFullOrder());
        });
    }
};

class SideObjectiveMinimumStockerValue : public ForbiddingObjective {
public:
    static void Describe(Schema<SideObjectiveMinimumStockerValue>& schema)
    {
        schema.Field("minimumValue", &SideObjectiveMinimumStockerValue::minimumValue)
            .Field("stockerNames", &SideObjectiveMinimumStockerValue::stockerNames);
    }

private:
    void Watch(EventManager& events) override
    {
        // With a minimum of 3, a count of 3 is allowed and 2 loses. Decrements alone are watched,
        // so a stocker that starts below the minimum loses nothing until something is taken from
        // it.
        FailWhen(events.StockerDecrement, [this](Ref<Stocker> stocker) {
            return Covers(stockerNames, stocker->Name()) && stocker->Count() < minimumValue;
        });
    }

    int minimumValue = 0;
    std::vector<std::string> stockerNames;
};

class SideObjectiveStopActorFromReachingTarget : public ForbiddingObjective {
public:
    static void Describe(Schema<SideObjectiveStopActorFromReachingTarget>& schema)
    {
        schema.Field("actorName", &SideObjectiveStopActorFromReachingTarget::actorName);
    }

private:
    std::string GetObjectivesName() const override { return "_stop_actor_from_reaching_target"; }

    void Watch(EventManager& events) override
    {
        // The name has to match in full, unlike the beginnings used for customers of orders, and
        // the target reached plays no part.
        FailWhen(events.ClickableActorReachedTarget,
                 [this](Ref<ClickableActor> actor, Ref<PathTarget>) { return actor->Name() == actorName; });
    }

    std::string actorName;
};

// `Base` is the registered parent: the two order kinds name OrderOutcomeObjective and the two
// hearts kinds HeartsObjective, which describe the fields they use. The constants below are
// initialised in the order written, so each parent is registered before its kinds.
template <class Kind, class Base = SideObjective> using Rule = Registration<Kind, Base>;

const Rule<OrderOutcomeObjective> orderOutcome("OrderOutcomeObjective");
const Rule<DontFailOrderSideObjective, OrderOutcomeObjective> dontFail("DontFailOrderSideObjective");
const Rule<DontServeCustomersSideObjective, OrderOutcomeObjective> dontServe("DontServeCustomersSideObjective");
const Rule<HeartsObjective> hearts("HeartsObjective");
const Rule<SideObjectiveDontCheckoutWithLessThanNHearts, HeartsObjective>
    heartsAtCheckout("SideObjectiveDontCheckoutWithLessThanNHearts");
const Rule<SideObjectiveDontGetLessThanNHearts, HeartsObjective> heartsAlways("SideObjectiveDontGetLessThanNHearts");
const Rule<SideObjectiveDontBurnItems> dontBurn("SideObjectiveDontBurnItems");
const Rule<SideObjectiveDontWasteItems> dontWaste("SideObjectiveDontWasteItems");
const Rule<SideObjectiveFullOrdersOnly> fullOrders("SideObjectiveFullOrdersOnly");
const Rule<SideObjectiveMinimumStockerValue> keepStocked("SideObjectiveMinimumStockerValue");
const Rule<SideObjectiveStopActorFromReachingTarget> stopActor("SideObjectiveStopActorFromReachingTarget");

} // namespace

} // namespace qs
