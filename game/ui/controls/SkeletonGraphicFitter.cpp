/*
 * Rescales the object in every update, so the skeleton follows changes of its rectangle.
 */
#include "game/ui/controls/SkeletonGraphicFitter.h"

#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace qs {

namespace {
const Registration<SkeletonGraphicFitter> registration("SkeletonGraphicFitter");
}

void SkeletonGraphicFitter::Update()
{
    const Ref<SkeletonGraphic> graphic = GetComponent<SkeletonGraphic>();
    if (!graphic->GetSkeletonData()) return;
    const Vec2 natural = graphic->GetSkeletonData()->Size();
    // An empty skeleton would divide by zero below.
    if (natural.x <= 0 || natural.y <= 0) return;
    const Vec2 room = graphic->GetRect()->Size() / natural;
    // A 200 by 100 skeleton in a 100 by 100 rectangle has room (0.5, 1) and is scaled by 0.5.
    Object()->SetLocalScale(std::min(room.x, room.y));
}

} // namespace qs
