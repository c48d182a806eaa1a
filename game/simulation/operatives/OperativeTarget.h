#pragma once

#include "game/simulation/operatives/Operative.h"
#include "game/simulation/paths/PathTarget.h"

namespace qs {

class Mechanics;
class SkeletonAnimation;
class SpriteRenderer;

/// What came of a visit. `NoNo` is a refusal.
enum class InteractionType { Default, Service, Cleaning, Checkout, NoNo };

/// A place where an operative works. What the work does is up to the `Mechanics` on the same object. The target blinks
/// while it is scheduled, and may queue a follow-up target or unlock another one.
///
/// The work is a routine that runs on the operative, so that it ends properly even if the target goes meanwhile.
class OperativeTarget : public PathTarget {
public:
    using InteractionType = qs::InteractionType;
    enum class PostInteractionTargetBehaviour { Always, OnSuccess, WhenIdle };

    static void Describe(Schema<OperativeTarget>& schema);

    /// An operative has arrived. If another is still at work here, its visit ends at once.
    void Interact(Ref<PathWalker> walker, std::function<void()> onFinish) override;
    /// Where an operative that was sent here really goes.
    virtual Ref<OperativeTarget> GetTarget() { return this; }
    virtual void OnTargetAdded();
    /// Schedules a visit, as a click on it does.
    void OnBubbleCicked();

    /// Who takes a click on it: `operativeRole`, or the cleaner while it is dirty.
    Operative::Role OperativeRole() const;
    bool IsWorking() const { return working; }
    void PlayInteractionAnimation(Ref<PathWalker> walker, const std::string& animationName) const;

    void StartBlinking();
    void StopBlinking() { blink = false; }
    /// Stops blinking unless that operative will come again.
    void StopBlinkingIfDone(const Operative& visitor);
    bool IsBlinking() const { return blink; }

    Operative::Role operativeRole = Operative::Role::Main;
    /// The kind of the latest interaction.
    InteractionType interactionType = InteractionType::Default;
    /// Of the latest interaction.
    Ref<Operative> operative;
    /// Empty means "work".
    std::string interactionAnimation;
    /// A click pulses the whole target instead of the items on it.
    bool forcePulseOnClick = false;
    bool disappearAfterInteraction = false;

    Ref<PathTarget> targetToUnlock;
    float unlockDelay = 0;

    Ref<OperativeTarget> postInteractionTarget;
    PostInteractionTargetBehaviour postInteractionTargetBehaviour = PostInteractionTargetBehaviour::Always;
    bool ignoreLockForPostInteractionTaret = false;

protected:
    virtual std::vector<Ref<SpriteRenderer>> GetSpriteRenderersToBlink() const;
    virtual std::vector<Ref<SkeletonAnimation>> GetMeshRenderersToBlink() const;
    virtual void UnlockNextTarget();

    /// Notes an operative's arrival and tells whether it may work here. If not, its visit has been ended.
    bool Admit(Ref<Operative> worker, bool taken, std::function<void()>& onFinish);
    void ScheduleUnlock();
    void ReportInteraction(InteractionType type);
    void PlayWorkAnimation(Ref<Operative> worker) const;
    void PerformStageAction() const;
    void HandlePostInteractionTarget(InteractionType type, bool breakLock);

    bool working = false;

private:
    Routine Interaction(Ref<Operative> worker, std::function<void()> onFinish, Ref<Mechanics> mechanics);
    Routine Blink();

    bool blink = false;
    RoutineHandle blinking;
};

/// Switches every sprite renderer and collider on and below the object.
void SetShownAndClickable(Ref<SceneObject> object, bool on);

} // namespace qs
