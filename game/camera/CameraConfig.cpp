/*
 * Describes the framing data and hands it to the `CameraManager`: the global configuration as it
 * stands, a location's after filling its gaps from the global one. Values are copied, so a later
 * change to the global configuration reaches a location only when its `Init` runs again.
 */
#include "game/camera/CameraConfig.h"

#include "engine/scene/Schema.h"
#include "game/camera/CameraManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"

namespace qs {
namespace {

const Registration<CameraConfig> registration("CameraConfig");
const Registration<LocationCameraConfig, CameraConfig> locationRegistration("LocationCameraConfig");

} // namespace

void AspectRatioSettings::Describe(Schema<AspectRatioSettings>& schema)
{
    schema.Field("aspectX", &AspectRatioSettings::aspectX)
        .Field("aspectY", &AspectRatioSettings::aspectY)
        .Field("cameraSize", &AspectRatioSettings::cameraSize)
        .Field("cameraPosition", &AspectRatioSettings::cameraPosition);
}

void CameraConfig::Describe(Schema<CameraConfig>& schema)
{
    schema.Field("useUpperLimit", &CameraConfig::useUpperLimit)
        .Field("upperLimit", &CameraConfig::upperLimit)
        .Field("maxGameplayAspect", &CameraConfig::maxGameplayAspect)
        .Field("keyGameplayAspects", &CameraConfig::keyGameplayAspects)
        .Field("minGameplayAspect", &CameraConfig::minGameplayAspect)
        .Field("hudOrientationBorderX", &CameraConfig::hudOrientationBorderX)
        .Field("hudOrientationBorderY", &CameraConfig::hudOrientationBorderY)
        .Field("maxCutsceneAspect", &CameraConfig::maxCutsceneAspect)
        .Field("keyCutsceneAspects", &CameraConfig::keyCutsceneAspects)
        .Field("minCutsceneAspect", &CameraConfig::minCutsceneAspect)
        .Field("maxMenuAspect", &CameraConfig::maxMenuAspect)
        .Field("minMenuAspect", &CameraConfig::minMenuAspect);
}

// The camera manager must already exist, as it is not tested here.
void CameraConfig::Init() { M::CM()->SetGlobalCameraConfig(this); }

void LocationCameraConfig::Describe(Schema<LocationCameraConfig>& schema)
{
    schema.Field("overrideGlobalMenuAspect", &LocationCameraConfig::overrideGlobalMenuAspect)
        .Field("overrideGlobalCutsceneAspect", &LocationCameraConfig::overrideGlobalCutsceneAspect)
        .Field("overrideGlobalGameplayAspect", &LocationCameraConfig::overrideGlobalGameplayAspect);
}

void LocationCameraConfig::Init()
{
    // Comes before the handover, so that the manager never receives a half-filled configuration.
    // Without a global one the location keeps its own values, and this runs at each enabling.
    if (M::CFG() && M::CFG()->cameraConfig) InheritFrom(*M::CFG()->cameraConfig);
    if (M::CM()) M::CM()->SetLocationCameraConfig(this);
}

// Each flag covers a group of values. The upper limit and the HUD's border belong to no group and
// always stay the location's own.
void LocationCameraConfig::InheritFrom(const CameraConfig& global)
{
    // The two ends and the keys between them move together, since the interpolation needs one list
    // that runs from wide to narrow, and a mixture could break that order.
    if (!overrideGlobalGameplayAspect) {
        maxGameplayAspect = global.maxGameplayAspect;
        keyGameplayAspects = global.keyGameplayAspects;
        minGameplayAspect = global.minGameplayAspect;
    }
    // The cutscene keys between the two ends are always the location's own.
    if (!overrideGlobalCutsceneAspect) {
        maxCutsceneAspect = global.maxCutsceneAspect;
        minCutsceneAspect = global.minCutsceneAspect;
    }
    if (!overrideGlobalMenuAspect) {
        maxMenuAspect = global.maxMenuAspect;
        minMenuAspect = global.minMenuAspect;
    }
}

} // namespace qs
