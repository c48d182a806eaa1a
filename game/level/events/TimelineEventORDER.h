#pragma once

#include "game/level/TimelineEvent.h"

#include <optional>

namespace qs {

class Customer;
class CustomerTarget;
class OrderTarget;
class Timeline;

/// Brings a customer and its followers into the level, with one order for each "&" part of the row. The event finishes
/// at once, but its customer holds the timeline open until the visit ends.
///
/// The place's parameters: "rnw" and "fac" (with an optional number of successes) make the customer order again or
/// send a new one when it has gone; "key" names its key item; "obt" chooses the bubble; "igh" keeps it out of hints.
class TimelineEventORDER : public TimelineEvent {
public:
    /// The names may be those of customer groups, which are drawn from here, once.
    void Init(std::string actorName, const std::string& place, std::vector<std::string> followerNames,
              std::vector<std::string> itemGroups, std::string rowText = {});

    bool Skipable() const override;
    void Play() override;
    void Skip() override;

    /// The best target of a category, or the one of that name, with room made in its queue. None when there is none.
    Ref<OrderTarget> GetOrderTarget(const std::string& category, int groupSize) const;
    /// The item groups of each order.
    std::vector<std::vector<std::string>> GetOrderSequence() const;
    /// Those of the order that a renewal brings now.
    std::vector<std::string> GetOrderFromSequence() const;

    bool Renewable() const;
    /// One of its customer's orders has been served.
    void Success();
    /// Its customer no longer holds the timeline open.
    void FinishOrder();

    /// The row's text, which the event carries for whoever plays the row; it shows nothing itself.
    std::string text;

protected:
    /// Finds or makes the customer, gives it its orders and sends it on its way.
    virtual void BringCustomer();

    /// A parameter of the place of order `orderIndex`; "place" is its category.
    std::optional<std::string> PlaceParameter(const std::string& name, int orderIndex = 0) const;
    int GroupSize() const { return Count(followers) + 1; }
    Ref<Customer> RegisteredStoryCustomer() const;
    /// The spawned actor of the customer's name, unless it is a customer already.
    Ref<SceneObject> FreeFigure() const;
    /// Makes a customer of that figure, or of a new one. None when there is no template for it.
    Ref<Customer> SpawnCustomer(Ref<SceneObject> figure);
    void PlaceAtSpawnPoint() const;
    void TakeCharge();
    void ChooseOrderTarget();
    float InitialSatisfaction() const;
    void SendCustomer() const;

    std::string actor;
    std::vector<std::string> order;
    Ref<Customer> customer;
    Ref<OrderTarget> orderTarget;

private:
    void Update() override;

    std::string Category(int orderIndex = 0) const;
    void SetKey(const std::string& name) const;
    Ref<CustomerTarget> SpawnPoint() const;
    void SpawnFollowers() const;
    void CreateOrders() const;
    Ref<OrderTarget> BestOf(std::vector<Ref<OrderTarget>> candidates, int groupSize) const;
    bool IsScriptRunning() const;

    std::vector<std::string> placeArray;
    std::vector<std::string> followers;
    Ref<Timeline> timeline;
    bool renewable = false;
    bool factory = false;
    int successLimit = 0, successCount = 0;
    float factoryTimer = 0;
};

} // namespace qs
