#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// The view at one key shape of the screen.
struct AspectRatioSettings {
    static void Describe(Schema<AspectRatioSettings>& schema);

    float Value() const { return aspectX / aspectY; }

    float aspectX = 16, aspectY = 9;
    /// Half the height of the view.
    float cameraSize = 5;
    Vec2 cameraPosition{0};
};

/// How menus, gameplay and cutscenes are framed at key shapes of the screen. Lists of keys run from wide to narrow.
class CameraConfig : public Component {
public:
    static void Describe(Schema<CameraConfig>& schema);

    virtual void Init();
    /// At this ratio and below the HUD lies along the bottom; above it, down the left side.
    float HudOrientationBorderAspect() const { return hudOrientationBorderX / hudOrientationBorderY; }

    /// The top of the view never passes `upperLimit`.
    bool useUpperLimit = false;
    float upperLimit = 8.5f;

    AspectRatioSettings maxGameplayAspect{2960, 1440, 5.1f, {-0.77f, 0.41f}};
    /// Two keys at the HUD's border make the view change in one step just where the HUD changes sides.
    std::vector<AspectRatioSettings> keyGameplayAspects{{16, 10.1f, 6.6f, {-0.78f, 1.75f}},
                                                        {16, 10.1f, 6.1f, {0, 0.19f}}};
    AspectRatioSettings minGameplayAspect{4, 3, 7.1f, {0, 0.5f}};
    float hudOrientationBorderX = 16;
    float hudOrientationBorderY = 10.1f;

    AspectRatioSettings maxCutsceneAspect{2960, 1440, 3.8f, {0, 0}};
    std::vector<AspectRatioSettings> keyCutsceneAspects{{16, 9, 4.608f, {0, 0}}, {16, 10, 4.71024f, {0, 0.6142f}}};
    AspectRatioSettings minCutsceneAspect{4, 3, 5.655f, {0, 1.559f}};

    AspectRatioSettings maxMenuAspect{2960, 1440, 4.95f, {0, 0}};
    AspectRatioSettings minMenuAspect{5, 4, 7.68f, {0, 2.56f}};
};

/// A location's own framing, in force while its object is active. What it does not override comes from the global one.
class LocationCameraConfig : public CameraConfig {
public:
    static void Describe(Schema<LocationCameraConfig>& schema);

    void Init() override;

    bool overrideGlobalMenuAspect = false;
    bool overrideGlobalCutsceneAspect = false;
    bool overrideGlobalGameplayAspect = false;

private:
    void OnEnabled() override { Init(); }
    void InheritFrom(const CameraConfig& global);
};

} // namespace qs
