#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qs {

class AnimatorController;
struct AnimatorState;
struct AnimatorTransition;
class AnimatedProperty;

/// Runs an `AnimatorController`, a state machine of clips, on its object and those below (docs/formats/animators.md).
/// Disabling or deactivating it resets the machine. Parameters that the controller does not have are ignored.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts the new machine from its beginning.
    void SetController(Asset<AnimatorController> value);

    /// It stays set until an update takes a transition by it. Ignored while the object is inactive.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { std::erase(triggers, name); }
    bool IsTriggerSet(const std::string& name) const { return Contains(triggers, name); }
    bool HasTrigger(const std::string& name) const;

    void SetBool(const std::string& name, bool value) { SetNumber(name, value); }
    bool GetBool(const std::string& name) const { return GetNumber(name) != 0; }
    void SetNumber(const std::string& name, float value) { numbers[name] = value; }
    float GetNumber(const std::string& name) const;

    /// Multiplies the speed of every state.
    void SetSpeed(float value) { overallSpeed = value; }

    // Empty and zero without a controller.
    std::string StateName(int layer = 0) const;
    float StateLength(int layer = 0) const;
    /// Seconds into the state's clip.
    float StateTime(int layer = 0) const;
    /// Jumps into a state, past the events on the way there. Ignored while inactive, or when there is no such state.
    void Seek(const std::string& state, float seconds, int layer = 0);

private:
    struct Playhead {
        const AnimatorState* state = nullptr;
        float time = 0;
        int nextEvent = 0;
        bool finished = false;
    };

    void OnEnabled() override { Restart(); }
    void OnDisabled() override;
    void Animate() override;

    void Restart();
    void Bind();
    void TakeTransitions();
    /// An empty trigger asks for a transition that goes by booleans alone.
    bool TakeTransition(int layer, const std::string& trigger);
    bool Allows(const AnimatorTransition& transition, const std::string& trigger) const;
    void Enter(int layer, int state);
    void Advance(int layer, float seconds);
    void Pose(int layer);
    void RaiseEvents(int layer);
    Ref<SceneObject> Receiver(const std::string& operation) const;

    Asset<AnimatorController> controller;
    float overallSpeed = 1;
    std::vector<std::string> triggers;
    std::map<std::string, float> numbers;
    /// One for each layer while the machine runs.
    std::vector<Playhead> playheads;
    std::vector<AnimatedProperty> properties;
    bool bound = false;
    /// Changes with every reset, by which a step notices that a call it made has pulled the machine from under it.
    int run = 0;
};

} // namespace qs
