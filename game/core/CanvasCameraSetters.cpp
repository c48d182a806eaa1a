/*
 * Two components that, on their first frame, give the canvas they sit beside a camera: one the
 * camera manager's gameplay camera, the other the main camera.
 */
#include "game/core/CanvasCameraSetters.h"

#use Camera Schema Canvas CameraManager M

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
