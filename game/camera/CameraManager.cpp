/*
 * Works out a view from the mode and the screen's shape, lays the scene's own pan and zoom over
 * it, and brings the main camera there at once or in a glide. `InitCalculation` and
 * `MoveSceneCamera` both end in `MoveCamera`, which sets the target; `Arrive` shows it and runs
 * the waiting callbacks. `Update` repeats the calculation for the current mode whenever the
 * screen's ratio changes, and keeps the overlay cameras on the gameplay camera.
 */
#include "game/camera/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/camera/CameraConfig.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"

namespace qs {
namespace {

const Registration<CameraManager> registration("CameraManager");

using AspectSetup = CameraManager::AspectSetup;

AspectSetup SetupOf(const AspectRatioSettings& key) { return {key.Value(), key.cameraSize, key.cameraPosition}; }

/// Between the two keys on either side of a ratio that lies within the range of `keys`, which run from wide to narrow.
AspectSetup Interpolate(float aspect, const std::vector<AspectRatioSettings>& keys)
{
    for (int index = 1; index < Count(keys); ++index) {
        // Looks for the first key that is strictly narrower. The default gameplay keys hold
        // 16:10.1 twice: a screen just above that ratio blends towards the first of the two, at
        // size 6.6, while one exactly on it skips both and takes the second, at size 6.1.
        if (keys[index].Value() >= aspect) continue;
        return CameraManager::CalculateSetupFromLimits(aspect, SetupOf(keys[index - 1]), SetupOf(keys[index]));
    }
    // Reached when the ratio equals the narrowest key's, as no key is narrower then.
    return SetupOf(keys.back());
}

/// A minimised window has no size, and so no shape.
std::optional<float> ScreenAspect()
{
    if (Screen::Width() <= 0 || Screen::Height() <= 0) return std::nullopt;
    return Screen::Aspect();
}

} // namespace

void CameraManager::Describe(Schema<CameraManager>& schema)
{
    schema.Field("UICamera", &CameraManager::UICamera)
        .Field("gameplayCamera", &CameraManager::gameplayCamera)
        .Field("onTopCamera", &CameraManager::onTopCamera)
        .Field("ingamePopupsCamera", &CameraManager::ingamePopupsCamera)
        .Field("toolsCamera", &CameraManager::toolsCamera)
        .Field("staticCamera", &CameraManager::staticCamera)
        .Field("storyPopupCamera500x500", &CameraManager::storyPopupCamera500x500)
        .Field("storyPopupCamera1000x750", &CameraManager::storyPopupCamera1000x750)
        .Field("storyPopupCamera1500x1000", &CameraManager::storyPopupCamera1500x1000);
}

// The main camera has to be known first, because the instant calculation shows its view right
// away. That also uses the gameplay camera and the UI's bubble canvas, so these must exist by now.
// `initialized` comes last and lets `Update` begin.
void CameraManager::Init()
{
    mainCamera = Camera::Main();
    InitBaseCalculation(true);
    ShowAspectView();
    initialized = true;
}

void CameraManager::SetLocationCameraConfig(Ref<CameraConfig> config) { locationCameraConfigs.push_back(config); }

// A location's configuration goes before the global one. The result is null while neither is
// there, and the modes other than `Base` dereference it.
Ref<CameraConfig> CameraManager::GetCameraConfig()
{
    const Ref<CameraConfig> location = C::FindActiveListElement(locationCameraConfigs, true);
    return location ? location : globalCameraConfig;
}

void CameraManager::InitBaseCalculation(bool instant, Done callback)
{
    InitCalculation(Mode::Base, instant, std::move(callback), true);
}

void CameraManager::InitMenuCalculation(bool instant, Done callback)
{
    InitCalculation(Mode::Menu, instant, std::move(callback), true);
}

void CameraManager::InitIngameCalculation(bool instant, Done callback)
{
    InitCalculation(Mode::Gameplay, instant, std::move(callback), true);
}

// Without `reset`, the pan and zoom set by `MoveSceneCamera` stay in force on top of the
// cutscene's framing.
void CameraManager::InitCutsceneCalculation(bool instant, Done callback, bool reset)
{
    InitCalculation(Mode::Cutscene, instant, std::move(callback), reset);
}

void CameraManager::InitCalculation(Mode newMode, bool instant, Done callback, bool reset)
{
    mode = newMode;
    if (reset) ResetSceneValues();
    // With the window minimised, the last known ratio goes on serving.
    currentAspect = ScreenAspect().value_or(currentAspect);
    CalculateView();
    MoveCamera(instant ? 0 : C::CUTSCENE_ZOOM_TIME, std::move(callback));
}

void CameraManager::CalculateView()
{
    // Needs no configuration, which is why `Init` can use this mode before one is set.
    if (mode == Mode::Base) return CalculateBaseView();

    const CameraConfig& config = *GetCameraConfig();
    if (mode == Mode::Menu) {
        CalculateViewFromKeyAspects(config.maxMenuAspect, config.minMenuAspect, {});
    } else if (mode == Mode::Cutscene) {
        CalculateViewFromKeyAspects(config.maxCutsceneAspect, config.minCutsceneAspect, config.keyCutsceneAspects);
    } else {
        CalculateViewFromKeyAspects(config.maxGameplayAspect, config.minGameplayAspect, config.keyGameplayAspects);
        ChooseHud();
    }
}

/// The base scene's full width, as long as that keeps the height between its least and its greatest.
void CameraManager::CalculateBaseView()
{
    const float height = std::clamp(C::BASE_SCENE_SIZE_X / currentAspect, C::MIN_SCENE_SIZE_Y, C::BASE_SCENE_SIZE_Y);
    // From pixels to units, then halved, since a camera's size is half the height of its view.
    aspectSize = height / C::PIXEL_PER_UNIT / 2;
    aspectPosition = Vec2(0);
}

void CameraManager::CalculateViewFromKeyAspects(const AspectRatioSettings& max, const AspectRatioSettings& min,
                                                const std::vector<AspectRatioSettings>& keys)
{
    const Ref<UIManager> ui = M::UI();
    AspectSetup view;
    // What the screen has beyond the widest or narrowest key goes to the HUD, in reference pixels.
    int extraWidth = 0, extraHeight = 0;
    // Beyond the widest key the size stays and only the sideways shift grows. A ratio exactly on
    // the key lands here with no extra width.
    if (currentAspect >= max.Value()) {
        view = SetupOf(max);
        view.cameraPosition.x += GetAspectSizeCompensationShift(ui->ReferenceHeight(), false, max.Value(), extraWidth);
    } else if (currentAspect < min.Value()) {
        // Keeps the narrowest key's width by growing the height: with 4:3 and size 7.1, a square
        // screen gets 7.1 * 1.333 / 1, about 9.47, and half the width is still 9.47.
        view = {currentAspect, min.cameraSize * min.Value() / currentAspect, min.cameraPosition};
        view.cameraPosition.y += GetAspectSizeCompensationShift(ui->ReferenceWidth(), true, min.Value(), extraHeight);
    } else {
        std::vector<AspectRatioSettings> all{max};
        all.insert(all.end(), keys.begin(), keys.end());
        all.push_back(min);
        view = Interpolate(currentAspect, all);
    }

    aspectSize = view.cameraSize;
    aspectPosition = view.cameraPosition;
    // Called inside the range as well, where both extras are 0, so that room given to the HUD
    // earlier is taken back.
    ui->gamePlayMenu->ResizeHUDs(extraWidth, extraHeight);
}

// Compares the screen's other dimension at the present ratio and at the key's. For a reference
// height of 1000, a ratio of 2.5 against 2 gives 2500 - 2000 = 500 extra pixels. The camera moves
// by half of that, as a centred view gains on both sides; the minus sign sends it left or down, so
// the free strip opens on that side.
float CameraManager::GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth,
                                                    float referenceAspect, int& additionalHudSize) const
{
    const auto otherDimension = [&](float aspect) {
        return dimensionIsWidth ? referenceDimension / aspect : referenceDimension * aspect;
    };
    additionalHudSize = int(std::ceil(otherDimension(currentAspect) - otherDimension(referenceAspect)));
    return -float(additionalHudSize) / C::PIXEL_PER_UNIT / 2;
}

void CameraManager::ChooseHud()
{
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;
    // A ratio exactly on the border counts as narrow, in step with `Interpolate`, which takes the
    // second of two equal keys there.
    if (currentAspect <= GetCameraConfig()->HudOrientationBorderAspect()) menu->ShowHudHorrizontalBottom();
    else menu->ShowHudVerticalLeft();
}

AspectSetup CameraManager::CalculateSetupFromLimits(float aspect, const AspectSetup& upperLimit,
                                                    const AspectSetup& lowerLimit)
{
    const float range = upperLimit.aspect - lowerLimit.aspect;
    const float t = range == 0 ? 0 : (aspect - lowerLimit.aspect) / range;
    return {aspect, glm::mix(lowerLimit.cameraSize, upperLimit.cameraSize, t),
            glm::mix(lowerLimit.cameraPosition, upperLimit.cameraPosition, t)};
}

// The position is added to the framing's and the scale multiplies its size, so 0.5 shows half the
// height. Both are kept, and so survive a change of the window's shape.
void CameraManager::MoveSceneCamera(Vec2 newPosition, float newScale, float time, Done callback)
{
    scenePosition = newPosition;
    sceneScale = newScale;
    MoveCamera(time, std::move(callback));
}

void CameraManager::ResetSceneValues()
{
    scenePosition = Vec2(0);
    sceneScale = 1;
}

void CameraManager::MoveCamera(float time, Done callback)
{
    // Callbacks of a move that is cut short stay in the list and run when a later move arrives.
    if (callback) callbacks.push_back(std::move(callback));
    cameraTargetPosition = aspectPosition + scenePosition;
    cameraTargetSize = aspectSize * sceneScale;
    cameraTargetTime = std::max(time, 0.0f);
    if (const Ref<CameraConfig> config = GetCameraConfig(); config && config->useUpperLimit) {
        // The size is half the view's height, so position plus size is its top edge: with a limit
        // of 8.5 and a size of 5, the camera's y is at most 3.5.
        cameraTargetPosition.y = std::min(cameraTargetPosition.y, config->upperLimit - cameraTargetSize);
    }

    moving.Stop();
    // Not as a routine: a callback may start the next move, whose handle must not be overwritten here.
    if (Time::Delta() >= cameraTargetTime) Arrive();
    else moving = StartRoutine(Move());
}

// Each frame covers its share of the time that is left, which makes an even speed without storing
// a start. With 1 second and frames of 0.25, the shares are 1/4, 1/3 and 1/2 of the remaining way,
// each a quarter of the whole, and `Arrive` does the last. The loop's condition also keeps the
// divisor above zero.
Routine CameraManager::Move()
{
    while (Time::Delta() < cameraTargetTime) {
        const float share = Time::Delta() / cameraTargetTime;
        ShowView(Lerp(mainCamera->Object()->Position2D(), cameraTargetPosition, share),
                 Lerp(mainCamera->Size(), cameraTargetSize, share));
        cameraTargetTime -= Time::Delta();
        co_await NextFrame();
    }
    Arrive();
}

void CameraManager::Arrive()
{
    // Once at rest, the next change of shape is then shown without a glide, as `Update` passes
    // this time on.
    cameraTargetTime = 0;
    ShowView(cameraTargetPosition, cameraTargetSize);
    // The list is emptied before any callback runs: a callback may start a move and add to it,
    // which must not disturb this loop.
    for (const Done& callback : std::exchange(callbacks, {})) callback();
}

void CameraManager::ShowView(Vec2 position, float size)
{
    RawCameraPosition(position);
    RawCameraSize(size);
    FollowGameplayCamera();
    // Bubbles are on the screen and their speakers in the world, which has just moved under them.
    M::UI()->bubbleCanvas->AlignBubbles(true);
}

// Without a camera this moves the main one, which `Init` has to have set.
void CameraManager::RawCameraPosition(Vec2 position, Ref<Camera> camera)
{
    (camera ? camera : mainCamera)->Object()->SetPosition(position);
}

void CameraManager::RawCameraSize(float size, Ref<Camera> camera) { (camera ? camera : mainCamera)->SetSize(size); }

void CameraManager::Update()
{
    if (!initialized || !ScreenAspect()) return;
    if (const float aspect = KeepWindowInRange(); aspect != currentAspect) {
        currentAspect = aspect;
        CalculateView();
        ShowAspectView();
        // Comes after `ShowAspectView`, which leaves out the scene's pan and zoom. With the
        // remaining time, a running glide turns to the new target and still ends when it should.
        MoveCamera(cameraTargetTime, {});
    }
    FollowGameplayCamera();
}

/// Gives the screen's ratio, after cutting a window down to the range that gameplay is framed for.
float CameraManager::KeepWindowInRange()
{
    const float aspect = Screen::Aspect();
    const Ref<CameraConfig> config = GetCameraConfig();
    // A full screen cannot be cut, so its ratio may lie outside the range, and the extra space
    // goes to the HUD.
    if (Screen::IsFullScreen() || !config) return aspect;

    const float widest = config->maxGameplayAspect.Value(), narrowest = config->minGameplayAspect.Value();
    // Too wide a window loses width and too narrow a one loses height: at 720 pixels high, a
    // widest key of 2960:1440 leaves a width of about 1480.
    if (aspect > widest) Screen::SetResolution(int(widest * Screen::Size().y), Screen::Height(), false);
    else if (aspect < narrowest) Screen::SetResolution(Screen::Width(), int(Screen::Size().x / narrowest), false);
    // The ratio was read before the cut, so it is clamped here to match the new size.
    return std::clamp(aspect, narrowest, widest);
}

void CameraManager::ShowAspectView()
{
    RawCameraSize(aspectSize, gameplayCamera);
    RawCameraPosition(aspectPosition, gameplayCamera);
}

void CameraManager::FollowGameplayCamera()
{
    const Vec2 position = gameplayCamera->Object()->Position2D();
    for (const Ref<Camera>& overlay : {onTopCamera, ingamePopupsCamera, toolsCamera}) {
        if (!overlay) continue;
        // The position is written only when it differs; the size is passed on every time.
        if (overlay->Object()->Position2D() != position) RawCameraPosition(position, overlay);
        overlay->SetSize(gameplayCamera->Size());
    }
}

// Gives distances from the camera's centre, not a full size: ratio 2, size 5 and margin 1 give (9,
// 4). A camera with a target of its own goes by that target's ratio.
Vec2 CameraManager::GetCameraBoundaries(Ref<Camera> camera, float margin) const
{
    const float aspect = camera->Target() ? camera->Aspect() : currentAspect;
    return Vec2(aspect, 1) * camera->Size() - margin;
}

void CameraManager::ClampToBoundaries(Ref<SceneObject> subject, Ref<Camera> camera, float margin) const
{
    Vec2 reach = GetCameraBoundaries(camera, margin);
    // Half the picture's size comes off, so that its edges stay inside and not just its centre.
    if (const Ref<SpriteRenderer> picture = subject->GetComponent<SpriteRenderer>())
        reach -= picture->Bounds().Size() / 2.0f;
    // A picture larger than the view would make the reach negative and turn the clamp's bounds
    // round; at 0 it is held at the camera's centre.
    reach = glm::max(reach, Vec2(0));
    const Vec2 center = camera->Object()->Position2D();
    subject->SetPosition(glm::clamp(subject->Position2D(), center - reach, center + reach));
}

Rect CameraManager::GetCameraConstraints(Ref<Camera> camera) const
{
    // The size is half the height, hence the doubling to a full rectangle.
    return Rect::Around(camera->Object()->Position2D(), Vec2(currentAspect, 1) * camera->Size() * 2.0f);
}

// The extent along an axis of a box turned by the angle: sizes 4 and 2 give 4 at 0 degrees, 2 at
// 90, and about 3.46 + 1 = 4.46 at 30. Between 0 and 90 degrees neither term is negative.
float CameraManager::GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg)
{
    return std::cos(glm::radians(angleDeg)) * parallelSize + std::sin(glm::radians(angleDeg)) * orthogonalSize;
}

} // namespace qs
