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

} // namespace

void IRectScroller::Describe(Schema<IRectScroller>& schema)
{
    schema.Field("containerRect", &IRectScroller::containerRect);
}

bool IRectScroller::IfObjectFitsRect(Ref<SceneObject> subject) const
{
    if (!subject->IsWithin(containerRect->Object())) return true;
    const Ref<RectTransform> rect = subject->GetComponent<RectTransform>();
    return rect && C::IsFullyVisibleFrom(rect, M::CM()->gameplayCamera, containerRect);
}

void ScenePreviewRectScroller::ScrollToObject(Ref<SceneObject> subject)
{
    const Ref<RectTransform> rect = subject->GetComponent<RectTransform>();
    if (!rect) return;
    const Ref<ScenePreviewPopup> popup = GetComponent<ScenePreviewPopup>();
    const bool toTheRight = rect->WorldRect().min.x > containerRect->WorldRect().min.x;
    popup->SetScrollRectVelocity(toTheRight ? -popup->scrollSpeed : popup->scrollSpeed);
}

void AchievementsRectScroller::ScrollToObject(Ref<SceneObject> subject)
{
    const Ref<AchievementsPopupRow> row = subject->GetComponent<AchievementsPopupRow>();
    if (!row) return;
    scrolling.Stop();
    scrolling = StartRoutine(GetComponent<AchievementsPopup>()->ScrollToRow(row, false));
}

} // namespace qs
