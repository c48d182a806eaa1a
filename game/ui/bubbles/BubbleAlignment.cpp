/*
 * Spreads overlapping bubbles sideways around their speakers. Each placement becomes a box that is
 * first fitted into the bounds; four passes then move the boxes, and the flags `pushable` and
 * `settled` carry over from pass to pass what may still give way. The outcome depends on the order
 * of the input and on the order in which `Solve` runs the passes. The result holds one point for
 * each placement, in the order of the input.
 */
#include "game/ui/bubbles/BubbleAlignment.h"

#include <span>

namespace qs {
namespace {

struct Box {
    void MoveBy(Vec2 offset) { rect = {rect.min + offset, rect.max + offset}; }
    void SetLeft(float x) { MoveBy({x - rect.min.x, 0}); }
    void SetRight(float x) { MoveBy({x - rect.max.x, 0}); }
    float Middle() const { return rect.Center().x; }
    /// It has not found its place yet, and is not held by an edge.
    bool IsFree() const { return pushable && !settled; }

    /// Centred on the bubble's point.
    Rect rect;
    float anchorX = 0;
    // Cleared when an edge of the canvas holds the box, or when a pass pins it so that its
    // neighbours make way instead.
    bool pushable = true;
    bool settled = false;
};

/// Sets the two side by side, meeting in the middle of their overlap.
void MeetHalfway(Box& box, Box& other)
{
    // Boxes at 0 to 100 and 60 to 200 overlap from 60 to 100, so the seam is 80: they end at -20
    // to 80 and 80 to 220.
    const float seam = (std::max(box.rect.min.x, other.rect.min.x) + std::min(box.rect.max.x, other.rect.max.x)) / 2;
    const bool otherGoesLeft = other.Middle() < seam;
    (otherGoesLeft ? other : box).SetRight(seam);
    (otherGoesLeft ? box : other).SetLeft(seam);
}

/// Moves a box beside a fixed one, but not so far that its anchor would leave it.
void Constrict(Box& box, const Box& fixed)
{
    // With the fixed box at 100 to 200, a box at 60 to 120 moves to 40 to 100. One at 80 to 180
    // has its middle, 130, past the fixed edge, so it stops at 30 to 130 with its anchor on its
    // right edge, and some overlap stays.
    if (box.rect.max.x <= fixed.rect.max.x)
        box.SetRight(box.Middle() > fixed.rect.min.x ? box.anchorX : fixed.rect.min.x);
    else box.SetLeft(box.Middle() < fixed.rect.max.x ? box.anchorX : fixed.rect.max.x);
}

/// Four passes, in each of which a box deals only with the first one that it overlaps.
class Alignment {
public:
    Alignment(const std::vector<BubblePlacement>& bubbles, const Rect& bounds) : bounds(bounds)
    {
        for (const BubblePlacement& bubble : bubbles) {
            FitToCanvas(boxes.emplace_back(Box{Rect::Around(bubble.anchor, bubble.size), bubble.anchor.x}));
        }
    }

    std::vector<Vec2> Solve()
    {
        SettlePairsFromNewest();
        PushAwayFromSettled();
        MakeWayForLater();
        SeparateTheRest();

        std::vector<Vec2> positions;
        for (const Box& box : boxes) positions.push_back(box.rect.Center());
        return positions;
    }

private:
    void SettlePairsFromNewest()
    {
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
            if (!box->IsFree()) continue;
            const auto older =
                std::find_if(box + 1, boxes.rend(), [&](const Box& other) { return other.rect.Overlaps(box->rect); });
            if (older == boxes.rend()) continue;

            if (older->IsFree()) {
                MeetHalfway(*box, *older);
                FitToCanvas(*older);
            } else {
                Constrict(*box, *older);
            }
            FitToCanvas(*box);
            // Both are settled even if an edge pushed one back onto the other; such an overlap is
            // left to the later passes.
            box->settled = older->settled = true;
        }
    }

    void PushAwayFromSettled()
    {
        for (Box& box : boxes) {
            Box* later = box.IsFree() ? nullptr : FirstLaterOverlap(box);
            if (!later) continue;
            if (later->IsFree()) {
                Constrict(*later, box);
                FitToCanvas(*later);
            }
            later->settled = true;
        }
    }

    void MakeWayForLater()
    {
        for (Box& box : boxes) {
            const Box* later = box.IsFree() ? FirstLaterOverlap(box) : nullptr;
            if (!later) continue;
            if (!later->IsFree()) {
                Constrict(box, *later);
                FitToCanvas(box);
            }
            box.pushable = false;
            box.settled = true;
        }
    }

    void SeparateTheRest()
    {
        for (Box& box : boxes) {
            Box* later = FirstLaterOverlap(box);
            if (!later) continue;
            if (box.pushable) {
                MeetHalfway(box, *later);
            } else {
                if (box.Middle() > later->Middle()) later->SetRight(box.rect.min.x);
                else later->SetLeft(box.rect.max.x);
                // Pinned, so that in its own turn it pushes the boxes after it rather than moving
                // back onto this one.
                later->pushable = false;
            }
            FitToCanvas(box);
        }
    }

    Box* FirstLaterOverlap(Box& box)
    {
        // `box` must be an element of `boxes`, since its index comes from its address; for the
        // last one the span is empty.
        for (Box& other : std::span(boxes).subspan(&box - boxes.data() + 1)) {
            if (other.rect.Overlaps(box.rect)) return &other;
        }
        return nullptr;
    }

    void FitToCanvas(Box& box) const
    {
        if (box.rect.min.x < bounds.min.x) {
            box.SetLeft(bounds.min.x);
            box.pushable = false;
        } else if (box.rect.max.x > bounds.max.x) {
            box.SetRight(bounds.max.x);
            box.pushable = false;
        }

        // The rectangle is centred on the point, but the body stands on it, so the top is a full
        // height above: under a bound of 300, a foot at 250 with a height of 100 moves down to
        // 200.
        const float foot = box.rect.Center().y, top = foot + box.rect.Height();
        if (foot < bounds.min.y) box.MoveBy({0, bounds.min.y - foot});
        else if (top > bounds.max.y) box.MoveBy({0, bounds.max.y - top});
    }

    std::vector<Box> boxes;
    Rect bounds;
};

} // namespace

std::vector<Vec2> AlignedBubblePositions(const std::vector<BubblePlacement>& bubbles, const Rect& bounds)
{
    return Alignment(bubbles, bounds).Solve();
}

} // namespace qs
