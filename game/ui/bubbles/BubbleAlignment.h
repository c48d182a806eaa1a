#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace qs {

struct BubblePlacement {
    /// Where its speaker is.
    Vec2 anchor{0};
    Vec2 size{0};
};

/// Where each bubble goes so that bubbles overlap little and stay within `bounds`. They only ever make way sideways,
/// and as far as can be no bubble leaves its anchor. A bubble stands on its point: the body is drawn upward from there.
std::vector<Vec2> AlignedBubblePositions(const std::vector<BubblePlacement>& bubbles, const Rect& bounds);

} // namespace qs
