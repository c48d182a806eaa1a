#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Operative;
class OperativeTarget;

/// Gives a station a short elastic pulse when the player sends an operative to it, and any other object on request.
class VFXManager : public Component {
public:
    void Init();

    /// Throws the object's scale by the amount and lets it swing back to 1; a pulse under way starts again.
    /// At the end the named operation, if any, is called on `onCompleteTarget`, or else on the object.
    void DoPulse(Ref<SceneObject> object, const std::string& onCompleteMethodName, Ref<SceneObject> onCompleteTarget,
                 float time, float pulseX, float pulseY);

private:
    void OnAddOperativeTarget(Ref<OperativeTarget> target, Ref<Operative>);
    Routine Pulse(Ref<SceneObject> object, std::string onCompleteMethodName, Ref<SceneObject> onCompleteTarget,
                  float time, Vec2 amount);
};

} // namespace qs
