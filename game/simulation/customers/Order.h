#pragma once

#include "engine/base/Ref.h"
#include "game/ui/bubbles/Bubble.h"

#include <string>
#include <vector>

namespace qs {

class Customer;
class Item;
class Operative;

/// What one customer wants at one order target, and how far it has been served. Made by `Customer::CreateOrder`.
class Order : public Referent {
public:
    explicit Order(Ref<Customer> owner);

    /// Replaces the items by one drawn from each of the level's item groups.
    void Populate(const std::vector<std::string>& itemGroups);
    /// Adds an item drawn from the group, or reports that there is none.
    void AddItemFromGroup(const std::string& group);
    void AddItem(Ref<Item> item) { items.push_back(item); }
    int GetItemCount(Ref<Item> item) const;
    /// Opens a completed order again, with new items.
    void Renew();

    void DisplayOrderBubble() { DisplayOrderBubble(bubbleType); }
    void DisplayOrderBubble(Bubble::BubbleType type);
    void Activate();
    void Deactivate();

    bool CanBeServed(Ref<Operative> servingOperative) const;
    /// Hands over everything in the order that the operative carries.
    void Serve(Ref<Operative> servingOperative);
    /// Serves one item that came flying from a maker.
    void ServeItem(Ref<Operative> servingOperative, Ref<Item> item);
    void HandleServiceResult(int servedItems);
    /// Only the first call counts.
    void CompleteOrder(bool succeeded);

    /// How many items it was filled with.
    int OrderSize() const { return orderSize; }
    /// Whether its first service brought everything.
    bool IsFullOrder() const { return fullOrder; }
    bool Complete() const { return complete; }
    bool Success() const { return success; }
    /// Shown and waited for.
    bool Active() const { return active; }
    std::string ToString() const;

    /// Still to be served.
    std::vector<Ref<Item>> items;
    Ref<Customer> customer;
    /// A category of order targets, or the name of one.
    std::string orderTargetCategory;
    Bubble::BubbleType bubbleType = Bubble::BubbleType::Simple;
    /// Seconds the customer has waited for it.
    float timer = 0;

private:
    std::vector<Ref<Item>> TakeItemsToServe(Ref<Operative> servingOperative) const;
    void Deliver(Ref<Item> item);
    void EarnBonuses() const;

    int orderSize = 0;
    bool firstService = true;
    bool fullOrder = false;
    bool giveFullOrderBonus = false;
    bool complete = false, success = false, active = false;
    /// A fill order borrows the customer's satisfaction as its countdown; this is what it gives back.
    std::optional<float> customerOriginalSatisfaction;
};

} // namespace qs
