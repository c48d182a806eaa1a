#include "game/input/navigation/SlotGeometry.h"

#include <limits>

namespace qs {
namespace {

constexpr float unreachable = std::numeric_limits<float>::infinity();
/// In world units: what lies less far ahead is level with the start.
constexpr float leastAdvance = 0.1f;
/// How far ahead something off to one side has to lie, as a share of how far to the side it is.
constexpr float leastSlope = 0.35f;
/// A step to the side counts as this many ahead, which keeps the selection in its row or column.
constexpr float sidewaysWeight = 3;
/// The distance between the middles decides among those whose edges are equally near.
constexpr float middleWeight = 0.25f;

float StepCost(const Rect& from, const Rect& to, Vec2 heading)
{
    const Vec2 side(heading.y, -heading.x);
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::sign(offset) * glm::max(glm::abs(offset) - (from.Size() + to.Size()) / 2.0f, Vec2(0));
    const float ahead = glm::dot(offset, heading), aside = std::abs(glm::dot(offset, side));
    const float gapAhead = std::abs(glm::dot(gap, heading)), gapAside = std::abs(glm::dot(gap, side));

    // Two that overlap along the heading stand in one row, and neither lies beyond the other.
    const bool beyond = gapAhead > 0 ? gapAside == 0 || ahead >= leastSlope * aside : ahead >= aside;
    if (ahead < leastAdvance || !beyond) return unreachable;
    return gapAhead + sidewaysWeight * gapAside + middleWeight * glm::length(offset);
}

template <class Cost> Ref<SelectableSlot> Cheapest(const SelectableSlot::Slots& slots, Cost costOf)
{
    Ref<SelectableSlot> best;
    float bestCost = unreachable;
    for (const Ref<SelectableSlot>& slot : slots) {
        if (!slot->IsActive()) continue;
        if (const float cost = costOf(slot->Bounds()); cost < bestCost) {
            bestCost = cost;
            best = slot;
        }
    }
    return best;
}

} // namespace

Ref<SelectableSlot> NearestSlotTowards(const SelectableSlot::Slots& slots, const Rect& from, AxisDirection direction)
{
    if (direction == AxisDirection::None) return nullptr;
    const Vec2 heading = glm::normalize(DirectionToNormalizedAxis(direction));
    return Cheapest(slots, [&](const Rect& bounds) { return StepCost(from, bounds, heading); });
}

Ref<SelectableSlot> NearestSlotTo(const SelectableSlot::Slots& slots, Vec2 point)
{
    return Cheapest(slots, [&](const Rect& bounds) { return glm::distance(bounds.Center(), point); });
}

} // namespace qs
