// The objectives that are won by doing something `goal` times.

#include "engine/base/Lists.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/operatives/ProgressPoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace qs {

namespace {

// Init ends by calling Watch, where each kind subscribes to the events it counts. A kind that
// looks up items in an Init of its own does so before calling this one, so that its listeners find
// them in place.
class CountingObjective : public SideObjective {
public:
    void Init() override
    {
        SideObjective::Init();
        Watch(*M::EM());
    }

protected:
    virtual void Watch(EventManager& events) = 0;

    // `counts` receives the event's own arguments and is copied into a listener that outlives the
    // call, so a rule may capture `this` but no reference to a local of Watch.
    template <class Rule, class... Args> void ScoreWhen(Signal<Args...>& event, Rule counts)
    {
        Listen(event, [this, counts](Args... args) {
            if (counts(args...)) Score();
        });
    }

    /// A goal of 0 or less is decided by the first service, whoever it was for.
    void JudgeService(bool succeeded, bool counts)
    {
        // Score goes first, so that the test below sees the count with this service in it. At a
        // goal of 3 and a count of 1, a failed service changes nothing; at a goal of 0, a failed
        // first one meets 0 >= 0 and loses. IsComplete keeps later services from deciding again.
        if (succeeded && counts) Score();
        if (!IsComplete() && Count() >= goal) Complete(succeeded);
    }
};

/// Every interaction that makes a series long enough, or longer, counts.
class SideObjectiveDoNInteractionsInARow : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveDoNInteractionsInARow>& schema)
    {
        schema.Field("interactionType", &SideObjectiveDoNInteractionsInARow::interactionType)
            .Field("minimumSeriesLength", &SideObjectiveDoNInteractionsInARow::minimumSeriesLength);
    }

private:
    void Watch(EventManager& events) override
    {
        // The length is the one the event reports: with a minimum of 3, reports of 1, 2, 3, 4 and
        // 5 score three times, at 3, 4 and 5.
        ScoreWhen(events.InteractionSeries, [this](InteractionType type, int length) {
            return type == interactionType && length >= minimumSeriesLength;
        });
    }

    InteractionType interactionType = InteractionType::Default;
    int minimumSeriesLength = 0;
};

/// Brings out the named progress points, which are otherwise hidden.
class SideObjectiveFillNProgressBars : public CountingObjective {
public:
    using Self = SideObjectiveFillNProgressBars;
    enum class ProgressDisplayType { Discrete, Continous };

    static void Describe(Schema<Self>& schema)
    {
        schema.Field("progressBarNames", &Self::progressBarNames)
            .Field("progressDisplayType", &Self::progressDisplayType)
            .Field("hideOnFail", &Self::hideOnFail);
    }

    // A win leaves the points on show; a loss hides them unless `hideOnFail` is off.
    void Complete(bool won) override
    {
        SideObjective::Complete(won);
        if (!won && hideOnFail) ShowPoints(false);
    }

private:
    std::string GetObjectivesName() const override { return "_fill_n_progress_bars"; }

    void Watch(EventManager& events) override
    {
        // This is the objective's own copy of the level's list, so the filtering leaves the
        // level's untouched. Null entries go too, which lets the loops below use each point
        // without a check. With no names given, no point is kept.
        progressPoints = M::LM()->progressPoints;
        std::erase_if(progressPoints, [this](Ref<ProgressPoint> point) {
            return !point || !Contains(progressBarNames, point->Name());
        });
        ShowPoints(true);
        Listen(events.ProgressPointComplete, [this] {
            Score();
            ShowProgress();
        });
        Listen(events.ProgressPointValueChange, [this] { ShowProgress(); });
    }

    void ShowPoints(bool show) const
    {
        for (const Ref<ProgressPoint> point : progressPoints) point->Show(show);
    }

    void ShowProgress() const
    {
        if (progressDisplayType != ProgressDisplayType::Continous) return;
        // Each value is divided by the number of points before it is added: 1, 0.5 and 0 over
        // three points give 0.5. With no points the loop does not run, so nothing is divided by 0
        // and the panel gets 0.
        float mean = 0;
        for (const Ref<ProgressPoint> point : progressPoints) {
            const float value = point->progressBar ? point->progressBar->Value() : point->progress;
            mean += value / static_cast<float>(progressPoints.size());
        }
        Panel()->SetProgress(mean);
    }

    std::vector<std::string> progressBarNames;
    ProgressDisplayType progressDisplayType = ProgressDisplayType::Discrete;
    bool hideOnFail = true;
    std::vector<Ref<ProgressPoint>> progressPoints;
};

/// Finding hidden objects.
class SideObjectiveHOPA : public CountingObjective {
    void Watch(EventManager& events) override
    {
        Listen(events.HiddenObjectFound, [this] { Score(); });
    }
};

class SideObjectivePickUpNItems : public CountingObjective {
public:
    static void Describe(Schema<SideObjectivePickUpNItems>& schema)
    {
        schema.Field("itemName", &SideObjectivePickUpNItems::itemName);
    }

    void Init() override
    {
        // One item is drawn from the group and serves for both the icon and the rule, so the two
        // agree. It has to be set before CountingObjective::Init, which starts the listening. With
        // no item found, the icon stays as it was.
        item = M::LM()->GetOrderItem(itemName);
        if (item) icon = item->GetInventorySprite();
        CountingObjective::Init();
    }

private:
    std::string GetObjectivesName() const override { return "_pick_n_items"; }

    void Watch(EventManager& events) override
    {
        // The check of `item` keeps an objective without one from scoring on a pick that reports
        // null, as two nulls would compare equal.
        ScoreWhen(events.ItemPicked, [this](Ref<Operative>, Ref<Item> picked) { return item && picked == item; });
    }

    /// An order group, from which `item` is drawn.
    std::string itemName;
    Ref<Item> item;
};

class SideObjectiveReachTarget : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveReachTarget>& schema)
    {
        schema.Field("targetName", &SideObjectiveReachTarget::targetName)
            .Field("operativeRole", &SideObjectiveReachTarget::operativeRole);
    }

private:
    void Watch(EventManager& events) override
    {
        // The event carries any PathWalker; the cast gives null for one that is not an operative,
        // and it is passed over. An operative of another role at the same target scores nothing.
        ScoreWhen(events.PathWalkerReachedTarget, [this](Ref<PathWalker> walker, Ref<PathTarget> target) {
            const Ref<Operative> operative = walker.As<Operative>();
            return operative && operative->role == operativeRole && target && target->Name() == targetName;
        });
    }

    std::string targetName;
    Operative::Role operativeRole = Operative::Role::Main;
};

// Counts restocks rather than stockers: the same one restocked three times scores three. With
// `countAllStockers` on, the name is not looked at.
class SideObjectiveRestockNStockers : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveRestockNStockers>& schema)
    {
        schema.Field("stockerName", &SideObjectiveRestockNStockers::stockerName)
            .Field("countAllStockers", &SideObjectiveRestockNStockers::countAllStockers);
    }

private:
    std::string GetObjectivesName() const override { return "_restock_n_stockers"; }

    void Watch(EventManager& events) override
    {
        ScoreWhen(events.StockerRestocked,
                  [this](Ref<Stocker> stocker) { return countAllStockers || stocker->Name() == stockerName; });
    }

    std::string stockerName;
    bool countAllStockers = false;
};

class SideObjectiveServeCharacterNTimes : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveServeCharacterNTimes>& schema)
    {
        schema.Field("customerName", &SideObjectiveServeCharacterNTimes::customerName);
    }

private:
    std::string GetObjectivesName() const override { return "_serve_character_n_times"; }

    void Watch(EventManager& events) override
    {
        // The event comes for failed orders too, told apart by `served`, and JudgeService needs
        // those as well for a goal of 0. With no name set, the orders of all customers count.
        Listen(events.OrderComplete, [this](Ref<Order> order, bool served) {
            JudgeService(served, customerName.empty() || order->customer->Name() == customerName);
        });
    }

    std::string customerName;
};

class SideObjectiveServeNItems : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveServeNItems>& schema)
    {
        schema.Field("itemNames", &SideObjectiveServeNItems::itemNames);
    }

    void Init() override
    {
        // Emptied first, so that a second Init does not add to the items of the first. A null
        // result is kept as well, so the list has one entry for each group; the icon is taken from
        // it when there is a single group, its item was found and no icon is set yet.
        items.clear();
        for (const std::string& group : itemNames) items.push_back(M::LM()->GetOrderItem(group));
        if (!icon && items.size() == 1 && items[0]) icon = items[0]->GetInventorySprite();
        CountingObjective::Init();
    }

private:
    std::string GetObjectivesName() const override { return "_serve_n_items"; }

    void Watch(EventManager& events) override
    {
        Listen(events.OrderService, [this](Ref<Operative>, Ref<Order>, const std::vector<Ref<Item>>& served) {
            // Items score one by one: a service of three with two of them in the list scores two.
            // An item drawn from two groups still scores once each time it is served, since the
            // list is just asked whether it holds it.
            for (const Ref<Item> item : served) {
                if (Contains(items, item)) Score();
            }
        });
    }

    /// Order groups, from each of which one of `items` is drawn.
    std::vector<std::string> itemNames;
    std::vector<Ref<Item>> items;
};

class SideObjectiveServeNSimpleServices : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveServeNSimpleServices>& schema)
    {
        schema.Field("customers", &SideObjectiveServeNSimpleServices::customers)
            .Field("places", &SideObjectiveServeNSimpleServices::places);
    }

private:
    void Watch(EventManager& events) override
    {
        // A service has to match both lists to count, but it is passed on either way, as
        // JudgeService may also decide on one that does not count.
        Listen(events.SimpleServiceComplete, [this](Ref<Customer> customer, Ref<OrderTargetSimple> place, bool served) {
            JudgeService(served, Covers(customers, customer->Name()) && Covers(places, place->Name()));
        });
    }

    std::vector<std::string> customers, places;
};

class SideObjectiveServeWithSatisfaction : public CountingObjective {
public:
    static void Describe(Schema<SideObjectiveServeWithSatisfaction>& schema)
    {
        schema.Field("targetSatisfaction", &SideObjectiveServeWithSatisfaction::targetSatisfaction);
    }

private:
    void Watch(EventManager& events) override
    {
        // Judged by the satisfaction held at the moment of payment; a value equal to the target
        // counts.
        ScoreWhen(events.CustomerPaid,
                  [this](Ref<Customer> customer) { return customer->satisfaction >= targetSatisfaction; });
    }

    float targetSatisfaction = 0;
};

class SideObjectivesEarnNBonusesOfType : public CountingObjective {
public:
    static void Describe(Schema<SideObjectivesEarnNBonusesOfType>& schema)
    {
        schema.Field("bonusType", &SideObjectivesEarnNBonusesOfType::bonusType);
    }

private:
    std::string GetObjectivesName() const override { return "_earn_n_bonuses_of_type"; }

    void Watch(EventManager& events) override
    {
        // A combo reported at sizes 1, 2 and 3 scores once, at 1, so its growth is not counted as
        // further bonuses. Other types score at any size.
        ScoreWhen(events.BonusEarned, [this](BonusType type, int seriesSize) {
            const bool continuesCombo = type == BonusType::Combo && seriesSize > 1;
            return type == bonusType && !continuesCombo;
        });
    }

    BonusType bonusType = BonusType::Critter;
};

/// Each rest of `timeout` seconds counts once.
class StandStillSideObjective : public CountingObjective {
public:
    static void Describe(Schema<StandStillSideObjective>& schema)
    {
        schema.Field("operativeNames", &StandStillSideObjective::operativeNames)
            .Field("timeout", &StandStillSideObjective::timeout);
    }

    // At a timeout of 10, 4 seconds of rest set the panel to 0.4; reaching 10 scores and clears
    // `countDown`, so that staying idle longer does not score again. A timeout of 0 scores at the
    // first update of a rest, before any division by it.
    void Update() override
    {
        if (!countDown) return;
        timer += Time::Delta();
        if (timer < timeout) return Panel()->SetProgress(timer / timeout);
        Score();
        countDown = false;
    }

private:
    void Watch(EventManager& events) override
    {
        Listen(events.OperativeIdle, [this](Ref<Operative> operative) {
            if (Covers(operativeNames, operative->Name())) countDown = true;
        });
        // A new target for a covered operative ends the rest: the time gathered so far is dropped,
        // and the next rest has to last the full timeout. One timer serves all the covered
        // operatives, so a target given to any of them resets it.
        Listen(events.OperativeTargetAdded, [this](Ref<OperativeTarget>, Ref<Operative> operative) {
            if (!Covers(operativeNames, operative->Name())) return;
            countDown = false;
            timer = 0;
            Panel()->SetProgress(0);
        });
    }

    std::vector<std::string> operativeNames;
    float timeout = 10;
    float timer = 0;
    bool countDown = false;
};

// The kinds name SideObjective as their base, since CountingObjective is not registered and
// describes no fields of its own.
template <class Kind> using Counted = Registration<Kind, SideObjective>;

const Counted<SideObjectiveDoNInteractionsInARow> inARow("SideObjectiveDoNInteractionsInARow");
const Counted<SideObjectiveFillNProgressBars> fillBars("SideObjectiveFillNProgressBars");
const Counted<SideObjectiveHOPA> findObjects("SideObjectiveHOPA");
const Counted<SideObjectivePickUpNItems> pickUp("SideObjectivePickUpNItems");
const Counted<SideObjectiveReachTarget> reachTarget("SideObjectiveReachTarget");
const Counted<SideObjectiveRestockNStockers> restock("SideObjectiveRestockNStockers");
const Counted<SideObjectiveServeCharacterNTimes> serveCharacter("SideObjectiveServeCharacterNTimes");
const Counted<SideObjectiveServeNItems> serveItems("SideObjectiveServeNItems");
const Counted<SideObjectiveServeNSimpleServices> simpleServices("SideObjectiveServeNSimpleServices");
const Counted<SideObjectiveServeWithSatisfaction> satisfy("SideObjectiveServeWithSatisfaction");
const Counted<SideObjectivesEarnNBonusesOfType> earnBonuses("SideObjectivesEarnNBonusesOfType");
const Counted<StandStillSideObjective> standStill("StandStillSideObjective");

} // namespace

} // namespace qs
