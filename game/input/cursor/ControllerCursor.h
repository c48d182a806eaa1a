#pragma once

#include "engine/scene/Component.h"

namespace qs {

class BoxCollider;
class CursorReceiver;
class InputModule;
class SelectableMap;

/// A pointer that the stick moves, for what navigation cannot land on. While it is shown it also works the UI.
class ControllerCursor : public Component {
public:
    static void Describe(Schema<ControllerCursor>& schema);

    /// By one frame of real time, within the gameplay camera's view.
    void Move(Vec2 axis);
    bool IsActive() const { return isActive; }
    void SetActive(bool value);
    void ToggleActive() { SetActive(!isActive); }
    /// Puts it on the map's selection, if there is one.
    void SetPosition(Ref<SelectableMap> map);

    void RegisterReceiver(Ref<CursorReceiver> receiver) { currentReceiver = receiver; }
    void UnregisterReceiver(Ref<CursorReceiver> receiver);
    /// The object of the receiver in range, or none.
    Ref<SceneObject> GetReceiver();

    /// In world units.
    float interactionRange = 0.3f;

private:
    /// In world units a second, at full tilt.
    float speed = 5;
    Ref<InputModule> standardInputModule, reticleCursorInputModule;

    bool isActive = false;
    Ref<CursorReceiver> currentReceiver;
};

/// Makes its object the cursor's target while the cursor is near, whatever else lies under it.
class CursorReceiver : public Component {
public:
    /// In the scene, with its collider enabled.
    bool IsActive() const;

private:
    void OnCreated() override;
    void Update() override;

    Ref<ControllerCursor> cursor;
    Ref<BoxCollider> collider;
};

} // namespace qs
