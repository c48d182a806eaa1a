#pragma once

#include "game/simulation/production/Mechanics.h"

namespace qs {

class Customer;
class Item;
class ItemCooker;
class Picture;
class Stocker;

/// A station that turns what an operative carries, or nothing, into something else: an item from a pile, the next step
/// of a compound dish, a restock of another pile, the start of a cooker, or an item sent flying to a customer.
/// Everything is planned when the work begins and carried out when it ends.
class ItemMaker : public Mechanics {
public:
    struct Recipe {
        static void Describe(Schema<Recipe>& schema);

        /// None: it needs nothing.
        Ref<Item> input;
        Ref<Item> output;
    };

    static void Describe(Schema<ItemMaker>& schema);

    void OnActionStart(Ref<Operative> worker) override;
    void OnActionEnd(Ref<Operative> worker) override;
    bool PredictSuccess() const override { return !makerActions.empty(); }

    /// The recipe that a visit scheduled now will use. Claims its input from the operative.
    virtual std::optional<Recipe> GetScheduledRecipe(Ref<Operative> worker);
    virtual bool OperativeHasInputItem(Ref<Operative> worker, Ref<Item> item);
    /// Those that continue the operative's compound, or else those it has the input for.
    std::vector<Recipe> GetCurrentRecipes(Ref<Operative> worker) const;
    /// Plans these recipes in place of any earlier plan. A pile pays for each at once.
    void SetActions(Ref<Operative> worker, const std::vector<Recipe>& wanted);
    /// Plans that one pair, or with neither, every usable recipe. A given operative takes the place of the last one.
    void SetActions(Ref<Operative> worker, Ref<Item> inputItem, Ref<Item> outputItem);
    /// The little jolt of a slot that has just received something.
    static void DoPulse(Ref<SceneObject> target);

    bool HasRecipeFrom(Ref<Item> input) const;
    bool HasRecipeFor(Ref<Item> output) const;
    /// Whether an operative should bring this half-made dish along.
    virtual bool ContinuesCompound(Ref<Item> compound) const { return HasRecipeFrom(compound); }

    /// In order of priority.
    std::vector<Recipe> recipes;
    // On the same object, if there are any.
    Ref<OperativeTarget> operativeTarget;
    Ref<Stocker> stocker;

protected:
    void OnCreated() override;
    bool IsEmptyPile() const;

    /// Of the latest interaction.
    Ref<Operative> operative;

private:
    using Action = std::function<void()>;

    Action GetActionForItems(Ref<Item> input, Ref<Item> output);
    Action GetAutoServeAction(Ref<Item> input, Ref<Item> output);
    Action GetCarryAction(Ref<Item> input, Ref<Item> output);
    static Ref<ItemCooker> GetTargetCooker(Ref<Item> item);
    static Ref<Customer> GetTargetCustomer(Ref<Item> item);

    Routine RestockStocker(Ref<Stocker> pile, Ref<Item> item);
    void StartCooker(Ref<ItemCooker> cooker, Ref<Item> item);
    void StartCompound(Ref<Item> item);
    void AddCompound(Ref<Item> item, bool closeAfterCombine);
    void FinishCompound(Ref<Item> inputItem, Ref<Item> outputItem, Ref<Customer> targetCustomer);
    void SendAutoServeItem(Ref<Item> item, Ref<Customer> customer);
    void PerformMakerActions();
    void AddItemToInventoy(Ref<Item> output, Ref<Item> input);
    void FlyToSlot(Ref<Item> item, Ref<Operative> carrier, Ref<SceneObject> slot) const;
    Asset<Picture> OwnPicture() const;

    std::vector<Action> makerActions;
};

} // namespace qs
