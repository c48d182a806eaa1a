#pragma once

#include "game/simulation/production/ItemMaker.h"

namespace qs {

class SpriteRenderer;

/// Also the names of the four flags of a cooker's animator.
enum class CookerState { Idle, Cooking, Done, Burned };

struct CookerRecipe : ItemMaker::Recipe {
    static void Describe(Schema<CookerRecipe>& schema);

    // Only shown: `raw` and then each stage while cooking, `burned` at the end.
    Ref<Item> raw;
    std::vector<Ref<Item>> stages;
    Ref<Item> burned;
};

/// A maker whose result takes time, and burns when it is left too long. Collecting hands the result to the `ItemMaker`
/// on the result's own object. The first child object is the dial, and that one's first child its hand.
class ItemCooker : public ItemMaker {
public:
    using State = CookerState;
    using CookerRecipe = qs::CookerRecipe;

    static void Describe(Schema<ItemCooker>& schema);

    void OnActionStart(Ref<Operative> worker) override { operative = worker; }
    void OnActionEnd(Ref<Operative> worker) override { OnActionEnd(worker, nullptr); }
    /// Starts cooking or collects. `trigger` is the picture of the maker that started it from afar, if one did.
    void OnActionEnd(Ref<Operative> worker, Ref<SpriteRenderer> trigger);
    bool PredictSuccess() const override;
    std::optional<Recipe> GetScheduledRecipe(Ref<Operative> worker) override;
    bool OperativeHasInputItem(Ref<Operative> worker, Ref<Item> item) override;
    bool ContinuesCompound(Ref<Item> compound) const override { return Cooks(compound); }

    bool Cooks(Ref<Item> input) const;
    /// Null while it is idle.
    const CookerRecipe* CurrentCookerRecipe() const { return currentCookerRecipe; }
    /// The result while it is done, else none.
    Ref<Item> GetCookedItem() const;

    /// In order of priority.
    std::vector<CookerRecipe> cookerRecipes;
    State currentSate = State::Idle;
    /// Seconds spent cooking, done and burning.
    float rawTime = 3, doneTime = 6, burnedTime = 3;
    /// Freezes its timer until the next start, so that a result that has been clicked does not burn.
    bool stopped = false;
    /// The input from a maker that starts it.
    Ref<Item> receivedItem;

private:
    void OnFirstFrame() override;
    void Update() override;

    const CookerRecipe* GetCurrentCookerRecipe(const Operative& worker) const;
    const CookerRecipe* RecipeFrom(Ref<Item> input) const;
    void TryStart(Ref<Operative> worker, Ref<SpriteRenderer> trigger);
    void Collect(Ref<Operative> worker);
    void Empty();

    Routine Cook();
    void ShowCooking(float time);
    void WaitDone(float time);
    void CallOperativeBack();
    void Burn(float time);
    void Enter(State state);
    void ReleaseOperative();

    void ShowItem(Ref<Item> shown) const;
    void ShowDisplay(bool show) const;
    void TurnHand(float thirds) const;
    void FadeOutTrigger();
    void FadeInTrigger() const;

    /// Every item whose picture it can show.
    std::vector<Ref<Item>> items;
    bool useTimerDisplay = true;
    bool unburnable = false;
    bool showRawItem = true;
    bool hideTriggerOnCook = false;
    bool holdOperativeForCooking = false;

    const CookerRecipe* currentCookerRecipe = nullptr;
    RoutineHandle cooking;
    Ref<Operative> heldOperative;
    Ref<SceneObject> timerDisplay, timerDisplayArrow;
    Ref<SpriteRenderer> triggerRenderer;
    float triggerAlpha = 1;
    float doneSoundTimer = 0;
};

} // namespace qs
