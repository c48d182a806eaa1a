#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;

/// The marker that draws the eye to a menu button with something new behind it.
class Notification : public Component {
public:
    static void Describe(Schema<Notification>& schema);

    void StartNotification() { Show(true); }
    void StopNotification() { Show(false); }

private:
    void Show(bool shown);

    Ref<SceneObject> labelObject;
    Ref<Animator> animator;
};

} // namespace qs
