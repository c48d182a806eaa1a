/*
 * Moves an object through a list of stages, each with its animation, sprite and an optional scene
 * object to show or hide. Changes go through SetStage, which restarts the timer, swaps the stages
 * and announces the result. Interact turns an action into such a change and passes it on to the
 * slaves, while Update triggers the automatic action when the timer runs out. A slave hands its
 * own interactions to its master, so that the group acts together.
 */
#include "game/level/stage/Stageable.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/simulation/actors/Actor.h"

namespace qs {
namespace {

const Registration<Stageable> registration("Stageable");
const Registration<SlaveStageable, Stageable> slaveRegistration("SlaveStageable");

// Entering a stage applies its action and leaving undoes it: an object that is not set to Enable
// is hidden on entering (true == false) and shown again on leaving (false == false).
void SwitchObject(const Stageable::Stage& stage, bool entering)
{
    const bool shownInStage = stage.stageObjectsAction == Stageable::Stage::stageObectsActionType::Enable;
    if (stage.stageSceneObject) stage.stageSceneObject->SetActive(entering == shownInStage);
}

} // namespace

void Stageable::Stage::Describe(Schema<Stage>& schema)
{
    schema.Field("stageSprite", &Stage::stageSprite)
        .Field("stageAnimation", &Stage::stageAnimation)
        .Field("stageSceneObject", &Stage::stageSceneObject)
        .Field("stageObjectsAction", &Stage::stageObjectsAction);
}

void Stageable::Describe(Schema<Stageable>& schema)
{
    schema.Field("slaveStageables", &Stageable::slaveStageables)
        .Field("stages", &Stageable::stages)
        .Field("initialStageIndex", &Stageable::initialStageIndex)
        .Field("actionType", &Stageable::actionType)
        .Field("autoActionType", &Stageable::autoActionType)
        .Field("autoActionTimeout", &Stageable::autoActionTimeout)
        .Field("haltAutoActionUntilFirstAction", &Stageable::haltAutoActionUntilFirstAction)
        .Field("actionTargetStageIndex", &Stageable::actionTargetStageIndex)
        .Operation("NextStage", &Stageable::NextStage)
        .Operation("PreviousStage", &Stageable::PreviousStage)
        .Operation("SetStage", &Stageable::SetStage);
}

void Stageable::Init()
{
    if (const Ref<Actor> actor = GetComponent<Actor>()) actor->Init();
    // With three stages, 7 becomes 2 and -1 becomes 0. An empty list also gives 0, which SetStage
    // then refuses.
    initialStageIndex = std::clamp(initialStageIndex, 0, std::max(0, Count(stages) - 1));
    SetStage(initialStageIndex);
    for (const Ref<SlaveStageable>& slave : slaveStageables) slave->SetMaster(this);
}

void Stageable::SetStage(int index)
{
    // Restarted even when the index is refused, so an automatic action that leads nowhere waits a
    // full timeout before it is tried again.
    timer = autoActionTimeout;
    if (index < 0 || index >= Count(stages)) return;
    // The old stage is left before the new one is entered, so an object that both use ends up as
    // the new one wants it.
    SwitchObject(stages[currentStageIndex], false);
    currentStageIndex = index;
    Show(stages[index]);
    M::EM()->OnStageableChanged(this, index);
}

void Stageable::Show(const Stage& stage)
{
    if (const Ref<Actor> actor = GetComponent<Actor>()) actor->PlayAnimation(stage.stageAnimation, true);
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->SetPicture(stage.stageSprite);
    SwitchObject(stage, true);
}

void Stageable::Interact(ActionType action)
{
    // Any action counts as the first one, even None.
    haltAutoActionUntilFirstAction = false;
    switch (action) {
    case ActionType::None: break;
    case ActionType::NextStage: NextStage(); break;
    case ActionType::PreviousStage: PreviousStage(); break;
    case ActionType::Loop: SetStage(currentStageIndex + 1 < Count(stages) ? currentStageIndex + 1 : 0); break;
    case ActionType::SpecificStage: SetStage(actionTargetStageIndex); break;
    }
    // Slaves are not sent Interact, since theirs leads back to this master and the two would call
    // each other without end.
    for (const Ref<SlaveStageable>& slave : slaveStageables) slave->SlaveInteract(action);
}

void Stageable::Update()
{
    if (autoActionType == ActionType::None || haltAutoActionUntilFirstAction) return;
    // Tested before the time is taken off: a timeout of 1 with steps of 0.4 falls to -0.2 in the
    // third update and acts in the fourth.
    if (timer < 0) Interact(autoActionType);
    else timer -= Time::Delta();
}

void SlaveStageable::Interact(ActionType action)
{
    // Until Init of a master has claimed it, a slave ignores interactions.
    if (masterStageable) masterStageable->Interact(action);
}

} // namespace qs
