#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Actor;
class Bubble;
class PathTarget;
class SelectableStation;

/// A story figure that makes its way from stop to stop towards a goal. A click sends it home to start again.
class ClickableActor : public Component {
public:
    void Init(Ref<PathTarget> home, bool ignoreClicksWhileWalking);
    void SetTargets(std::vector<Ref<PathTarget>> stops) { targets = std::move(stops); }
    /// Those who strike a pose whenever this one reaches a stop.
    void SetAssociatedActors(std::vector<Ref<Actor>> actors) { associatedActors = std::move(actors); }
    void SetWalkAnimationName(std::string animationName) { walkAnimationName = std::move(animationName); }

    void TryReachTarget();
    void OnClick();

    int currentTargetIndex = 0;
    bool walks = false;
    /// The station that stands for this figure in controller navigation while it waits there.
    Ref<SelectableStation> currentlyOccupiedSelectableStation;

private:
    void WalkTo(Ref<PathTarget> stop, bool atStorySpeed, const std::string& animation);
    Routine OnReachTarget(Ref<PathTarget> stop);
    void StrikePoses(Ref<PathTarget> stop);
    void LeaveStop();

    Ref<PathTarget> homeTarget;
    std::vector<Ref<PathTarget>> targets;
    std::vector<Ref<Actor>> associatedActors;
    std::string walkAnimationName;
    Ref<Bubble> bubble;
    RoutineHandle waitingAtStop;
    bool targetReached = false;
    bool ignoreClicksBetweenStops = false;
};

} // namespace qs
