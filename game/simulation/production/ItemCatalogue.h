#pragma once

#include "engine/base/Ref.h"

#include <unordered_map>
#include <vector>

namespace qs {

class Item;
class ItemCooker;
class ItemMaker;

/// Which makers and cookers produce each item. A station is listed once for every recipe that does.
class ItemCatalogue {
public:
    /// `makers` includes the cookers.
    ItemCatalogue(const std::vector<Ref<ItemMaker>>& makers, const std::vector<Ref<ItemCooker>>& cookers);

    std::vector<Ref<ItemMaker>> GetItemMakers(Ref<Item> itemProduced) const;
    std::vector<Ref<ItemCooker>> GetItemCookers(Ref<Item> itemProduced) const;

private:
    void AddPlainRecipes(Ref<ItemMaker> maker);

    std::unordered_map<Ref<Item>, std::vector<Ref<ItemMaker>>> itemToItemMakerDictionary;
    std::unordered_map<Ref<Item>, std::vector<Ref<ItemCooker>>> itemToItemCookerDictionary;
};

} // namespace qs
