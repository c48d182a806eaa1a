#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Customer;
class Item;
class ItemCooker;
class ItemMaker;
class Operative;
class OperativeTarget;
class Order;
class OrderTarget;
class ServicePoint;

/// Works out what to click next for a customer: the start of the recipe chain of something it has ordered, its place,
/// a dirty table in its way, the register, an inventory slot to empty, or whatever helps the customer it is waiting
/// behind. It changes nothing in the level.
class HintSearch {
public:
    struct Hint {
        /// None when there is nothing to do.
        Ref<Component> target;
        /// The one it helps directly.
        Ref<Customer> customer;
    };

    /// Of an order's items, the one with the highest is fetched first.
    struct Priority {
        /// Grows with the length of the way to the item.
        int value = 0;
        /// The way leads through a station that the player has never used, or goes on with a half-made dish.
        bool top = false;
    };

    struct Chore {
        Ref<ServicePoint> point;
        /// None for a plain cleaning.
        Ref<Item> cleaningItem;
    };

    static constexpr int HINT_SCORE_STEP = 1;
    static constexpr int HINT_SCORE_VIRTUAL_CONTINUATION = 100;
    static constexpr int HINT_SCORE_COOKER_DONE = 50;
    static constexpr int HINT_SCORE_COOKER_TIME_SCALER = 1;

    /// For the least satisfied of the customers, if it has no more hearts than `threshold`.
    Hint Find(std::vector<Ref<Customer>> customers, float threshold);
    /// The station to click first for one item of the order, or the order's place once everything is in hand.
    Ref<OperativeTarget> GetOperativeTarget(Ref<Order> order, Ref<Item> item, Priority& priority);
    /// The first dirty place in the scene, if any.
    static Chore GetTargetToClean();

    /// Set by a search that goes on with a half-made dish, whose hints follow each other without a pause.
    bool compoundItemInAssembly = false;

private:
    struct Step;

    // From a customer to what it needs, in HintSearch.cpp.
    Hint GetObjectToHint(Ref<Customer> customer);
    Hint HelpNextCustomer();
    Hint HelpToAPlace(Ref<Customer> customer);
    Hint HelpThoseAhead(Ref<Customer> customer);
    Ref<Component> GetFirstStepCleaningTarget(Ref<OrderTarget> place);
    Ref<Component> GetOperativeTargetByPriority(Ref<Order> order);

    // From an item back along its recipes, in RecipeWalk.cpp.
    Ref<ItemMaker> GetFirstStepItemMaker(Ref<Item> item);
    Ref<ItemMaker> GetFirstStepItemMaker(Ref<Item> item, Priority& priority, int allowedQuantityInInventory,
                                         int depth = 0);
    Ref<ItemMaker> StartAtCooker(Ref<ItemCooker> cooker, Ref<Item> item, Priority& priority, int allowed, int depth);
    Ref<ItemMaker> Follow(const Step& step, Priority& priority, int allowed, int depth);
    void NoteAssembly(const Step& step, Priority& priority);
    Ref<ItemMaker> GetFirstStepToRestock(const Step& step, Priority& priority, int depth);

    std::vector<Ref<Customer>> uncheckedCustomers, checkedCustomers;
};

} // namespace qs
