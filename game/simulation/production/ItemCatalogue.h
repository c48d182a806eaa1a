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
    /// Of the level manager's makers and cookers: now, or when first asked to `Init`.
    explicit ItemCatalogue(bool delayInitialization);

    /// Builds the catalogue, unless it is built already.
    void Init();

    std::vector<Ref<ItemMaker>> GetItemMakers(Ref<Item> itemProduced) const;
    std::vector<Ref<ItemCooker>> GetItemCookers(Ref<Item> itemProduced) const;
    std::vector<Ref<ItemMaker>> operator[](Ref<Item> itemProduced) const { return GetItemMakers(itemProduced); }

private:
    /// `makers` includes the cookers.
    void CreateDictionaries(const std::vector<Ref<ItemMaker>>& makers, const std::vector<Ref<ItemCooker>>& cookers);
    void AddPlainRecipes(Ref<ItemMaker> maker);

    bool built = false;
    std::unordered_map<Ref<Item>, std::vector<Ref<ItemMaker>>> itemToItemMakerDictionary;
    std::unordered_map<Ref<Item>, std::vector<Ref<ItemCooker>>> itemToItemCookerDictionary;
};

} // namespace qs
