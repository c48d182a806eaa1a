/*
 * Gathers the recipes of all stations into one list, keeps for each item the recipe it is fetched
 * from, and links a recipe to the one that feeds it, logging pairs that compete. A last pass logs
 * stocked stations whose own item no recipe puts out. The links and the table by item are raw
 * pointers into the list, so it must be complete before linking starts and keep its size
 * afterwards.
 */
#include "game/objectives/hints/RecipeCheck.h"

#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"

#include <fmt/format.h>

namespace qs {

namespace {

/// One recipe of one station.
struct HintReceipt {
    bool IsStocked() const { return bool(target->GetComponent<Stocker>()); }

    std::string ToString() const
    {
        return fmt::format("{}({}, {})", target->Name(), recipe.input ? recipe.input->Name() : " ",
                           recipe.output->Name());
    }

    Ref<ItemMaker> target;
    ItemMaker::Recipe recipe;
    bool cooked = false;
    /// The receipt that supplies this one, if any.
    const HintReceipt* source = nullptr;
};

std::vector<HintReceipt> CollectReceipts()
{
    std::vector<HintReceipt> receipts;
    for (const Ref<ItemMaker> maker : FindAll<ItemMaker>()) {
        for (const ItemMaker::Recipe& recipe : maker->recipes) receipts.push_back({maker, recipe, false});
    }
    // Cookers come last, so a plain recipe for an item is already known when a cooked one turns
    // up.
    for (const Ref<ItemCooker> cooker : FindAll<ItemCooker>()) {
        for (const ItemMaker::Recipe& recipe : cooker->cookerRecipes) receipts.push_back({cooker, recipe, true});
    }
    // ToString and the table by item both rely on an output, so recipes without one leave the list
    // here.
    std::erase_if(receipts, [](const HintReceipt& receipt) { return !receipt.recipe.output; });
    return receipts;
}

void ReportRivals(std::string_view advice, const HintReceipt& one, const HintReceipt& other)
{
    M::DM()->LogWarning(fmt::format("{} {} <-> {}", advice, one.ToString(), other.ToString()));
}

/// Two ways to one item are fine when one of them supplies the other. Gives the one that the item is then fetched from.
HintReceipt* Reconcile(HintReceipt& known, HintReceipt& added)
{
    constexpr std::string_view rivalCookers = "Remove one of concurent cooking recipes";
    // The taker stays the item's entry, so later rivals are held against it. With plain recipe A
    // and cooker B for one item, A gets B as its source; a further cooker C is then reported
    // against B.
    const auto supply = [](HintReceipt& taker, const HintReceipt& giver) {
        taker.source = &giver;
        return &taker;
    };

    if (known.cooked && added.cooked) {
        ReportRivals(rivalCookers, added, known);
    } else if (known.cooked || added.cooked) {
        HintReceipt& plain = known.cooked ? added : known;
        const HintReceipt& cooked = known.cooked ? known : added;
        if (!plain.source) return supply(plain, cooked);
        ReportRivals(rivalCookers, cooked, *plain.source);
    } else if (known.IsStocked() != added.IsStocked()) {
        // Between a pile and a plain station the pile becomes the entry, even when the station was
        // met first.
        return known.IsStocked() ? supply(known, added) : supply(added, known);
    } else if (known.IsStocked()) {
        ReportRivals("Concurent cooking recipes(hint fixates on one of them)", added,
                     known.source ? *known.source : known);
    } else {
        ReportRivals("Remove one of concurent recipes", added, known);
    }
    return &known;
}

} // namespace

void CreateReceiptTree()
{
    std::vector<HintReceipt> receipts = CollectReceipts();

    std::unordered_map<Ref<Item>, HintReceipt*> itemSources;
    for (HintReceipt& receipt : receipts) {
        // The first sight of an item makes a null entry, which the receipt then fills.
        HintReceipt*& known = itemSources[receipt.recipe.output];
        known = known ? Reconcile(*known, receipt) : &receipt;
    }

    for (const HintReceipt& receipt : receipts) {
        if (!receipt.IsStocked() || receipt.source) continue;
        const Ref<Item> stock = receipt.target->GetComponent<Item>();
        if (stock && !itemSources.contains(stock)) M::DM()->LogError("There is no way to restock " + stock->Name());
    }
}

} // namespace qs
