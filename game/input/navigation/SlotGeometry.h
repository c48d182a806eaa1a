#pragma once

#include "game/input/navigation/SelectableSlot.h"

// Finds slots by where they are on screen, so that a scene need not link them. Only active slots are found.
namespace qs {

/// The one that a player who pushes that way from `from` is most likely to mean, or none.
Ref<SelectableSlot> NearestSlotTowards(const SelectableSlot::Slots& slots, const Rect& from, AxisDirection direction);
Ref<SelectableSlot> NearestSlotTo(const SelectableSlot::Slots& slots, Vec2 point);

} // namespace qs
