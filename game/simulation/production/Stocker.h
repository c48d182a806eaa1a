#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Item;
class Renderer;
class StockerCounter;

/// A counted pile at a station. It may refill itself, a portion at a time, while its rule holds.
class Stocker : public Component {
public:
    enum class AutoRestockType {
        None,
        WhenNotFull,
        WhenEmpty,
        WhenEmptyAndNotInTray,
        WhenEmptyAndNotInTrayAndNeverDelivered
    };

    static void Describe(Schema<Stocker>& schema);

    /// Back to the initial count.
    void Init();
    /// Adds a portion. The display waits for `RefreshDisplay`, which comes when the portion has landed.
    void Increment();
    void Decrement();
    void SetCounter(int value);
    void RefreshDisplay();
    /// For callers that pass the count along; the pile shows its own.
    void RefreshDisplay(int) { RefreshDisplay(); }

    int Count() const { return count; }
    int DisplayedCount() const { return count; }
    int MaxCount() const { return maxCount; }

    /// Units in a portion.
    int incrementValue = 1;
    /// A restock flies one icon for each unit, not one in all.
    bool flyingItemsCountDependentOnIncrement = true;
    float flyingItemDelay = 0.1f;

private:
    void OnFirstFrame() override;
    void Update() override;

    bool NeedsRestock() const;
    /// What its maker gives.
    std::vector<Ref<Item>> RestockItems() const;

    int initialCount = 3, maxCount = 5;
    bool visibleWhenEmpty = true;
    AutoRestockType autoRestockType = AutoRestockType::None;
    float autoRestockDelay = 0;
    /// Shown and hidden with the pile.
    Ref<Renderer> meshRenderer;

    int count = 0;
    float autoRestockTimer = 0;
    bool initialized = false;
    Ref<StockerCounter> counter;
};

} // namespace qs
