#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace qs {

class CanvasGroup;
class Graphic;
class Mask;
class RenderTexture;

/// Draws the graphics on and below its object in hierarchy order, and finds the one under the pointer.
///
/// In camera mode it keeps itself in front of its camera, sized and scaled to fill the view, so that everything on it
/// also has a true world position. A canvas within another is a part of that one, with the same camera and scale; it
/// has a place of its own in the drawing order only with `overrideSorting`.
class Canvas : public Renderer {
public:
    enum class Mode { Camera, World };
    /// How the reference size meets a screen of another shape: all of it shows, or its width or height is exact.
    enum class Match { Expand, Width, Height };

    static constexpr int defaultSortingOrder = 100;

    Canvas() { SetSortingOrder(defaultSortingOrder); }
    static void Describe(Schema<Canvas>& schema);

    Mode GetMode() const { return mode; }
    void SetMode(Mode value);
    Ref<Camera> GetCamera() const { return camera; }
    /// None stands for the main camera.
    void SetCamera(Ref<Camera> value);
    /// The camera it is seen and clicked through, if any.
    Ref<Camera> EventCamera() const;

    /// Sets the sorting order, and makes a canvas within another keep to it.
    void SortAt(int order);

    Vec2 ReferenceSize() const { return referenceSize; }
    /// Screen pixels to one of its units.
    float ScaleFactor() const;
    Ref<RectTransform> GetRect() const { return RectTransform::Of(Object()); }
    Ref<Canvas> Root() const;
    /// From the world to the screen's pixels, as it is seen.
    Affine WorldToScreen();

    /// A graphic that can be seen, and the part of the world that its masks leave of it.
    struct Showing {
        Ref<Graphic> graphic;
        Rect visible;
    };
    std::vector<Showing> ListShowing();

    /// Lets every canvas follow its camera.
    static void FitAll();
    /// See `EventSystem::Raycast`.
    static Ref<SceneObject> RaycastAll(Vec2 screenPoint);

    void Draw(Batch& batch) override;
    bool IsSeenBy(const Camera& viewer) const override;
    Rect Bounds() const override { return GetRect()->WorldRect(); }
    void OnParentChanged() override;
    void OnCreated() override;
    void OnEnabled() override { Fit(); }

private:
    /// What a group or a mask does to the graphics below it, including what those above it do.
    struct Scope {
        int outer = -1;
        const CanvasGroup* group = nullptr;
        const Mask* mask = nullptr;
        float alpha = 1;
        bool takesPointer = true;
        std::optional<Rect> clip;
    };
    struct Entry {
        Graphic* graphic;
        int scope;
    };

    static Ref<SceneObject> RaycastTarget(const RenderTexture* target, Vec2 pixel, int depth);
    Graphic* Raycast(Vec2 worldPoint);
    bool DrawsItself() const { return overrideSorting || Root() == this; }
    void Fit();
    /// Brings `entries` and `scopes` up to date.
    void Survey();
    void Collect(const SceneObject& object, int scope);

    Mode mode = Mode::Camera;
    Ref<Camera> camera;
    Vec2 referenceSize{1920, 1080};
    Match match = Match::Expand;
    bool overrideSorting = false;

    /// These hold as long as the hierarchy's version is the one they were collected at.
    std::vector<Entry> entries;
    std::vector<Scope> scopes;
    std::optional<std::uint64_t> collectedVersion;
};

} // namespace qs
