/*
 * Carries an operative's visit from the click to the follow-up. A click puts the target on the
 * schedule of the operative whose role fits, and an arrival goes through `Interact` and `Admit` to
 * the `Interaction` routine. `working` keeps a second operative out meanwhile, and `operative`
 * remembers the last one admitted, for the follow-up. `onFinish` ends the visit, so refusals have
 * to call it too. Blinking runs beside this as a routine of its own, steered by the `blink` flag.
 */
#include "game/simulation/operatives/OperativeTarget.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/M.h"
#include "game/data/BalanceManager.h"
#include "game/data/PlayerProfile.h"
#include "game/level/stage/Stageable.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/operatives/ServicePoint.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"
#include "game/simulation/scoring/GameplayManager.h"

namespace qs {
namespace {

const Registration<OperativeTarget, PathTarget> registration("OperativeTarget");

// Seconds for one swing from the normal look to the strongest and back.
constexpr float blinkPeriod = 0.5f;
constexpr float blinkDepth = 0.375f;

/// Darkens pictures and lights figures up, and puts them back as they were when it goes.
class Shimmer {
public:
    // The colours are read before the first `Set`, and every later change starts from them. A
    // picture listed twice therefore does no harm.
    Shimmer(const std::vector<Ref<SpriteRenderer>>& pictures, std::vector<Ref<SkeletonAnimation>> skeletons)
        : figures(std::move(skeletons))
    {
        for (const Ref<SpriteRenderer>& sprite : pictures) sprites.emplace_back(sprite, sprite->GetColor());
    }
    // A copy would put the colours back when it went, while the first one was still blinking.
    Shimmer(const Shimmer&) = delete;
    Shimmer& operator=(const Shimmer&) = delete;
    ~Shimmer() { Set(0); }

    void Set(float amount) const
    {
        for (const auto& [sprite, color] : sprites) {
            // Alpha is read afresh, so a fade that runs during the blinking is kept.
            if (sprite) sprite->SetColor({color.r - amount, color.g - amount, color.b - amount, sprite->Alpha()});
        }
        for (const Ref<SkeletonAnimation>& figure : figures) {
            if (figure) figure->SetHighlight(amount);
        }
    }

private:
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> sprites;
    std::vector<Ref<SkeletonAnimation>> figures;
};

} // namespace

void OperativeTarget::Describe(Schema<OperativeTarget>& schema)
{
    schema.Field("operativeRole", &OperativeTarget::operativeRole)
        .Field("interactionAnimation", &OperativeTarget::interactionAnimation)
        .Field("forcePulseOnClick", &OperativeTarget::forcePulseOnClick)
        .Field("disappearAfterInteraction", &OperativeTarget::disappearAfterInteraction)
        .Field("targetToUnlock", &OperativeTarget::targetToUnlock)
        .Field("unlockDelay", &OperativeTarget::unlockDelay)
        .Field("postInteractionTarget", &OperativeTarget::postInteractionTarget)
        .Field("postInteractionTargetBehaviour", &OperativeTarget::postInteractionTargetBehaviour)
        .Field("ignoreLockForPostInteractionTaret", &OperativeTarget::ignoreLockForPostInteractionTaret);
}

// Asked anew at each click, so the same target calls the cleaner while dirty and its usual
// operative afterwards. Both components are needed for that; otherwise `operativeRole` holds.
Operative::Role OperativeTarget::OperativeRole() const
{
    const Ref<ServicePoint> point = GetComponent<ServicePoint>();
    const Ref<OrderTarget> place = GetComponent<OrderTarget>();
    return point && place && place->NeedsCleaning() ? point->cleaner : operativeRole;
}

void OperativeTarget::OnBubbleCicked()
{
    if (Ref<Operative> worker = Operative::ForRole(OperativeRole())) worker->AddTarget(this);
}

// Holds the customer's patience while an operative is due. `ServicePoint::ReferToRegister` may let
// it run again.
void OperativeTarget::OnTargetAdded()
{
    StartBlinking();
    const Ref<OrderTarget> place = GetComponent<OrderTarget>();
    if (place && place->customer) place->customer->AllowSatisfactionDrop(false);
}

void OperativeTarget::Interact(Ref<PathWalker> walker, std::function<void()> onFinish)
{
    const Ref<Operative> worker = walker.As<Operative>();
    // On a refusal `Admit` has already called `onFinish`; calling it here as well would end the
    // visit twice.
    if (!Admit(worker, working, onFinish)) return;

    if (Ref<Mechanics> mechanics = GetComponent<Mechanics>()) {
        worker->StartRoutine(Interaction(worker, std::move(onFinish), mechanics));
        return;
    }
    // Without `Mechanics` there is no work time to wait for, so the visit ends within this call.
    PlayWorkAnimation(worker);
    worker->SetVirtualItem(nullptr);
    onFinish();
}

// `onFinish` is taken by reference because an empty one is replaced with a function that does
// nothing, which lets callers call it untested. The visit is recorded and the blinking checked
// even when the place is taken; only `operative` is left alone then, as it belongs to the one at
// work.
bool OperativeTarget::Admit(Ref<Operative> worker, bool taken, std::function<void()>& onFinish)
{
    if (!onFinish) onFinish = [] {};
    if (worker) {
        M::PP()->VisitOperativeTarget(Name());
        StopBlinkingIfDone(*worker);
    }
    if (!worker || taken) {
        onFinish();
        return false;
    }
    operative = worker;
    return true;
}

Routine OperativeTarget::Interaction(Ref<Operative> worker, std::function<void()> onFinish, Ref<Mechanics> mechanics)
{
    // From here until the wait is over, `Admit` turns other operatives away.
    working = true;
    // Kept across the wait, so that `OnActionEnd` follows only an action that did start.
    const bool actionStarted = mechanics->TryActionStart(worker);
    // The refusal gesture is started, not awaited: the work time below passes in both cases.
    if (mechanics->PredictSuccess()) PlayWorkAnimation(worker);
    else worker->StartRoutine(worker->NoRoutine());
    ReportInteraction(mechanics->GetInteractionType());
    co_await Seconds(M::BM()->GetValue("workTime", Object()));

    // Cleared before the steps that follow, so that a visit they bring about is not refused as a
    // second one.
    working = false;
    if (actionStarted) mechanics->OnActionEnd(worker);
    PerformStageAction();
    ScheduleUnlock();
    if (disappearAfterInteraction) SetShownAndClickable(Object(), false);
    // Queued before `onFinish`, so the operative already has the follow-up on its schedule when
    // its visit ends.
    HandlePostInteractionTarget(InteractionType::Default, worker->targetLock);
    onFinish();
}

void OperativeTarget::ReportInteraction(InteractionType type)
{
    interactionType = type;
    M::GM()->CheckInteractionSeries(type);
}

// The walker must not be null, but it may lack an actor, and then nothing plays.
void OperativeTarget::PlayInteractionAnimation(Ref<PathWalker> walker, const std::string& animationName) const
{
    if (Ref<Actor> actor = walker->GetActor()) {
        actor->PlayAnimation(workDirection, animationName.empty() ? "work" : animationName, true);
    }
}

void OperativeTarget::PlayWorkAnimation(Ref<Operative> worker) const
{
    PlayInteractionAnimation(worker, interactionAnimation);
}

void OperativeTarget::PerformStageAction() const
{
    if (Ref<Stageable> stageable = GetComponent<Stageable>()) stageable->Interact();
}

// The call goes through a virtual method, so a derived class can add to the unlocking.
void OperativeTarget::ScheduleUnlock()
{
    if (targetToUnlock) CallAfter(unlockDelay, &OperativeTarget::UnlockNextTarget);
}

void OperativeTarget::UnlockNextTarget()
{
    // Tested again, because the target may have gone during the delay.
    if (targetToUnlock) targetToUnlock->Object()->SetActive(true);
}

// `type` matters only to `OnSuccess`, which drops the follow-up after a `NoNo`. `WhenIdle` drops
// it if the operative has anything else scheduled. `Always` needs just an admitted operative and a
// target.
void OperativeTarget::HandlePostInteractionTarget(InteractionType type, bool breakLock)
{
    using enum PostInteractionTargetBehaviour;
    if (!operative || !postInteractionTarget) return;
    if (postInteractionTargetBehaviour == OnSuccess && type == InteractionType::NoNo) return;
    if (postInteractionTargetBehaviour == WhenIdle && operative->HasyAnyTargetInSchedule()) return;
    operative->AddTarget(postInteractionTarget, true, breakLock, ignoreLockForPostInteractionTaret);
}

// Blinking.

void OperativeTarget::StartBlinking()
{
    // `StopBlinking` only clears the flag, and the routine notices at its next frame. If blinking
    // is wanted again before that, the running routine carries on; a second one would take the
    // darkened colours for the normal ones.
    blink = true;
    if (!blinking.IsRunning()) blinking = StartRoutine(Blink());
}

void OperativeTarget::StopBlinkingIfDone(const Operative& visitor)
{
    if (!visitor.HasTargetInSchedule(this)) StopBlinking();
}

Routine OperativeTarget::Blink()
{
    // Read off the clock, not added up step by step, whose uneven halves would leave the pictures lighter each time.
    const Shimmer shimmer(GetSpriteRenderersToBlink(), GetMeshRenderersToBlink());
    for (float time = 0; blink; time += Time::Delta()) {
        const float phase = std::fmod(time, blinkPeriod) / blinkPeriod;
        // A triangle wave: at 0 s the amount is 0, at 0.125 s the phase is 0.25 and the amount
        // 0.1875, at 0.25 s it peaks at 0.375, and at 0.5 s it is back at 0. When the loop ends,
        // `shimmer` goes and restores the look.
        shimmer.Set(blinkDepth * (1 - std::abs(2 * phase - 1)));
        co_await NextFrame();
    }
}

std::vector<Ref<SpriteRenderer>> OperativeTarget::GetSpriteRenderersToBlink() const
{
    const std::vector<Ref<Item>> items = FindAllInChildren<Item>();
    // With items present only they blink, not the furniture around them. If all of them are
    // cookers, the list stays empty.
    if (items.empty()) return FindAllInChildren<SpriteRenderer>();

    std::vector<Ref<SpriteRenderer>> sprites;
    for (const Ref<Item>& item : items) {
        if (item->GetComponent<ItemCooker>()) continue;
        // A pile is drawn by the objects below its item; its own picture alone would leave it unlit when scheduled.
        const std::vector<Ref<SpriteRenderer>> pictures = item->FindAllInChildren<SpriteRenderer>();
        sprites.insert(sprites.end(), pictures.begin(), pictures.end());
    }
    return sprites;
}

std::vector<Ref<SkeletonAnimation>> OperativeTarget::GetMeshRenderersToBlink() const
{
    // The first entry is null on a target without a skeleton; `Shimmer` passes over it.
    std::vector<Ref<SkeletonAnimation>> figures{GetComponent<SkeletonAnimation>()};
    if (Ref<OrderTarget> place = GetComponent<OrderTarget>(); place && place->customer) {
        for (const Ref<Actor>& actor : place->customer->GroupActors()) figures.push_back(actor->skeletonAnimation);
    }
    return figures;
}

// The object itself stays active. Switching on also enables parts that had been disabled one by
// one before.
void SetShownAndClickable(Ref<SceneObject> object, bool on)
{
    for (const Ref<SpriteRenderer>& sprite : object->FindAllInChildren<SpriteRenderer>()) sprite->SetEnabled(on);
    for (const Ref<Collider>& collider : object->FindAllInChildren<Collider>()) collider->SetEnabled(on);
}

} // namespace qs
