/*
 * Brings a navigation target into view inside a scrolling container. The base class judges whether
 * an object already fits, and the derived scrollers move their popup's content: the scene preview
 * glides by a computed distance, the achievements list runs a routine to the row. Init has to find
 * the popup before either can scroll.
 */
#include "game/input/navigation/RectScrollers.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraManager.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/menus/achievements/AchievementsPopup.h"
#include "game/menus/achievements/AchievementsPopupRow.h"
#include "game/menus/map/ScenePreviewPopup.h"

namespace qs {
namespace {

const Registration<IRectScroller> registration("RectScroller");
const Registration<ScenePreviewRectScroller, IRectScroller> previewRegistration("ScenePreviewRectScroller");
const Registration<AchievementsRectScroller, IRectScroller> achievementsRegistration("AchievementsRectScroller");

/// How much of the strip beyond a scene that is brought into view shows too, in the strip's units.
constexpr float roomBeyond = 60;

} // namespace

void IRectScroller::Describe(Schema<IRectScroller>& schema)
{
    schema.Field("containerRect", &IRectScroller::containerRect);
}

bool IRectScroller::IfObjectFitsRect(Ref<SceneObject> subject) const
{
    // An object outside the container cannot be scrolled by it, so it counts as fitting.
    if (!subject->IsWithin(containerRect->Object())) return true;
    const Ref<RectTransform> rect = subject->GetComponent<RectTransform>();
    return rect && C::IsFullyVisibleFrom(rect, M::CM()->gameplayCamera, containerRect);
}

void ScenePreviewRectScroller::Init() { scenePreviewPopup = GetComponent<ScenePreviewPopup>(); }

void ScenePreviewRectScroller::ScrollToObject(Ref<SceneObject> subject)
{
    const Ref<RectTransform> rect = subject->GetComponent<RectTransform>();
    if (!rect) return;
    const Rect wanted = rect->WorldRect(), shown = containerRect->WorldRect();
    // The left edges decide the direction.
    const bool toTheRight = wanted.min.x > shown.min.x;
    // Far enough for all of it to show, however far off a run of quick pushes has left it.
    const float outside = toTheRight ? wanted.max.x - shown.max.x : shown.min.x - wanted.min.x;
    // Dividing by the scale turns world units into the strip's. If the right edge lies 2 units
    // outside at a scale of 0.01, the distance is 200 + 60 = 260, and the strip glides by -260. A
    // subject that does not stick out on that side moves it by 60.
    const float distance = std::max(outside, 0.0f) / containerRect->Object()->WorldScale().x + roomBeyond;
    scenePreviewPopup->GlideBy(toTheRight ? -distance : distance);
}

void AchievementsRectScroller::Init() { achievementsPopup = GetComponent<AchievementsPopup>(); }

void AchievementsRectScroller::OnSteered() { achievementsPopup->HandleUnlockAll(); }

void AchievementsRectScroller::ScrollToObject(Ref<SceneObject> subject)
{
    const Ref<AchievementsPopupRow> row = subject->GetComponent<AchievementsPopupRow>();
    if (!row) return;
    // The previous run is stopped first, or two routines would pull the list towards different
    // rows.
    scrolling.Stop();
    scrolling = StartRoutine(achievementsPopup->ScrollToRow(row, false));
}

} // namespace qs
