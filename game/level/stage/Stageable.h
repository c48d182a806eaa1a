#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Picture;
class SlaveStageable;

/// A piece of scenery that steps through stages, by interaction or by a timer: a floor that gets dirtier, a boat being
/// mended. Each stage has a picture, an animation and an object to show or hide.
class Stageable : public Component {
public:
    enum class ActionType { None, NextStage, PreviousStage, Loop, SpecificStage };

    struct Stage {
        enum class stageObectsActionType { Enable, Disable };

        static void Describe(Schema<Stage>& schema);

        Asset<Picture> stageSprite;
        std::string stageAnimation;
        Ref<SceneObject> stageSceneObject;
        stageObectsActionType stageObjectsAction = stageObectsActionType::Enable;
    };

    static void Describe(Schema<Stageable>& schema);

    void Init();
    /// An index out of range only restarts the timer.
    void SetStage(int index);
    void NextStage() { SetStage(currentStageIndex + 1); }
    void PreviousStage() { SetStage(currentStageIndex - 1); }
    int CurrentStageIndex() const { return currentStageIndex; }

    void Interact() { Interact(actionType); }
    virtual void Interact(ActionType action);

    /// These follow every action of this one.
    std::vector<Ref<SlaveStageable>> slaveStageables;
    std::vector<Stage> stages;
    int initialStageIndex = 0;
    ActionType actionType = ActionType::None;
    ActionType autoActionType = ActionType::None;
    float autoActionTimeout = 0;
    int actionTargetStageIndex = 0;

private:
    void Update() override;
    void Show(const Stage& stage);

    int currentStageIndex = 0;
    bool haltAutoActionUntilFirstAction = false;
    float timer = 0;
};

/// Hands its interactions to its master, which passes them on to all of its slaves.
class SlaveStageable : public Stageable {
public:
    using Stageable::Interact;
    void Interact(ActionType action) override;
    void SlaveInteract(ActionType action) { Stageable::Interact(action); }
    void SetMaster(Ref<Stageable> master) { masterStageable = master; }

private:
    Ref<Stageable> masterStageable;
};

} // namespace qs
