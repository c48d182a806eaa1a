/*
 * Tells which makers and cookers produce an item, using two maps filled from the level's lists.
 * `Init` fills them once, at construction or later when delayed, and until then lookups return
 * empty lists.
 */
#include "game/simulation/production/ItemCatalogue.h"

#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/simulation/production/ItemCooker.h"

namespace qs {
namespace {

template <class Map> typename Map::mapped_type ListFor(const Map& map, Ref<Item> item)
{
    // Searches without adding an entry, so an unknown item gives an empty list.
    const auto found = map.find(item);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

ItemCatalogue::ItemCatalogue(bool delayInitialization)
{
    if (!delayInitialization) Init();
}

void ItemCatalogue::Init()
{
    // Reads the level manager's lists, so they must be complete by the first call; later calls
    // change nothing.
    if (!built) CreateDictionaries(M::LM()->itemMakers, M::LM()->itemCookers);
}

void ItemCatalogue::CreateDictionaries(const std::vector<Ref<ItemMaker>>& makers,
                                       const std::vector<Ref<ItemCooker>>& cookers)
{
    built = true;
    itemToItemMakerDictionary.clear();
    itemToItemCookerDictionary.clear();
    for (const Ref<ItemMaker>& maker : makers) AddPlainRecipes(maker);
    for (const Ref<ItemCooker>& cooker : cookers) {
        for (const CookerRecipe& recipe : cooker->cookerRecipes) {
            // A cooker is added once per matching recipe, so two recipes with the same output list
            // it twice.
            if (recipe.output) itemToItemCookerDictionary[recipe.output].push_back(cooker);
        }
        // A cooker's plain recipes go into the maker map, behind the makers added above.
        AddPlainRecipes(cooker);
    }
}

void ItemCatalogue::AddPlainRecipes(Ref<ItemMaker> maker)
{
    for (const ItemMaker::Recipe& recipe : maker->recipes) {
        if (recipe.output) itemToItemMakerDictionary[recipe.output].push_back(maker);
    }
}

std::vector<Ref<ItemMaker>> ItemCatalogue::GetItemMakers(Ref<Item> itemProduced) const
{
    return ListFor(itemToItemMakerDictionary, itemProduced);
}

std::vector<Ref<ItemCooker>> ItemCatalogue::GetItemCookers(Ref<Item> itemProduced) const
{
    return ListFor(itemToItemCookerDictionary, itemProduced);
}

} // namespace qs
