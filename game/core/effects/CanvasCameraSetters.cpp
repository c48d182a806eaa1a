#include "game/core/effects/CanvasCameraSetters.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"

namespace qs {

namespace {
const Registration<CanvasCameraSetter> gameplayRegistration("CanvasCameraSetter");
const Registration<MainMenuCanvasSetter> menuRegistration("MainMenuCanvasSetter");
} // namespace

void CanvasCameraSetter::OnFirstFrame()
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetCamera(M::CM()->gameplayCamera);
}

void MainMenuCanvasSetter::OnFirstFrame() { GetComponent<Canvas>()->SetCamera(Camera::Main()); }

} // namespace qs
