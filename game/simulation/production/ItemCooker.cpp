/*
 * Runs a cooker as a state machine that goes from Idle through Cooking, Done and Burned back to
 * Idle. TryStart picks a recipe, takes its input and starts the Cook routine, which each frame
 * compares the elapsed time with the three durations and updates state, dial and picture.
 * OnActionEnd serves both kinds of visit: it starts when Idle and collects when Done, while in the
 * other two states it only drops the operative's virtual item and bubble. The recipe pointer is
 * set before cooking begins and cleared by Empty, so the code that runs during cooking relies on
 * it without a null check.
 */
#include "game/simulation/production/ItemCooker.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundMarkers.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

const Registration<ItemCooker, ItemMaker> registration("ItemCooker");

constexpr float triggerFadeTime = 0.1f;
/// The dial has a third each for cooking, done and burning.
constexpr float degreesPerThird = -120;

void ShowSprite(Ref<SceneObject> object, bool show)
{
    if (Ref<SpriteRenderer> sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr)
        sprite->SetEnabled(show);
}

Ref<SceneObject> FirstChild(Ref<SceneObject> object)
{
    return object && object->ChildCount() ? object->Child(0) : nullptr;
}

void Fade(Ref<SpriteRenderer> sprite, float alpha)
{
    Tween::Value(sprite->Object(), sprite->Alpha(), alpha, triggerFadeTime, [sprite](float a) { sprite->SetAlpha(a); });
}

/// Only a finished result can be taken.
void RemoveMaker(Ref<Item> item)
{
    const Ref<ItemMaker> maker = item ? item->GetComponent<ItemMaker>() : nullptr;
    if (!maker) return;
    M::DM()->LogWarning("Remove component ItemMaker from item " + item->Name());
    Destroy(maker);
}

/// What the maker on a result's object makes of it: the result itself, or else something it is the input for.
Ref<Item> HandedOutput(const ItemMaker& maker, Ref<Item> result)
{
    // For a maker with the single recipe A to B, result B gives B, result A gives B too, and
    // anything else gives null, which Collect reports.
    if (maker.HasRecipeFor(result)) return result;
    const auto recipe = std::ranges::find(maker.recipes, result, &ItemMaker::Recipe::input);
    return recipe == maker.recipes.end() ? nullptr : recipe->output;
}

} // namespace

void CookerRecipe::Describe(Schema<CookerRecipe>& schema)
{
    schema.Field("input", &CookerRecipe::input)
        .Field("output", &CookerRecipe::output)
        .Field("raw", &CookerRecipe::raw)
        .Field("stages", &CookerRecipe::stages)
        .Field("burned", &CookerRecipe::burned);
}

void ItemCooker::Describe(Schema<ItemCooker>& schema)
{
    schema.Field("cookerRecipes", &ItemCooker::cookerRecipes)
        .Field("items", &ItemCooker::items)
        .Field("rawTime", &ItemCooker::rawTime)
        .Field("doneTime", &ItemCooker::doneTime)
        .Field("burnedTime", &ItemCooker::burnedTime)
        .Field("useTimerDisplay", &ItemCooker::useTimerDisplay)
        .Field("unburnable", &ItemCooker::unburnable)
        .Field("showRawItem", &ItemCooker::showRawItem)
        .Field("hideTriggerOnCook", &ItemCooker::hideTriggerOnCook)
        .Field("holdOperativeForCooking", &ItemCooker::holdOperativeForCooking);
}

void ItemCooker::OnFirstFrame()
{
    if (useTimerDisplay) {
        timerDisplay = FirstChild(Object());
        timerDisplayArrow = FirstChild(timerDisplay);
    }
    ShowDisplay(false);
    ShowItem(nullptr);

    // An item that is a stage of one recipe and the output of another loses its maker here too,
    // and Collect could then not hand it over.
    for (const CookerRecipe& recipe : cookerRecipes) {
        RemoveMaker(recipe.raw);
        RemoveMaker(recipe.burned);
        for (const Ref<Item>& stage : recipe.stages) RemoveMaker(stage);
    }
}

void ItemCooker::Update()
{
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) return;
    for (const EnumEntry& state : EnumEntries<State>())
        animator->SetBool(state.name, State(state.value) == currentSate);
}

// Choosing a recipe.

bool ItemCooker::Cooks(Ref<Item> input) const { return RecipeFrom(input); }

const CookerRecipe* ItemCooker::RecipeFrom(Ref<Item> input) const
{
    const auto found = std::ranges::find(cookerRecipes, input, &CookerRecipe::input);
    return found == cookerRecipes.end() ? nullptr : &*found;
}

const CookerRecipe* ItemCooker::GetCurrentCookerRecipe(const Operative& worker) const
{
    // The item sent by another maker comes first, then the compound in progress, then the
    // inventory in slot order, and last a recipe that needs no input.
    if (receivedItem && Cooks(receivedItem)) return RecipeFrom(receivedItem);
    if (IsVirtual(worker.virtualItem) && Cooks(worker.virtualItem)) return RecipeFrom(worker.virtualItem);

    for (int slot = 0; slot < worker.InventoryCount(); ++slot) {
        bool flying = false;
        if (const CookerRecipe* recipe = RecipeFrom(worker.GetGhostItem(slot, flying))) return recipe;
    }
    return RecipeFrom(nullptr);
}

std::optional<ItemMaker::Recipe> ItemCooker::GetScheduledRecipe(Ref<Operative> worker)
{
    // Stops at the first match because TryUseGhostItem claims the item. If nothing can be started,
    // the visit is taken as one that collects what is cooking now.
    for (const CookerRecipe& recipe : cookerRecipes) {
        if (!recipe.input || worker->TryUseGhostItem(recipe.input)) return recipe;
    }
    if (currentCookerRecipe) return *currentCookerRecipe;
    return {};
}

bool ItemCooker::OperativeHasInputItem(Ref<Operative> worker, Ref<Item> item)
{
    // A received item counts once: confirming it clears it, so a later start has to find its own
    // input.
    if (!item || item != receivedItem) return ItemMaker::OperativeHasInputItem(worker, item);
    receivedItem = nullptr;
    return true;
}

bool ItemCooker::PredictSuccess() const
{
    if (!operative) return false;
    // While Cooking or Burned a visit can neither start nor collect, so both states predict
    // failure.
    if (currentSate == State::Done) return operative->HasRoom();
    return currentSate == State::Idle && GetCurrentCookerRecipe(*operative);
}

Ref<Item> ItemCooker::GetCookedItem() const
{
    return currentSate == State::Done ? currentCookerRecipe->output : nullptr;
}

// Starting and collecting.

void ItemCooker::OnActionEnd(Ref<Operative> worker, Ref<SpriteRenderer> trigger)
{
    // Read before TryStart, which may change the state, so that one visit never both starts and
    // collects. The virtual item is cleared only afterwards, since choosing the recipe looks at
    // it.
    const bool collecting = currentSate == State::Done;
    if (currentSate == State::Idle) TryStart(worker, trigger);
    if (worker->virtualItem) worker->HideBubble();
    worker->SetVirtualItem(nullptr);
    if (collecting) Collect(worker);
}

void ItemCooker::TryStart(Ref<Operative> worker, Ref<SpriteRenderer> trigger)
{
    stopped = false;
    const CookerRecipe* recipe = GetCurrentCookerRecipe(*worker);
    if (!recipe) return M::DM()->Log("There is no cooker recipe that can be made from possessed ingredients");
    // The pile is tested separately because a received item is accepted without the base class's
    // check for an empty pile.
    if (!OperativeHasInputItem(worker, recipe->input) || IsEmptyPile()) return;

    if (stocker) stocker->Decrement();
    worker->RemoveInventoryItem(recipe->input);
    // Points into cookerRecipes, so that vector must not be changed while something is cooking.
    currentCookerRecipe = recipe;
    triggerRenderer = trigger;
    // A maker that starts the cooker from afar skips OnActionStart, so there may be no operative
    // yet to hold or call back.
    if (!operative)
        operative = Operative::ForRole(operativeTarget ? operativeTarget->operativeRole : Operative::Role::Main);
    cooking = StartRoutine(Cook());
}

void ItemCooker::Collect(Ref<Operative> worker)
{
    const Ref<Item> result = currentCookerRecipe->output;
    const Ref<ItemMaker> maker = result ? result->GetComponent<ItemMaker>() : nullptr;
    const Ref<Item> handed = maker ? HandedOutput(*maker, result) : nullptr;

    // The result's own maker plans the handover as a recipe without input. Only a real item is
    // kept back when that plan stays empty; any other kind leaves the cooker even if nobody could
    // take it.
    if (handed) {
        maker->SetActions(worker, {{nullptr, handed}});
        // With nowhere to put it, the result waits for the next visit.
        if (handed->IsReal() && !maker->PredictSuccess()) return;
        maker->OnActionEnd(worker);
    } else {
        M::DM()->LogWarning("The result of " + Path() + " needs an ItemMaker with a recipe for it");
    }
    // The routine has to end before Empty clears the recipe, because its next frame would still
    // read it.
    cooking.Stop();
    Empty();
}

void ItemCooker::Empty()
{
    currentSate = State::Idle;
    currentCookerRecipe = nullptr;
    ShowDisplay(false);
    ShowItem(nullptr);
    FadeInTrigger();
}

// Cooking.

Routine ItemCooker::Cook()
{
    FadeOutTrigger();
    ShowDisplay(true);
    Enter(State::Cooking);
    // Set after Enter, which releases whoever is held at that moment.
    if (holdOperativeForCooking) heldOperative = operative;

    // With times of 3, 6 and 3 seconds it cooks up to 3, is done up to 9, burns up to 12 and then
    // empties itself. An unburnable result stays done until it is collected or the timer is
    // stopped.
    for (float time = 0; !stopped; time += Time::Delta()) {
        if (time <= rawTime) ShowCooking(time);
        else if (time <= rawTime + doneTime || unburnable) WaitDone(time - rawTime);
        else if (time <= rawTime + doneTime + burnedTime) Burn(time - rawTime - doneTime);
        else break;
        co_await NextFrame();
    }
    // When stopped, state and recipe stay as they are, so a finished result can still be
    // collected.
    if (stopped) {
        ReleaseOperative();
    } else {
        // Comes before Empty so that the event still carries the recipe; Empty resets the state
        // without an event.
        Enter(State::Idle);
        Empty();
    }
}

void ItemCooker::Enter(State state)
{
    // WaitDone and Burn call this every frame, but only a real change sends the event, resets the
    // sound timer and frees the operative.
    if (state == currentSate) return;
    currentSate = state;
    doneSoundTimer = 0;
    M::EM()->OnCookerChangeState(this, state, currentCookerRecipe);
    ReleaseOperative();
}

void ItemCooker::ReleaseOperative()
{
    if (Ref<Operative> held = std::exchange(heldOperative, nullptr)) held->Unlock();
}

void ItemCooker::ShowCooking(float time)
{
    if (heldOperative) heldOperative->targetLock = true;
    const float share = InverseLerp(0, rawTime, time);
    TurnHand(share);

    const std::vector<Ref<Item>>& stages = currentCookerRecipe->stages;
    // The cooking time is split into one part more than there are stages. With 2 stages and 3
    // seconds, raw shows during the first second, then stage 0, then stage 1; the minimum keeps
    // the index valid when the share reaches 1.
    const int part = std::min(static_cast<int>(share * static_cast<float>(Count(stages) + 1)), Count(stages));
    if (part > 0) ShowItem(stages[part - 1]);
    else ShowItem(showRawItem ? currentCookerRecipe->raw : nullptr);
}

void ItemCooker::WaitDone(float time)
{
    Enter(State::Done);
    // Halfway through the done time this is 1.5 thirds, which turns the hand to -180 degrees.
    TurnHand(1 + InverseLerp(0, doneTime, time));

    // An auto-served result is not shown, so the last cooking picture stays while the operative is
    // called.
    const Ref<Item> result = currentCookerRecipe->output;
    if (result && result->type == Item::Type::AutoServe) CallOperativeBack();
    else ShowItem(result);

    doneSoundTimer -= Time::Delta();
    // Enter sets the timer to 0, so the sound starts on the first done frame and repeats whenever
    // the time PlaySound returned has run out.
    if (doneSoundTimer <= 0) doneSoundTimer = M::AM()->PlaySound(GameSoundMarker::cookerDoneLoop, Object());
}

void ItemCooker::CallOperativeBack()
{
    // Once the day is over nobody is sent to work any more, so the result waits and burns.
    if (!operative || !operativeTarget || !M::GM()->IsActive()) return;
    // A visit already scheduled is not added again, and the timer then keeps running.
    if (operative->HasTargetInSchedule(operativeTarget)) return;
    operative->AddTarget(operativeTarget, true, true);
    stopped = true;
}

void ItemCooker::Burn(float time)
{
    Enter(State::Burned);
    TurnHand(2 + InverseLerp(0, burnedTime, time));
    ShowItem(currentCookerRecipe->burned);
}

// Looks.

void ItemCooker::ShowItem(Ref<Item> shown) const
{
    for (const Ref<Item>& item : items) {
        if (item) ShowSprite(item->Object(), item == shown);
    }
}

void ItemCooker::ShowDisplay(bool show) const
{
    ShowSprite(timerDisplay, show);
    ShowSprite(timerDisplayArrow, show);
}

void ItemCooker::TurnHand(float thirds) const
{
    if (timerDisplayArrow) timerDisplayArrow->SetLocalAngle(thirds * degreesPerThird);
}

void ItemCooker::FadeOutTrigger()
{
    if (!triggerRenderer || !hideTriggerOnCook) return;
    // Remembered so that FadeInTrigger restores the picture's own alpha, which need not be 1.
    triggerAlpha = triggerRenderer->Alpha();
    Fade(triggerRenderer, 0);
}

void ItemCooker::FadeInTrigger() const
{
    if (triggerRenderer && hideTriggerOnCook) Fade(triggerRenderer, triggerAlpha);
}

} // namespace qs
