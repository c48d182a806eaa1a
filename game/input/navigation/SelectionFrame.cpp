/*
 * Looks up the world bounds of the selected object in every LateUpdate and draws the shared frame
 * towards them. Without such bounds, as during loading or under a button blocker, the frame is
 * hidden at once.
 */
#include "game/input/navigation/SelectionFrame.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/input/InputManager.h"
#include "game/input/navigation/SelectableMap.h"
#include "game/input/navigation/SelectableObject.h"
#include "game/input/navigation/SelectableSlot.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<SelectionFrame> registration("SelectionFrame");

/// The rate, a second, at which the way that is left decays.
constexpr float glideRate = 28;

std::optional<Rect> BoundsToFrame()
{
    const Ref<SelectableMap> map = M::IN()->CurrentMap();
    const Ref<SelectableSlot> slot = map ? map->currentSlot : nullptr;
    if (!slot || !slot->SelectedObject() || slot->selectionFrame) return std::nullopt;
    if (M::MM()->IsLoadingScene() || M::UI()->buttonBlocker->Blocks(slot)) return std::nullopt;
    return slot->SelectedObject()->FrameBounds();
}

} // namespace

void SelectionFrame::Describe(Schema<SelectionFrame>& schema)
{
    schema.Field("frame", &SelectionFrame::frame).Field("margin", &SelectionFrame::margin);
}

void SelectionFrame::LateUpdate()
{
    const std::optional<Rect> goal = BoundsToFrame();
    // The share depends on the time passed and not on the frame rate: 1/60 s covers about 37
    // percent of the way, and two steps of 1/120 s come to the same.
    const float share = 1 - std::exp(-glideRate * Time::RealDelta());
    // Coming out of hiding, the frame starts right at the goal.
    shown = goal && shown ? Rect{glm::mix(shown->min, goal->min, share), glm::mix(shown->max, goal->max, share)} : goal;

    frame->Object()->SetActive(shown.has_value());
    if (!shown) return;
    frame->Object()->SetPosition(shown->Center());
    // A world width of 200 at scale 2 with a margin of 14 gives 100 + 28 = 128.
    frame->SetSize(shown->Size() / frame->Object()->WorldScale() + 2 * margin);
}

} // namespace qs
