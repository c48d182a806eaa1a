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

Rect GetBordersFromCameraSettings(const AspectRatioSettings& settings)
{
    return Rect::Around(settings.cameraPosition, Vec2(settings.Value(), 1) * settings.cameraSize * 2.0f);
}

Vec2 CalculateSize(const CameraConfig& config)
{
    Rect common = GetBordersFromCameraSettings(config.minCutsceneAspect);
    const auto narrowTo = [&](const AspectRatioSettings& settings) {
        const Rect view = GetBordersFromCameraSettings(settings);
        common = {glm::max(common.min, view.min), glm::min(common.max, view.max)};
    };
    narrowTo(config.maxCutsceneAspect);
    std::ranges::for_each(config.keyGameplayAspects, narrowTo);
    return glm::abs(common.Size());
}

} // namespace

void AspectCommonFrame::DrawFrame() const
{
    const Vec2 size = CalculateSize(*M::CFG()->cameraConfig) * C::PIXEL_PER_UNIT * M::CM()->SceneScale();
    RectTransform::Of(Object())->SetSize(size);
    Object()->SetPosition(Vec3(M::CM()->ScenePosition(), 0));
}

} // namespace qs
