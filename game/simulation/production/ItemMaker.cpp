/*
 * Turns recipes into actions when work starts and runs them when it ends. OnActionStart leads
 * through SetActions to GetActionForItems, which checks input, pile, room and receiver and returns
 * either a closure or an empty action that is left out of the plan. PerformMakerActions then runs
 * the plan once. The closures read the operative member when they run, so it has to stay the one
 * the plan was made for. Since the world can change between planning and the end of the work, or
 * while an icon is in the air, several steps check their target again.
 */
#include "game/simulation/production/ItemMaker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/Feedback.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/production/Stocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/effects/ScoreLabelCanvas.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/InventoryView.h"
#include "game/ui/hud/ItemView.h"

namespace qs {
namespace {

const Registration<ItemMaker, Mechanics> registration("ItemMaker");

constexpr Vec2 pulseAmount{-0.15f};
constexpr float pulseTime = 0.75f;

/// Where the HUD will show the next item that enters the carrier's inventory.
Ref<ItemView> SlotOfNext(const Operative& carrier)
{
    // The inventory count is the index of the next free slot, so this must be asked before the
    // item is added. With 2 items and 2 views there is no slot left, and the result is null.
    const Ref<HUD> hud = M::UI()->gamePlayMenu->currentHUD;
    const int index = carrier.InventoryCount();
    return hud && hud->inventory && index < Count(hud->inventory->itemViews) ? hud->inventory->itemViews[index]
                                                                             : nullptr;
}

bool IsAwaitedBy(Ref<Customer> customer, Ref<Item> item)
{
    return customer && customer->order && customer->order->Active() && Contains(customer->order->items, item);
}

} // namespace

void ItemMaker::Recipe::Describe(Schema<Recipe>& schema)
{
    schema.Field("input", &Recipe::input).Field("output", &Recipe::output);
}

void ItemMaker::Describe(Schema<ItemMaker>& schema) { schema.Field("recipes", &ItemMaker::recipes); }

void ItemMaker::OnCreated()
{
    operativeTarget = GetComponent<OperativeTarget>();
    stocker = GetComponent<Stocker>();
}

// A maker without a stocker never counts as empty, so its supply is unlimited.
bool ItemMaker::IsEmptyPile() const { return stocker && stocker->Count() <= 0; }

bool ItemMaker::HasRecipeFrom(Ref<Item> input) const
{
    return std::ranges::find(recipes, input, &Recipe::input) != recipes.end();
}

bool ItemMaker::HasRecipeFor(Ref<Item> output) const
{
    return std::ranges::find(recipes, output, &Recipe::output) != recipes.end();
}

// Planning.

std::optional<ItemMaker::Recipe> ItemMaker::GetScheduledRecipe(Ref<Operative> worker)
{
    // The compound the operative will hold by then is continued first, even when a recipe without
    // input stands earlier in the list.
    for (const Recipe& recipe : recipes) {
        if (IsVirtual(recipe.input) && recipe.input == worker->GetLastGhost()) return recipe;
    }
    for (const Recipe& recipe : recipes) {
        if (!recipe.input || worker->TryUseGhostItem(recipe.input)) return recipe;
    }
    return {};
}

bool ItemMaker::OperativeHasInputItem(Ref<Operative> worker, Ref<Item> item)
{
    // An empty pile refuses every recipe, even one that needs no input.
    return !IsEmptyPile() && (!item || worker->HasInventoryItem(item) || item == worker->virtualItem);
}

std::vector<ItemMaker::Recipe> ItemMaker::GetCurrentRecipes(Ref<Operative> worker) const
{
    // Claims nothing. An operative who holds compound A gets only the recipes that start from A;
    // all others are dropped, including those without input.
    std::vector<Recipe> continuing, possible;
    for (const Recipe& recipe : recipes) {
        if (IsVirtual(recipe.input) && recipe.input == worker->virtualItem) continuing.push_back(recipe);
        else if (!recipe.input || worker->HasInventoryItem(recipe.input)) possible.push_back(recipe);
    }
    return continuing.empty() ? possible : continuing;
}

void ItemMaker::DoPulse(Ref<SceneObject> target) { Tween::PunchScale(target, pulseAmount, pulseTime); }

void ItemMaker::OnActionStart(Ref<Operative> worker)
{
    // The virtual item is kept, unlike in the base class, because the planning below looks for
    // recipes that continue it. PerformMakerActions clears it later.
    operative = worker;
    SetActions(nullptr, nullptr, nullptr);
}

void ItemMaker::SetActions(Ref<Operative> worker, Ref<Item> inputItem, Ref<Item> outputItem)
{
    // With no worker given, an earlier interaction must have set the operative, because planning
    // uses it without a null check.
    const Ref<Operative> planner = worker ? worker : operative;
    if (!inputItem && !outputItem) SetActions(planner, GetCurrentRecipes(planner));
    else SetActions(planner, {{inputItem, outputItem}});
}

void ItemMaker::SetActions(Ref<Operative> worker, const std::vector<Recipe>& wanted)
{
    operative = worker;
    makerActions.clear();
    for (const Recipe& recipe : wanted) {
        Action action = GetActionForItems(recipe.input, recipe.output);
        if (!action) continue;
        makerActions.push_back(std::move(action));
        // Paid inside the loop so that the next recipe sees the lower count: a pile with 1 item
        // left cannot plan two actions.
        if (stocker) stocker->Decrement();
    }
}

ItemMaker::Action ItemMaker::GetActionForItems(Ref<Item> input, Ref<Item> output)
{
    // The order of the cases below matters: a cooker that takes the output comes before a pile, a
    // pile before the inventory, and compound steps come last.
    if (!output || !OperativeHasInputItem(operative, input)) return {};

    if (Ref<ItemCooker> cooker = GetTargetCooker(output)) {
        // The first cooker that takes the item decides. If it is busy, nothing is planned, and the
        // compound is not continued in another way.
        if (cooker->currentSate != CookerState::Idle) return {};
        return [=, this] { StartCooker(cooker, output); };
    }
    // When the output's pile is this maker's own, the item is being taken from it, not restocked,
    // and the later cases apply.
    if (Ref<Stocker> pile = output->GetComponent<Stocker>(); pile && pile != stocker) {
        if (pile->Count() >= pile->MaxCount()) return {};
        return [=, this] { StartRoutine(RestockStocker(pile, output)); };
    }
    if (output->IsReal()) return GetCarryAction(input, output);
    if (output->type == Item::Type::AutoServe) return GetAutoServeAction(input, output);

    if (!IsVirtual(output) && !IsVirtual(input)) return {};
    if (input) return [=, this] { AddCompound(output, false); };
    return [=, this] { StartCompound(output); };
}

ItemMaker::Action ItemMaker::GetAutoServeAction(Ref<Item> input, Ref<Item> output)
{
    const Ref<Customer> customer = GetTargetCustomer(output);
    if (!customer) operative->HideBubble();
    // An auto-served dish can be made from nothing or from a compound, but not from an item in the
    // inventory.
    if (!customer || (input && !IsVirtual(input))) return {};

    if (input) return [=, this] { FinishCompound(input, output, customer); };
    return [=, this] { SendAutoServeItem(output, customer); };
}

ItemMaker::Action ItemMaker::GetCarryAction(Ref<Item> input, Ref<Item> output)
{
    // A real input leaves the inventory before the output enters, so a swap is allowed even when
    // there is no room.
    const bool replacesInput = input && input->IsReal();
    if (!operative->HasRoom() && !replacesInput) {
        M::DM()->Log("There is no room in inventory");
        operative->HideBubble();
        M::EM()->OnInventoryFull();
        M::UI()->scoreLabelCanvas->ShowWarningLabel(operative->bubbleSpeaker, "inventory_full");
        return {};
    }
    if (IsVirtual(input)) return [=, this] { FinishCompound(input, output, nullptr); };
    return [=, this] { AddItemToInventoy(output, input); };
}

Ref<ItemCooker> ItemMaker::GetTargetCooker(Ref<Item> item)
{
    for (const Ref<ItemCooker>& cooker : M::LM()->itemCookers) {
        if (cooker && IsVirtual(item) && cooker->Cooks(item)) return cooker;
    }
    return {};
}

Ref<Customer> ItemMaker::GetTargetCustomer(Ref<Item> item)
{
    for (const Ref<Customer>& customer : M::OM()->customers) {
        if (IsAwaitedBy(customer, item)) return customer;
    }
    return {};
}

// Carrying out.

void ItemMaker::OnActionEnd(Ref<Operative>) { PerformMakerActions(); }

void ItemMaker::PerformMakerActions()
{
    // Cleared before the actions run, because StartCompound and AddCompound set the new virtual
    // item themselves.
    operative->SetVirtualItem(nullptr);
    if (makerActions.empty()) operative->HideBubble();
    // The plan is moved out first, so the member is already empty if an action plans anew, and no
    // plan runs twice.
    for (const Action& action : std::exchange(makerActions, {})) action();
}

Routine ItemMaker::RestockStocker(Ref<Stocker> pile, Ref<Item> item)
{
    const int before = pile->Count();
    pile->Increment();
    // A pile that goes from 2 to 5 sends 3 icons if it ties them to the gain, otherwise a single
    // one. The count rises at once, and only the display waits for each landing.
    const int icons = pile->flyingItemsCountDependentOnIncrement ? pile->Count() - before : 1;

    // The pile may be destroyed during the wait, so it is checked before each icon.
    for (int i = 0; i < icons && pile; ++i) {
        FlyItem(*item, Object()->Position(), item->Object()->Position(), [pile] {
            if (pile) pile->RefreshDisplay();
        });
        co_await Seconds(pile->flyingItemDelay);
    }
}

void ItemMaker::StartCooker(Ref<ItemCooker> cooker, Ref<Item> item)
{
    operative->HideBubble();
    // Another operative may have started it since this was planned.
    if (cooker->currentSate != CookerState::Idle) return;
    // Handed over directly because PerformMakerActions has already cleared the operative's virtual
    // item, where the cooker would otherwise look for it.
    cooker->receivedItem = item;
    // The sprite lets the cooker fade this maker's picture out while it cooks, if it is set up to
    // do so.
    cooker->OnActionEnd(operative, GetComponent<SpriteRenderer>());
}

void ItemMaker::StartCompound(Ref<Item> item)
{
    M::EM()->OnCompoundIgredientAdded(item, true);
    if (operative->bubbleSpeaker) {
        M::UI()->bubbleCanvas->ShowBubble(operative->bubbleSpeaker, item->GetInventorySprite(),
                                          Bubble::BubbleType::Compound);
    }
    operative->SetVirtualItem(item);
}

void ItemMaker::AddCompound(Ref<Item> item, bool closeAfterCombine)
{
    M::EM()->OnCompoundIgredientAdded(item, false);
    const Ref<Bubble> bubble = ShownBubbleOf(operative->bubbleSpeaker);
    // Another kind of bubble may have replaced the compound's; the picture is then skipped, but
    // the compound itself still advances.
    if (bubble && bubble->GetBubbleType() == Bubble::BubbleType::Compound) {
        bubble->AddCompoundItem(OwnPicture(), item->GetInventorySprite(), closeAfterCombine);
    }
    // Only a virtual item is kept as the compound that the next station continues.
    if (IsVirtual(item)) operative->SetVirtualItem(item);
}

Asset<Picture> ItemMaker::OwnPicture() const
{
    if (Ref<Item> item = GetComponent<Item>()) return item->GetInventorySprite();
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    return sprite ? sprite->GetPicture() : nullptr;
}

void ItemMaker::FinishCompound(Ref<Item> inputItem, Ref<Item> outputItem, Ref<Customer> targetCustomer)
{
    AddCompound(outputItem, true);
    if (outputItem->type == Item::Type::AutoServe) SendAutoServeItem(outputItem, targetCustomer);
    else if (outputItem->IsReal()) AddItemToInventoy(outputItem, inputItem);
}

void ItemMaker::SendAutoServeItem(Ref<Item> item, Ref<Customer> customer)
{
    if (!customer) return;
    // The operative is captured by value because the member may name someone else by the time the
    // dish lands.
    FlyItem(*item, Object()->Position(), customer->Object()->Position(), [item, customer, server = operative] {
        // A guest may give up while the dish is in the air: serving her then would count a service to nobody.
        if (IsAwaitedBy(customer, item)) customer->order->ServeItem(server, item);
    });
}

void ItemMaker::AddItemToInventoy(Ref<Item> output, Ref<Item> input)
{
    // Removed before the room is checked, so that a swap in a full inventory finds the place its
    // input has just left.
    operative->RemoveInventoryItem(input);
    const Ref<Operative> carrier = M::LM()->GetMainOperative();
    if (!carrier || !carrier->HasRoom()) return;

    // The icon is recorded while the item is still expected, so that it goes with it into the inventory.
    if (Ref<ItemView> slot = SlotOfNext(*carrier)) FlyToSlot(output, carrier, slot->Object());
    operative->AddInventoryItem(output);
}

void ItemMaker::FlyToSlot(Ref<Item> item, Ref<Operative> carrier, Ref<SceneObject> slot) const
{
    // Carrier and slot may both be gone when the icon lands, so each is checked on its own.
    const auto land = [item, carrier, slot] {
        if (carrier) carrier->ResetFlyingItem(item);
        if (slot) DoPulse(slot);
    };
    const auto fade = FlyingObject::FadeType::FadeIn;
    carrier->SetFlyingItem(item, FlyItem(*item, Object()->Position(), slot->Position(), land, fade));
}

} // namespace qs
