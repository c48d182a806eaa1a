#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Camera;
class CameraConfig;
struct AspectRatioSettings;

/// Frames the scene for any shape of screen, by interpolating between the key ratios of a `CameraConfig`, and on top of
/// that view applies the offset and zoom that scripts and minigames move.
class CameraManager : public Component {
public:
    using AspectRatioSettings = qs::AspectRatioSettings;
    using Done = std::function<void()>;

    struct AspectSetup {
        float aspect = 0;
        float cameraSize = 0;
        Vec2 cameraPosition{0};
    };

    static void Describe(Schema<CameraManager>& schema);
    static AspectSetup CalculateSetupFromLimits(float aspect, const AspectSetup& upperLimit,
                                                const AspectSetup& lowerLimit);
    static float GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg);

    void Init();
    void SetGlobalCameraConfig(Ref<CameraConfig> config) { globalCameraConfig = config; }
    void SetLocationCameraConfig(Ref<CameraConfig> config);
    /// The active location's, or else the global one.
    Ref<CameraConfig> GetCameraConfig();

    /// A change of mode that is not instant glides for a second.
    void InitBaseCalculation(bool instant, Done callback = {});
    void InitMenuCalculation(bool instant, Done callback = {});
    void InitIngameCalculation(bool instant, Done callback = {});
    void InitCutsceneCalculation(bool instant, Done callback = {}, bool reset = true);

    /// Replaces any move under way, whose callbacks then wait for this one.
    void MoveSceneCamera(Vec2 newPosition, float newScale, float time, Done callback = {});
    void ResetSceneValues();
    /// These act on the main camera unless given another.
    void RawCameraPosition(Vec2 position, Ref<Camera> camera = {});
    void RawCameraSize(float size, Ref<Camera> camera = {});

    Ref<Camera> MainCamera() const { return mainCamera; }
    float CurrentAspect() const { return currentAspect; }
    Vec2 ScenePosition() const { return scenePosition; }
    float SceneScale() const { return sceneScale; }

    /// Half the width and height of what the camera shows, less the margin.
    Vec2 GetCameraBoundaries(Ref<Camera> camera, float margin) const;
    void ClampToBoundaries(Ref<SceneObject> subject, Ref<Camera> camera, float margin) const;
    /// The edges of the camera's view.
    Rect GetCameraConstraints(Ref<Camera> camera) const;
    /// The reference pixels that the screen has beyond `referenceAspect` go to the HUD; gives how far the view moves to
    /// make room for them.
    float GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth, float referenceAspect,
                                         int& additionalHudSize) const;

    Ref<Camera> UICamera, gameplayCamera, onTopCamera, ingamePopupsCamera, toolsCamera, staticCamera;
    Ref<Camera> storyPopupCamera500x500, storyPopupCamera1000x750, storyPopupCamera1500x1000;

private:
    enum class Mode { Base, Menu, Gameplay, Cutscene };

    void Update() override;
    float KeepWindowInRange();
    void ShowAspectView();
    void FollowGameplayCamera();

    void InitCalculation(Mode newMode, bool instant, Done callback, bool reset);
    void CalculateView();
    void CalculateBaseView();
    void CalculateViewFromKeyAspects(const AspectRatioSettings& max, const AspectRatioSettings& min,
                                     const std::vector<AspectRatioSettings>& keys);
    void ChooseHud();

    void MoveCamera(float time, Done callback);
    Routine Move();
    void Arrive();
    void ShowView(Vec2 position, float size);

    bool initialized = false;
    Ref<Camera> mainCamera;
    Ref<CameraConfig> globalCameraConfig;
    std::vector<Ref<CameraConfig>> locationCameraConfigs;

    Mode mode = Mode::Base;
    float currentAspect = 16.0f / 9;
    Vec2 aspectPosition{0};
    float aspectSize = 0;
    Vec2 scenePosition{0};
    float sceneScale = 1;

    Vec2 cameraTargetPosition{0};
    float cameraTargetSize = 0;
    float cameraTargetTime = 0;
    std::vector<Done> callbacks;
    RoutineHandle moving;
};

} // namespace qs
