#pragma once

#include "engine/scene/Component.h"

// References do not cross scenes, so these find the camera for a canvas of a location or a menu scene.
namespace qs {

/// Shows its object's canvas through the gameplay camera.
class CanvasCameraSetter : public Component {
    void OnFirstFrame() override;
};

/// Shows its object's canvas through the main camera.
class MainMenuCanvasSetter : public Component {
    void OnFirstFrame() override;
};

} // namespace qs
