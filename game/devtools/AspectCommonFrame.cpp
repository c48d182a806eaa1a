#include "game/devtools/AspectCommonFrame.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraConfig.h"
#include "game/camera/CameraManager.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"

namespace qs {

namespace {

const Registration<AspectCommonFrame> registration("AspectCommonFrame");

} // namespace

void AspectCommonFrame::CalculateSize()
{
    const CameraConfig& config = *M::CFG()->cameraConfig;
    GetBordersFromCameraSettings(config.minCutsceneAspect, true);
    GetBordersFromCameraSettings(config.maxCutsceneAspect, false);
    for (const AspectRatioSettings& settings : config.keyGameplayAspects) GetBordersFromCameraSettings(settings, false);
}

void AspectCommonFrame::GetBordersFromCameraSettings(const AspectRatioSettings& settings, bool isFirstSetting)
{
    const Vec2 centre = settings.cameraPosition;
    const float halfHeight = settings.cameraSize, halfWidth = settings.cameraSize * settings.Value();
    if (isFirstSetting || centre.y + halfHeight < minTop) minTop = centre.y + halfHeight;
    if (isFirstSetting || centre.y - halfHeight > maxBottom) maxBottom = centre.y - halfHeight;
    if (isFirstSetting || centre.x + halfWidth < minRight) minRight = centre.x + halfWidth;
    if (isFirstSetting || centre.x - halfWidth > maxLeft) maxLeft = centre.x - halfWidth;
}

void AspectCommonFrame::DrawFrame()
{
    CalculateSize();
    const Vec2 size(std::abs(minRight - maxLeft), std::abs(minTop - maxBottom));
    RectTransform::Of(Object())->SetSize(size * C::PIXEL_PER_UNIT * M::CM()->SceneScale());
    Object()->SetPosition(Vec3(M::CM()->ScenePosition(), 0));
}

} // namespace qs
