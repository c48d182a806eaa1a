#pragma once

#include "engine/ui/events/InputModule.h"

namespace qs {

class Camera;
struct PointerEvent;

/// Works the UI with cursor objects in place of the mouse. A held button presses anew in every frame, and its release
/// submits whatever the cursor is over.
class ReticleCursorInputModule : public InputModule {
public:
    static void Describe(Schema<ReticleCursorInputModule>& schema);

    void OnFirstFrame() override;
    void Process() override;

private:
    void Press(PointerEvent& pointer) const;
    void Release(PointerEvent& pointer) const;

    Ref<Camera> eventCamera;
    std::vector<Ref<SceneObject>> cursorObjects;
    /// The action of each cursor.
    std::vector<std::string> submitButtons{"JoystickButton0", "P2Click", "P3Click", "P4Click"};
    /// Presses that are closer together, in seconds, are counted up.
    float multipleClicksTimeout = 0.5f;
};

} // namespace qs
