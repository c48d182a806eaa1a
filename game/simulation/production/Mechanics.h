#pragma once

#include "game/simulation/operatives/OperativeTarget.h"

namespace qs {

/// What working at a station does. The `OperativeTarget` on the same object starts the action, asks whether it will
/// succeed, waits the work time, and ends it.
class Mechanics : public Component {
public:
    /// Tells whether the action started, and so must be ended.
    virtual bool TryActionStart(Ref<Operative> operative);
    virtual void OnActionStart(Ref<Operative> operative);
    virtual void OnActionEnd(Ref<Operative> /*operative*/) {}
    virtual bool PredictSuccess() const { return true; }

    virtual InteractionType GetFailInteractionType() const { return InteractionType::NoNo; }
    virtual InteractionType GetSuccessInteractionType() const { return InteractionType::Default; }
    InteractionType GetInteractionType() const;
};

} // namespace qs
