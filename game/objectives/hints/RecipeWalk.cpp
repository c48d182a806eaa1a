// The half of the hint search that walks back from an item, recipe by recipe, to the first station that needs a click.

#include "engine/base/Lists.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/objectives/hints/HintSearch.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/targets/OrderTarget.h"

namespace qs {

namespace {

/// No dish has this many steps: a longer chain is a set of recipes that go round in a circle.
constexpr int longestChain = 32;

template <class Recipe> const Recipe* RecipeFor(const std::vector<Recipe>& recipes, Ref<Item> output)
{
    const auto found = std::ranges::find_if(recipes, [&](const Recipe& recipe) { return recipe.output == output; });
    return found == recipes.end() ? nullptr : &*found;
}

/// Of several, the player takes from the pile, which the others fill.
Ref<ItemMaker> MakerToTakeFrom(const std::vector<Ref<ItemMaker>>& makers)
{
    if (makers.size() == 1) return makers[0];
    Ref<ItemMaker> pile;
    for (const Ref<ItemMaker> maker : makers) {
        if (maker->stocker) pile = maker;
    }
    return pile;
}

bool RequireRestock(Ref<ItemMaker> maker)
{
    const Ref<Stocker> stocker = maker->GetComponent<Stocker>();
    return stocker && stocker->Count() <= 0;
}

Ref<ItemMaker> GetRestockingItemMaker(Ref<ItemMaker> stocked, Ref<Item> stock)
{
    for (const Ref<ItemMaker> maker : M::LM()->itemMakers) {
        if (maker && maker != stocked && RecipeFor(maker->recipes, stock)) return maker;
    }
    return {};
}

bool IsSetAsKey(Ref<Item> item)
{
    return std::ranges::any_of(M::OM()->orderPoints,
                               [&](Ref<OrderTarget> place) { return place && place->key == item; });
}

void CountStation(Ref<ItemMaker> maker, HintSearch::Priority& priority)
{
    priority.value += HintSearch::HINT_SCORE_STEP;
    priority.top = priority.top || !Contains(M::PP()->GetVisitedOperativeTargetNames(), maker->Name());
}

} // namespace

/// One recipe on the way to an item, and who would carry it out.
struct HintSearch::Step {
    Step(Ref<ItemMaker> maker, const ItemMaker::Recipe& recipe)
        : maker(maker), input(recipe.input), output(recipe.output), target(maker->operativeTarget),
          worker(Operative::ForRole(target ? target->operativeRole : Operative::Role::Main)),
          main(M::LM()->GetMainOperative())
    {
    }

    bool IsComing(Ref<Item> item) const { return worker->virtualItem == item || worker->IsGettingItem(item); }
    bool CanBegin() const { return !input || worker->HasInventoryItem(input) || IsComing(input); }

    bool IsCovered(int allowed) const
    {
        return worker->GetItemCount(output) >= allowed || main->GetItemCount(output) >= allowed || IsComing(output) ||
               IsSetAsKey(output);
    }

    bool IsUnderWay() const
    {
        return target && (worker->currentInteractiontarget == target || main->currentInteractiontarget == target);
    }

    bool CheckIfOperativeHasVirtualItemAndWontUseIt(Ref<Operative> operative) const
    {
        return operative->virtualItem == input && !operative->IsGonnaUseItemElsewhere(input, target);
    }

    bool CheckIfOperativeIsGettingItemAndWontUseIt(Ref<Operative> operative) const
    {
        return operative->IsGettingItem(input) && !operative->IsGonnaUseItemElsewhere(input, target);
    }

    bool CheckIfRecipeInputIsViableToContinue(Ref<Operative> operative) const
    {
        // A recipe without input counts too: with nothing virtual in hand, it begins an assembly at once.
        return CheckIfOperativeHasVirtualItemAndWontUseIt(operative) ||
               CheckIfOperativeIsGettingItemAndWontUseIt(operative);
    }

    Ref<ItemMaker> maker;
    Ref<Item> input, output;
    Ref<OperativeTarget> target;
    Ref<Operative> worker, main;
    /// Set when the recipe is one that the maker cooks.
    Ref<ItemCooker> cooker;
};

Ref<ItemMaker> HintSearch::GetFirstStepItemMaker(Ref<Item> item)
{
    Priority unused;
    return GetFirstStepItemMaker(item, unused, 1);
}

Ref<ItemMaker> HintSearch::GetFirstStepItemMaker(Ref<Item> item, Priority& priority, int allowedQuantityInInventory,
                                                 int depth)
{
    if (!item || depth > longestChain) return {};
    const std::vector<Ref<ItemCooker>> cookers = M::LM()->GetItemCookersForItem(item);
    if (!cookers.empty()) return StartAtCooker(cookers[0], item, priority, allowedQuantityInInventory, depth);

    const std::vector<Ref<ItemMaker>> makers = M::LM()->GetItemMakersForItem(item);
    if (makers.empty() && item->type != Item::Type::Service) {
        M::DM()->LogError("Ordered item " + item->Name() + " has no ItemMaker");
    }
    const Ref<ItemMaker> maker = MakerToTakeFrom(makers);
    const ItemMaker::Recipe* recipe = maker ? RecipeFor(maker->recipes, item) : nullptr;
    return recipe ? Follow(Step(maker, *recipe), priority, allowedQuantityInInventory, depth) : nullptr;
}

Ref<ItemMaker> HintSearch::StartAtCooker(Ref<ItemCooker> cooker, Ref<Item> item, Priority& priority, int allowed,
                                         int depth)
{
    // Whatever it has made has to come out first.
    if (cooker->currentSate == CookerState::Done) {
        priority.value += HINT_SCORE_COOKER_DONE;
        return cooker;
    }
    const CookerRecipe* recipe = RecipeFor(cooker->cookerRecipes, item);
    if (cooker->currentSate != CookerState::Idle || !recipe) return {};
    Step step(cooker, *recipe);
    step.cooker = cooker;
    return Follow(step, priority, allowed, depth);
}

Ref<ItemMaker> HintSearch::Follow(const Step& step, Priority& priority, int allowed, int depth)
{
    NoteAssembly(step, priority);
    if (step.IsCovered(allowed)) {
        priority.top = step.IsUnderWay();
        return {};
    }
    if (!step.CanBegin()) {
        CountStation(step.maker, priority);
        if (step.cooker) priority.value += HINT_SCORE_COOKER_TIME_SCALER * static_cast<int>(step.cooker->rawTime);
        return GetFirstStepItemMaker(step.input, priority, 1, depth + 1);
    }

    const Ref<ItemMaker> first = RequireRestock(step.maker) ? GetFirstStepToRestock(step, priority, depth) : step.maker;
    // A cooker that takes a virtual item is started from afar, by the maker of that item.
    if (!first || (first == step.cooker && IsVirtual(step.input))) return {};
    CountStation(first, priority);
    return first;
}

void HintSearch::NoteAssembly(const Step& step, Priority& priority)
{
    if (!step.CheckIfRecipeInputIsViableToContinue(step.worker) &&
        !step.CheckIfRecipeInputIsViableToContinue(step.main)) {
        return;
    }
    if (IsVirtual(step.input)) {
        priority.value += HINT_SCORE_VIRTUAL_CONTINUATION;
        priority.top = true;
        compoundItemInAssembly = IsVirtual(step.output);
    } else if (IsVirtual(step.output)) {
        compoundItemInAssembly = true;
    }
}

Ref<ItemMaker> HintSearch::GetFirstStepToRestock(const Step& step, Priority& priority, int depth)
{
    const Ref<Item> stock = step.maker->GetComponent<Item>();
    if (stock != step.output) {
        const Ref<ItemMaker> first = GetFirstStepItemMaker(stock, priority, 1, depth + 1);
        return first && !step.worker->HasTargetInSchedule(first->GetComponent<OperativeTarget>()) ? first : nullptr;
    }
    const Ref<ItemMaker> supplier = GetRestockingItemMaker(step.maker, stock);
    if (!supplier) return {};
    const Step supply(supplier, *RecipeFor(supplier->recipes, stock));
    // With the supplier's input already in hand the supplier itself is the next click, or the hint would fall silent.
    return supply.CanBegin() ? supplier : GetFirstStepItemMaker(supply.input, priority, 1, depth + 1);
}

} // namespace qs
