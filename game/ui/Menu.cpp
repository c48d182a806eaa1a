/*
 * Shows and hides a menu by its object's active state, and sets up the camera again at each
 * showing.
 */
#include "game/ui/Menu.h"

#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/M.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<Menu> registration("Menu");
}

void Menu::Init() { InitCamera(); }

void Menu::InitCamera() { M::UI()->cameraManager->InitMenuCalculation(true); }

void Menu::Enable()
{
    // Comes before `Init`, so overrides of it run on an active object.
    Object()->SetActive(true);
    Init();
}

void Menu::Disable(std::function<void()> onFinish)
{
    Object()->SetActive(false);
    if (onFinish) onFinish();
}

} // namespace qs
