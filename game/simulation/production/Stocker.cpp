/*
 * Keeps a count between zero and `maxCount`, shows it on the pile's own renderers and its child
 * counter, and reports portions added and units taken to the event manager. `Init` sets the
 * starting count and lets `Update` begin, which then asks `NeedsRestock` frame by frame whether
 * the refill rule holds. `Increment` and `Decrement` both restart the refill timer. `Decrement`
 * redraws through `SetCounter`, while `Increment` leaves the redraw to its caller.
 */
#include "game/simulation/production/Stocker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/production/ItemMaker.h"
#include "game/simulation/production/StockerCounter.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

const Registration<Stocker> registration("Stocker");

} // namespace

void Stocker::Describe(Schema<Stocker>& schema)
{
    schema.Field("initialCount", &Stocker::initialCount)
        .Field("maxCount", &Stocker::maxCount)
        .Field("incrementValue", &Stocker::incrementValue)
        .Field("flyingItemsCountDependentOnIncrement", &Stocker::flyingItemsCountDependentOnIncrement)
        .Field("flyingItemDelay", &Stocker::flyingItemDelay)
        .Field("visibleWhenEmpty", &Stocker::visibleWhenEmpty)
        .Field("autoRestockType", &Stocker::autoRestockType)
        .Field("autoRestockDelay", &Stocker::autoRestockDelay)
        .Field("meshRenderer", &Stocker::meshRenderer);
}

void Stocker::Init()
{
    initialized = true;
    counter = FindInChildren<StockerCounter>();
    if (counter) counter->Init();
    SetCounter(initialCount);
}

void Stocker::OnFirstFrame()
{
    // A developer's note only: the count is corrected, and the level goes on as if it had been set so.
    const std::string subject = "Initial count for stocker: " + Name();
    if (const Ref<DebugManager> debug = M::DM()) {
        if (initialCount < 0) debug->Log(subject + " must be greater than 0");
        if (initialCount > maxCount) debug->Log(subject + " must be smaller than max count");
    }
    // `SetCounter` clamps as well, so the count is in range even if `Init` ran before this. With a
    // maximum of 5, an initial 8 becomes 5 and -2 becomes 0.
    initialCount = std::clamp(initialCount, 0, maxCount);
}

void Stocker::Increment()
{
    autoRestockTimer = 0;
    count = std::min(count + incrementValue, maxCount);
    M::EM()->OnStockerRestocked(this);
}

void Stocker::Decrement()
{
    autoRestockTimer = 0;
    // On an empty pile the count stays at 0, but the event below is still sent.
    SetCounter(count - 1);
    M::EM()->OnStockerDecrement(this);
}

void Stocker::SetCounter(int value)
{
    count = std::max(std::min(value, maxCount), 0);
    RefreshDisplay();
}

void Stocker::RefreshDisplay()
{
    const bool visible = visibleWhenEmpty || count > 0;
    const bool counterShowsImages = counter && counter->IfShowsImages();
    // Counter images stand in for the pile's own sprite, which stays off while the counter has
    // some. The mesh doesn't give way to them.
    if (Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(visible && !counterShowsImages);
    if (meshRenderer) meshRenderer->SetEnabled(visible);
    if (counter) counter->Refresh(count);
}

void Stocker::Update()
{
    if (!initialized || !M::GM()->IsActive() || !NeedsRestock()) return;

    const Ref<OperativeTarget> target = GetComponent<OperativeTarget>();
    const Ref<Operative> operative = Operative::ForRole(target ? target->operativeRole : Operative::Role::Main);
    // While the operative is busy at this very target the timer stands still without being reset,
    // and later goes on from where it was.
    if (!operative || (target && operative->currentInteractiontarget == target)) return;

    // Tested before this frame's time is added, so a delay of 0 refills on the first eligible
    // frame. Under `WhenNotFull` it then adds a portion per frame until the pile is full.
    if (autoRestockTimer >= autoRestockDelay) {
        Increment();
        RefreshDisplay();
    }
    autoRestockTimer += Time::Delta();
}

bool Stocker::NeedsRestock() const
{
    // Without a main operative, nothing counts as being on the tray.
    const auto isOnTray = [this] {
        const Ref<Operative> main = M::LM()->GetMainOperative();
        return main && main->HasItemFromList(RestockItems());
    };
    const auto wasDelivered = [](Ref<Item> item) { return Contains(M::OM()->deliveredItems, item); };

    switch (autoRestockType) {
    case AutoRestockType::None: return false;
    case AutoRestockType::WhenNotFull: return count < maxCount;
    case AutoRestockType::WhenEmpty: return count == 0;
    case AutoRestockType::WhenEmptyAndNotInTray: return count == 0 && !isOnTray();
    case AutoRestockType::WhenEmptyAndNotInTrayAndNeverDelivered:
        // Without an `ItemMaker` the list is empty, `none_of` holds, and the delivery test bars
        // nothing.
        return count == 0 && !isOnTray() && std::ranges::none_of(RestockItems(), wasDelivered);
    }
    return false;
}

std::vector<Ref<Item>> Stocker::RestockItems() const
{
    std::vector<Ref<Item>> outputs;
    if (Ref<ItemMaker> maker = GetComponent<ItemMaker>()) {
        for (const ItemMaker::Recipe& recipe : maker->recipes) outputs.push_back(recipe.output);
    }
    return outputs;
}

} // namespace qs
