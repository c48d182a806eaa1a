/*
 * Draws the graphics of a canvas and finds the one that takes the pointer. `Survey` flattens the
 * hierarchy into entries in drawing order, each pointing to a scope with the alpha, clip and
 * pointer setting that its groups and masks add up to. Drawing, listing and hit testing call it
 * first and then read those lists. The walk is repeated only when the collected version is out of
 * date, while the scope values are worked out on each call. `Fit` separately keeps an outermost
 * camera-mode canvas over its camera's view.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/events/EventSystem.h"

#include <ranges>

namespace qs {

namespace {

const Registration<Canvas, Renderer> registration("Canvas");

Rect Intersection(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give an empty one instead of an inverted one: 0 to 2 and 5 to 6
    // become 5 to 5.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

template <class T> T* IfEnabled(Component* component)
{
    return component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

} // namespace

void Canvas::Describe(Schema<Canvas>& schema)
{
    schema.Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnParentChanged()
{
    if (Root() != this && GetRect()->IsUnspecified()) GetRect()->Stretch();
    // What is on it is created with a rectangle of the right size around it.
    Fit();
}

void Canvas::OnCreated()
{
    // The first canvas starts the event system.
    EventSystem::Current();
}

void Canvas::SetMode(Mode value)
{
    mode = value;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> value)
{
    camera = value;
    Fit();
}

void Canvas::SortAt(int order)
{
    SetSortingOrder(order);
    // The first call moves this canvas's graphics out of the outer canvas's list. That does not
    // depend on the hierarchy's version, so the lists collected under the root are discarded by
    // hand. Later calls change only the order.
    if (std::exchange(overrideSorting, true)) return;
    for (const Ref<Canvas>& canvas : Root()->FindAllInChildren<Canvas>()) canvas->collectedVersion.reset();
}

Ref<Canvas> Canvas::Root() const
{
    // The search starts at the parent, or the canvas would find itself, and it counts inactive
    // canvases, so the root does not depend on what is active.
    const Ref<Canvas> outer =
        Object()->Parent() ? Object()->Parent()->FindInParents<Canvas>(Include::Inactive) : nullptr;
    return outer ? outer->Root() : Ref(const_cast<Canvas*>(this));
}

Ref<Camera> Canvas::EventCamera() const
{
    // The root's settings decide for nested canvases too. Its own camera comes first; failing
    // that, a world canvas takes the last listed camera that sees it, and otherwise the main
    // camera serves.
    const Ref<Canvas> root = Root();
    if (root->camera) return root->camera;
    if (root->mode == Mode::World) {
        const std::vector<Ref<Camera>> cameras = Camera::All();
        for (const Ref<Camera>& viewer : cameras | std::views::reverse) {
            if (root->Renderer::IsSeenBy(*viewer)) return viewer;
        }
    }
    return Camera::Main();
}

bool Canvas::IsSeenBy(const Camera& viewer) const
{
    const Ref<Canvas> root = Root();
    if (!DrawsItself() || !root->IsEnabled()) return false;
    return root->mode == Mode::World ? root->Renderer::IsSeenBy(viewer) : EventCamera() == &viewer;
}

float Canvas::ScaleFactor() const
{
    const Ref<Canvas> root = Root();
    const Ref<Camera> viewer = EventCamera();
    // This is the length on screen of one canvas unit along its y axis.
    if (root->mode == Mode::World) return viewer ? glm::length((viewer->ToScreen() * root->Object()->ToWorld()).y) : 1;
    // A 2560 by 1080 view against 1920 by 1080 gives ratios of 1.33 and 1. `Expand` takes 1, so
    // the whole reference size fits and the canvas is 2560 units wide. The lower bound of one
    // pixel keeps the factor above zero, since `Fit` divides by it.
    const Vec2 ratios = glm::max(viewer ? viewer->PixelSize() : Screen::Size(), Vec2(1)) / root->referenceSize;
    if (root->match == Match::Expand) return std::min(ratios.x, ratios.y);
    return root->match == Match::Width ? ratios.x : ratios.y;
}

Affine Canvas::WorldToScreen()
{
    // The camera may have moved since the canvas last followed it.
    Root()->Fit();
    const Ref<Camera> viewer = EventCamera();
    return viewer ? ScreenViewOf(*viewer).value_or(viewer->ToScreen()) : Affine();
}

void Canvas::FitAll()
{
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) canvas->Fit();
}

void Canvas::Fit()
{
    // A nested canvas is laid out by its rectangle within the outer one, so only the root follows
    // the camera.
    if (mode != Mode::Camera || Root() != this) return;
    const Ref<Camera> viewer = EventCamera();
    const Vec2 size = glm::max(viewer ? viewer->PixelSize() : Screen::Size(), Vec2(1)) / ScaleFactor();
    GetRect()->SetSize(size);

    const Ref<SceneObject> object = Object();
    const Rect view = viewer ? viewer->View() : Rect::Around(object->Position2D(), size / Picture::pixelsPerUnit);
    // A view 10.8 world units high over 1080 canvas units gives a scale of 0.01. Dividing by the
    // parent's scale turns this world scale into a local one.
    const Vec2 scale = view.Height() / size.y / (object->Parent() ? object->Parent()->WorldScale() : Vec2(1));
    // The position is that of the pivot, so it lies at the same share of the view as the pivot
    // does of the rectangle.
    const Vec2 position = view.min + view.Size() * GetRect()->Pivot();
    object->SetLocalScale(scale);
    object->SetPosition(position);
}

void Canvas::Collect(const SceneObject& object, int scope)
{
    Scope own{.outer = scope};
    // This pass comes before any graphic is added: a group or mask covers the graphics on its own
    // object whatever the order of components, and a nested canvas that is disabled or sorts by
    // itself leaves out its whole subtree.
    for (Component* component : object.Components()) {
        const Canvas* inner = dynamic_cast<Canvas*>(component);
        if (inner && inner != this && (inner->overrideSorting || !inner->IsEnabled())) return;
        if (const auto* group = IfEnabled<CanvasGroup>(component)) own.group = group;
        if (const auto* mask = IfEnabled<Mask>(component)) own.mask = mask;
    }
    if (own.group || own.mask) {
        scope = Count(scopes);
        scopes.push_back(own);
    }
    for (Component* component : object.Components()) {
        // An object's graphics come before those of its children, so children are drawn on top and
        // a backward search meets them first.
        if (auto* graphic = IfEnabled<Graphic>(component)) entries.push_back({graphic, scope});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->IsActiveSelf()) Collect(*object.Child(i), scope);
    }
}

void Canvas::Survey()
{
    if (collectedVersion != SceneObject::HierarchyVersion()) {
        collectedVersion = SceneObject::HierarchyVersion();
        entries.clear();
        // Scope 0 is neutral: full alpha, pointer allowed, no clip. Graphics outside any group or
        // mask use it.
        scopes.assign(1, {});
        // Groups further out reach a canvas that sorts by itself; masks do not.
        for (Ref<SceneObject> above = Object()->Parent(); above; above = above->Parent()) {
            const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
            // The chain is built from the inside out, which does no harm, as multiplying alphas
            // and combining pointer switches give the same result in either order.
            if (group && group->IsEnabled()) scopes.push_back({.outer = Count(scopes) - 1, .group = group.Get()});
        }
        Collect(*Object(), Count(scopes) - 1);
    }

    // A scope is always added after its outer one, so a single forward pass finds the outer values
    // ready. A group at 0.5 inside another at 0.5 comes to 0.25.
    for (Scope& scope : scopes | std::views::drop(1)) {
        const Scope& outer = scopes[scope.outer];
        scope.alpha = outer.alpha * (scope.group ? scope.group->Alpha() : 1);
        scope.takesPointer = outer.takesPointer && (!scope.group || scope.group->BlocksRaycasts());
        scope.clip = outer.clip;
        if (scope.mask) {
            const Rect own = scope.mask->GetRect()->WorldRect();
            scope.clip = outer.clip ? Intersection(*outer.clip, own) : own;
        }
    }
}

void Canvas::Draw(Batch& batch)
{
    Survey();
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        Color color = entry.graphic->ShownColor();
        color.a *= scope.alpha;
        if (color.a <= 0) continue;
        if (scope.clip) batch.PushClip(*scope.clip);
        entry.graphic->Draw(batch, color);
        if (scope.clip) batch.PopClip();
    }
}

std::vector<Canvas::Showing> Canvas::ListShowing()
{
    if (!IsActiveAndEnabled() || !DrawsItself()) return {};
    Survey();
    std::vector<Showing> showing;
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        const Rect whole = entry.graphic->GetRect()->WorldRect();
        // Masked-out and fully transparent graphics are left out here, although a transparent one
        // can still be hit by `Raycast`.
        if (scope.alpha * entry.graphic->ShownColor().a <= 0 || (scope.clip && !scope.clip->Overlaps(whole))) continue;
        showing.push_back({entry.graphic, scope.clip ? Intersection(*scope.clip, whole) : whole});
    }
    return showing;
}

Graphic* Canvas::Raycast(Vec2 worldPoint)
{
    Survey();
    // What is drawn last lies on top, so the search runs backwards and stops at the first taker.
    for (const Entry& entry : entries | std::views::reverse) {
        const Scope& scope = scopes[entry.scope];
        if (!scope.takesPointer || (scope.clip && !scope.clip->Contains(worldPoint))) continue;
        if (entry.graphic->TakesPointerAt(worldPoint)) return entry.graphic;
    }
    return nullptr;
}

Ref<SceneObject> Canvas::RaycastAll(Vec2 screenPoint) { return RaycastTarget(nullptr, screenPoint, 0); }

Ref<SceneObject> Canvas::RaycastTarget(const RenderTexture* target, Vec2 pixel, int depth)
{
    std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        // Read backwards, this puts the highest sorting order first and, among equals, the canvas
        // with the smallest z.
        return std::pair(canvas->SortingOrder(), -canvas->Object()->Position().z);
    });

    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& viewer : cameras | std::views::reverse) {
        if (viewer->Target().get() != target) continue;
        for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
            if (!canvas->IsEnabled() || !canvas->IsSeenBy(*viewer)) continue;
            // The camera may have moved since the last fit, and the hit test needs the canvas
            // where it would be now.
            canvas->Fit();
            const Vec2 worldPoint = viewer->ScreenToWorld(pixel);
            Graphic* hit = canvas->Raycast(worldPoint);
            if (!hit) continue;

            const auto* window = dynamic_cast<RawImage*>(hit);
            // The depth limit ends the recursion where a texture shows a window onto itself; the
            // window is then the hit.
            if (!window || !window->GetTexture() || depth == RawImage::maxNesting) return hit->Object();
            // The point becomes a pixel of the window's texture, and the search goes on through
            // the cameras that render into it. If nothing is hit there, the window itself is
            // returned.
            const Vec2 texel = window->TextureToWorld().Inverse().Point(worldPoint);
            const Ref<SceneObject> within = RaycastTarget(window->GetTexture().get(), texel, depth + 1);
            return within ? within : hit->Object();
        }
    }
    return nullptr;
}

} // namespace qs
