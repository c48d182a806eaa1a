/*
 * Turns pointer positions into shares of a way along one axis, and shares back into anchors. A
 * press or drag goes through `ShareAt` to the subclass's `MoveTo`; the subclass then places its
 * parts with `PutAt` and `Cover`. Direction is handled in `Between` and `ShareAt`, so subclasses
 * work with shares that grow with the value.
 */
#include "engine/ui/controls/Track.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Track, Selectable> registration("Track");
}

void Track::Describe(Schema<Track>& schema)
{
    schema.Field("direction", &Track::direction)
        .Field("handleRect", &Track::handleRect)
        .Field("onValueChanged", &Track::onValueChanged);
}

void Track::OnCreated()
{
    // Has to come before the base's call, which otherwise picks its own default graphic.
    if (!TargetGraphic() && handleRect) SetTargetGraphic(handleRect->GetComponent<Graphic>());
    Selectable::OnCreated();
}

void Track::OnEnabled()
{
    Selectable::OnEnabled();
    ShowValue();
}

void Track::SetDirection(Direction value)
{
    direction = value;
    ShowValue();
}

int Track::Axis() const
{
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? horizontalAxis : verticalAxis;
}

Anchors Track::Between(float from, float to, Anchors across) const
{
    // Reversed, the stretch from 0 to 0.3 gets anchors 0.7 and 1.
    across.min[Axis()] = IsReversed() ? 1 - to : from;
    across.max[Axis()] = IsReversed() ? 1 - from : to;
    return across;
}

void Track::PutAt(RectTransform& part, float share) const
{
    const Anchors anchors = Between(share, share, {part.AnchorMin(), part.AnchorMax()});
    part.SetAnchors(anchors.min, anchors.max);
}

void Track::Cover(RectTransform& part, float from, float to) const
{
    const Anchors anchors = Between(from, to, {Vec2(0), Vec2(1)});
    part.SetAnchors(anchors.min, anchors.max);
    // With no size delta the part is exactly as large as its anchors span.
    part.SetSizeDelta(Vec2(0));
}

float Track::ShareAt(Vec2 screenPoint) const
{
    const Ref<RectTransform> part = LeadingPart();
    const Ref<RectTransform> holder = part ? RectTransform::Of(part->Object()->Parent()) : GetRect();
    const Rect way = part ? part->Frame() : holder->LocalRect();
    // The lower bound of 1 avoids dividing by zero on a way without length. The share may lie
    // outside 0 to 1.
    const float share = (holder->ScreenToLocal(screenPoint) - way.min)[Axis()] / std::max(way.Size()[Axis()], 1.0f);
    return IsReversed() ? 1 - share : share;
}

void Track::OnPointerDown(PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (!IsUsable()) return;
    const bool onHandle = handleRect && handleRect->ContainsScreenPoint(pointer.position);
    // Taken at 0.55 with its middle at 0.5, the handle has a grip of 0.05, so dragging to 0.75
    // moves it to 0.7 without a jump.
    grip = onHandle ? ShareAt(pointer.position) - ShareAt(handleRect->ScreenRect().Center()) : 0;
    if (!onHandle) MoveTo(ShareAt(pointer.position));
}

void Track::OnDrag(PointerEvent& pointer)
{
    if (IsUsable()) MoveTo(ShareAt(pointer.position) - grip);
}

} // namespace qs
