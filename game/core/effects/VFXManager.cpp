/*
 * Subscribes to one event in `Init` and starts a coroutine for each object that has to pulse.
 * `Pulse` clears a running pulse, waits a frame and then starts a named tween. The name is built
 * from the object's own, which lets a later call find that tween and stop it.
 */
#include "game/core/effects/VFXManager.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/production/Item.h"
#include "game/simulation/production/ItemCooker.h"

namespace qs {

namespace {

const Registration<VFXManager> registration("VFXManager");

constexpr float stationPulseTime = 1;
constexpr float stationPulse = -0.15f;

} // namespace

void VFXManager::Init() { M::EM()->OperativeTargetAdded.Add(this, &VFXManager::OnAddOperativeTarget); }

void VFXManager::OnAddOperativeTarget(Ref<OperativeTarget> target, Ref<Operative>)
{
    const auto pulse = [this](Ref<SceneObject> object) {
        DoPulse(object, "", nullptr, stationPulseTime, stationPulse, stationPulse);
    };

    // A forced target pulses itself, and its items are then left alone.
    if (target->forcePulseOnClick) return pulse(target->Object());
    for (const Ref<Item> item : target->FindAllInChildren<Item>()) {
        if (item->Object()->IsActiveInScene() && !item->GetComponent<ItemCooker>()) pulse(item->Object());
    }
}

void VFXManager::DoPulse(Ref<SceneObject> object, const std::string& onCompleteMethodName,
                         Ref<SceneObject> onCompleteTarget, float time, float pulseX, float pulseY)
{
    StartRoutine(Pulse(object, onCompleteMethodName, onCompleteTarget, time, {pulseX, pulseY}));
}

// Text and references are taken by value because the coroutine outlives the call in `DoPulse`.
Routine VFXManager::Pulse(Ref<SceneObject> object, std::string onCompleteMethodName, Ref<SceneObject> onCompleteTarget,
                          float time, Vec2 amount)
{
    const std::string tweenName = object->Name() + "pulseTween";
    const auto rest = [&] {
        Tween::Stop(object, tweenName);
        object->SetLocalScale(1);
    };

    rest();
    co_await NextFrame();
    // The object may have been destroyed during the wait.
    if (!object) co_return;
    // Again, for another pulse that was asked for in the same frame.
    rest();

    // A pausing popup may be waiting for the end of the pulse.
    const TimeMode mode = Time::Scale() == 0 ? TimeMode::Real : TimeMode::Scaled;
    Tween& tween = Tween::PunchScale(object, amount, time).Named(tweenName).On(mode);
    if (onCompleteMethodName.empty()) co_return;
    // The lambda holds copies, since the coroutine has ended by the time the tween completes.
    tween.Then([receiver = onCompleteTarget ? onCompleteTarget : object, onCompleteMethodName] {
        if (receiver) receiver->Call(onCompleteMethodName, Data());
    });
}

} // namespace qs
