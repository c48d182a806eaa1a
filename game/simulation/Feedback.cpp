/*
 * Finds or hides the bubble a speaker is showing, and sends an item's picture flying across the
 * UI's canvas.
 */
#include "game/simulation/Feedback.h"

#include "game/core/M.h"
#include "game/simulation/production/Item.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/Bubble.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/effects/FlyingCanvas.h"

namespace qs {

Ref<Bubble> ShownBubbleOf(Ref<BubbleSpeaker> speaker)
{
    const Ref<Bubble> bubble = speaker ? speaker->bubble : nullptr;
    // The null test must come first. A bubble that is already hiding counts as gone, so
    // HideBubbleOf does not hide it a second time.
    const bool shown = bubble && bubble->speaker == speaker && bubble->Object()->IsActiveSelf() && !bubble->IsHiding();
    return shown ? bubble : nullptr;
}

void HideBubbleOf(Ref<BubbleSpeaker> speaker)
{
    if (Ref<Bubble> bubble = ShownBubbleOf(speaker)) bubble->HideBubble();
}

Ref<FlyingObject> FlyItem(const Item& item, Vec3 from, Vec3 to, std::function<void()> onArrival,
                          FlyingObject::FadeType fade)
{
    // Only x and y of the two places are passed on; depth plays no part in the flight.
    const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
    return canvas->FlyItem(canvas->itemTemplate, FlyingCanvas::FlyingObjectType::Item, Vec2(from), Vec2(to),
                           item.GetInventorySprite(), std::move(onArrival), fade, false);
}

} // namespace qs
