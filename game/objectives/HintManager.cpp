/*
 * Picks one thing for the player to click next and points at it after a delay. Update runs the
 * timers, hides a hint that has lost its target and, when nothing shows or waits and the cooldown
 * is over, asks `search` for another, which is held in `request` until AdvanceTimers hands it to
 * the pointer. Events subscribed to on the first frame take away a hint, shown or waiting, that
 * has been followed or no longer applies. Hiding a shown hint starts the cooldown. Until Init has
 * run, and again after Clear, Update chooses nothing.
 */
#include "game/objectives/HintManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/objectives/hints/HintPointer.h"
#include "game/objectives/hints/RecipeCheck.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/CheckoutRegister.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/ui/hud/ItemView.h"

namespace qs {

namespace {

const Registration<HintManager> registration("HintManager");

/// In hearts, for a level with fewer customers than any threshold asks for.
constexpr float defaultThreshold = 1;

bool IsClickable(Ref<Component> target) { return target.As<Button>() || target->GetComponent<Collider>(); }

bool IsBeingSeenTo(Ref<Component> target)
{
    const Ref<OperativeTarget> station = target->GetComponent<OperativeTarget>();
    if (!station) return false;
    // Either the operative of the station's role or the main one may be at work there or have it
    // in the schedule, and a hint would then ask for what is already in hand. A role with no
    // operative is passed over.
    const auto seesToIt = [station](Ref<Operative> operative) {
        return operative && (operative->HasTargetInSchedule(station) || operative->currentInteractiontarget == station);
    };
    return seesToIt(M::LM()->GetOperativeByRole(station->OperativeRole())) || seesToIt(M::LM()->GetMainOperative());
}

} // namespace

void HintManager::SatisfactionThreshold::Describe(Schema<SatisfactionThreshold>& schema)
{
    schema.Field("customerCount", &SatisfactionThreshold::customerCount)
        .Field("satisfactionValue", &SatisfactionThreshold::satisfactionValue);
}

void HintManager::Describe(Schema<HintManager>& schema)
{
    schema.Field("satisfactionThresholds", &HintManager::satisfactionThresholds)
        .Field("hintTimeCooldown", &HintManager::hintTimeCooldown)
        .Field("hintSpawnDelay", &HintManager::hintSpawnDelay)
        .Field("hintPointerTemplate", &HintManager::hintPointerTemplate)
        .Field("UIhintPointerTemplate", &HintManager::UIhintPointerTemplate)
        .Operation("EnableHints", &HintManager::EnableHints)
        .Operation("DisableHints", &HintManager::DisableHints);
}

void HintManager::OnFirstFrame()
{
    HideWhenFollowed();
    M::EM()->TimelineStarted.Add(this, [](TimelineType type, Ref<Timeline>) {
        if (type == TimelineType::Gameplay) CreateReceiptTree();
    });
    SubscribeAutoplay();
    // Largest count first, because CurrentThreshold takes the first entry that fits.
    std::ranges::stable_sort(satisfactionThresholds, std::greater(), &SatisfactionThreshold::customerCount);
}

void HintManager::HideWhenFollowed()
{
    using Hint = HintSearch::Hint;
    // A hint that is still waiting for its delay is overtaken by the same events as one that shows: else it would come
    // up on a station the player has just seen to, and stand there until the guest is served.
    const auto hideWhen = [this]<class... Args>(Signal<Args...>& event, auto isOver) {
        event.Add(this, [this, isOver](Args... args) {
            const Hint hint = CurrentHint();
            // With nothing shown or waiting the target is null, so the rules below can follow
            // `hint.target` unchecked.
            if (!hint.target || !isOver(hint, args...)) return;
            // HideHint does nothing unless the pointer shows, so a waiting hint has to be dropped
            // here. Dropping one starts no cooldown.
            request.reset();
            HideHint();
        });
    };
    EventManager& events = *M::EM();

    hideWhen(events.OperativeTargetAdded,
             [](Hint hint, Ref<OperativeTarget> target, auto) { return hint.target->Object() == target->Object(); });
    hideWhen(events.OrderComplete, [](Hint hint, Ref<Order> order, bool) { return hint.customer == order->customer; });
    hideWhen(events.OrderService,
             [](Hint hint, auto, Ref<Order> order, auto&) { return hint.customer == order->customer; });
    hideWhen(events.SimpleServiceComplete,
             [](Hint hint, Ref<Customer> served, auto, bool) { return hint.customer == served; });
    hideWhen(events.Checkout, [](Hint hint, auto, Ref<CheckoutRegister> till) { return hint.target == till; });
    // A guest timing out in the till's line ends a hint on that till; for a target that is no till
    // the cast gives null and the hint stays.
    hideWhen(events.CustomerTimeout, [](Hint hint, Ref<OrderTarget> place, auto) {
        const Ref<CheckoutRegister> till = hint.target.As<CheckoutRegister>();
        return till && till->IsCheckoutLine(place);
    });
    hideWhen(events.ItemWasted, [](Hint hint, auto) { return bool(hint.target->GetComponent<ItemView>()); });
    // Applies to any hint, whatever it points at, once the operative who picked has no room left.
    hideWhen(events.ItemPicked, [](Hint, Ref<Operative> operative, auto) { return !operative->HasRoom(); });
    // A burnt dish takes no click, and no other event would take the arrow off it.
    hideWhen(events.CookerChangeState, [](Hint hint, Ref<ItemCooker> cooker, CookerState state, auto) {
        return state == CookerState::Burned && hint.target->Object() == cooker->Object();
    });
    hideWhen(events.OrderTargetSetDirty, [](Hint hint, Ref<OrderTarget> place, bool isDirty) {
        return !isDirty && hint.target->Object() == place->Object();
    });
}

void HintManager::Init()
{
    const Ref<SceneObject> pointer = Instantiate(hintPointerTemplate);
    hintPointer = pointer->GetComponent<HintPointer>();
    if (!hintPointer) hintPointer = pointer->AddComponent<HintPointer>();
    HideHint();
    hintPoints.clear();
    hintsEnabled = M::PP()->GetCurrentShowHints();
    initialized = true;
}

void HintManager::Clear()
{
    if (!initialized) return;
    HideHint();
    initialized = false;
}

// Keeps the choice in the profile, from which Init reads it back. DisableHints leaves the profile
// alone, so its effect lasts no longer than the next Init.
void HintManager::ToggleHints(bool value)
{
    hintsEnabled = value;
    M::PP()->SetCurrentShowHints(value);
}

void HintManager::DisableHints()
{
    hintsEnabled = false;
    HideHint();
}

HintManager::Suggestion HintManager::GetOperativeTarget(Ref<Order> order, Ref<Item> item)
{
    HintSearch::Priority priority;
    // Fills `priority`, so it has to run before the result is put together.
    const Ref<OperativeTarget> target = search.GetOperativeTarget(order, item, priority);
    return {target, priority.value, priority.top};
}

// The first point registered for an object stays, and later ones are ignored until Init empties
// the map; points registered before Init are lost.
void HintManager::RegisterHintPoint(Ref<SceneObject> target, Ref<HintPoint> hintPoint)
{
    hintPoints.try_emplace(target, hintPoint);
}

Ref<HintPoint> HintManager::GetHintPoint(Ref<Component> target) const
{
    const auto found = hintPoints.find(target->Object());
    return found == hintPoints.end() ? nullptr : found->second;
}

void HintManager::Update()
{
    // The timers run before the checks, so a cooldown or a waiting hint also moves on while a
    // tutorial blocks input.
    AdvanceTimers();
    if (M::IN() && M::IN()->TutorialBlockActive()) {
        if (M::DM()->autoplay) M::IN()->ForceTutorialClick();
        return;
    }
    if (!initialized || !hintPointer) return;
    // No event tells of a boat that is gone, or of a slot whose HUD has given way to the other.
    const Ref<Component> target = hintPointer->currentHintTarget;
    if (!hintsEnabled || !target || !target->Object()->IsActiveInScene()) HideHint();
    if (hintsEnabled && HintCooldownExpired() && HintPreSpawnTimerExpired() && !IsPointing()) ChooseHint();
}

void HintManager::AdvanceTimers()
{
    if (hintCooldown && (*hintCooldown -= Time::Delta()) <= 0) hintCooldown.reset();
    if (request && (request->timeLeft -= Time::Delta()) <= 0) {
        // The request is emptied as its hint is taken, so that the hint does not count as waiting
        // once it shows.
        const HintSearch::Hint hint = std::exchange(request, {})->hint;
        // The pointer goes with the scene of its level, which may have been left during the delay.
        if (hintPointer) hintPointer->DisplayHint(hint.target, hint.customer, true);
    }
}

float HintManager::CurrentThreshold() const
{
    if (M::DM()->autoplay) return SATISFACTION_THRESHOLD_IN_AUTOPLAY;
    // Given entries for 6 and 3 and five customers, 6 < 5 fails and 3 < 5 holds, so the entry for
    // 3 is used. The comparison is strict: exactly three customers fall through to the default.
    for (const SatisfactionThreshold& threshold : satisfactionThresholds) {
        if (threshold.customerCount < Count(M::OM()->customers)) return threshold.satisfactionValue;
    }
    return defaultThreshold;
}

void HintManager::ChooseHint()
{
    const HintSearch::Hint hint = search.Find(M::OM()->GetHintableCustomers(), CurrentThreshold());
    // Giving up here leaves no request and starts no cooldown, so a later Update can search again
    // at once.
    if (!hint.target || !IsClickable(hint.target) || IsBeingSeenTo(hint.target)) return;
    request = {hint, search.compoundItemInAssembly ? 0 : hintSpawnDelay};
}

bool HintManager::IsPointing() const { return hintPointer && hintPointer->IsActive(); }

HintSearch::Hint HintManager::CurrentHint() const
{
    if (IsPointing()) return {hintPointer->currentHintTarget, hintPointer->customer};
    return request ? request->hint : HintSearch::Hint();
}

void HintManager::HideHint()
{
    if (!IsPointing()) return;
    hintPointer->Hide();
    // The flag is used up as it is read: after a hint given during the assembly of a compound item
    // the next may follow without a pause, and unless a search sets it again, later ones wait the
    // usual cooldown.
    hintCooldown = std::exchange(search.compoundItemInAssembly, false) ? 0 : hintTimeCooldown;
}

} // namespace qs
