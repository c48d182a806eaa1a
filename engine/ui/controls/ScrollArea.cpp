#include "engine/ui/controls/ScrollArea.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Scrollbar.h"

namespace qs {

namespace {

const Registration<ScrollArea, UIElement> registration("ScrollArea");

/// How fast the spring pulls overshot content back, and how fast the speed follows the pointer's, per second.
constexpr float springRate = 18, followRate = 15;
constexpr float restingSpeed = 1, restingDistance = 0.1f;

/// How far the content follows a pointer that has gone `pull` past the end: ever less, and never a whole view.
float Stretched(float pull, float viewLength)
{
    constexpr float give = 0.55f;
    return pull * give * viewLength / (std::abs(pull) * give + std::max(viewLength, 1.0f));
}

} // namespace

void ScrollArea::Describe(Schema<ScrollArea>& schema)
{
    schema.Field("content", &ScrollArea::content)
        .Field("viewport", &ScrollArea::viewport)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical)
        .Field("elastic", &ScrollArea::elastic)
        .Field("inertia", &ScrollArea::inertia)
        .Field("deceleration", &ScrollArea::deceleration)
        .Field("wheelStep", &ScrollArea::wheelStep)
        .Field("horizontalScrollbar", &ScrollArea::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollArea::verticalScrollbar)
        .Field("onValueChanged", &ScrollArea::onValueChanged);
}

void ScrollArea::OnCreated()
{
    const Ref<SceneObject> view = Viewport()->Object();
    if (!view->GetComponent<Mask>()) view->AddComponent<Mask>();
    if (!view->GetComponent<Graphic>()) view->AddComponent<Image>()->SetAlpha(0);
}

void ScrollArea::OnEnabled()
{
    for (const int axis : {horizontalAxis, verticalAxis}) {
        if (const Ref<Scrollbar> scrollbar = axis == horizontalAxis ? horizontalScrollbar : verticalScrollbar) {
            scrollbar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
        }
    }
}

void ScrollArea::OnDisabled()
{
    for (const Ref<Scrollbar>& scrollbar : {horizontalScrollbar, verticalScrollbar}) {
        if (scrollbar) scrollbar->onValueChanged.RemoveAll(this);
    }
    dragging = false;
    StopMovement();
}

void ScrollArea::SetAxes(bool scrollsHorizontally, bool scrollsVertically)
{
    horizontal = scrollsHorizontally;
    vertical = scrollsVertically;
}

void ScrollArea::SetTakesPointer(bool value)
{
    takesPointer = value;
    dragging = dragging && value;
}

ScrollArea::Range ScrollArea::RangeAlong(int axis) const
{
    // Worked out without the world's transformation where it can be: a popup that grows from nothing has none.
    const Ref<SceneObject> object = content->Object();
    Rect view = Viewport()->LocalRect();
    if (object->Parent() != Viewport()->Object()) {
        view = (object->Parent()->ToWorld().Inverse() * Viewport()->Object()->ToWorld()).Bounds(view);
    }
    const Rect atRest = Affine::From(object->Origin(), 0, object->LocalScale()).Bounds(content->LocalRect());

    Range range{view.max[axis] - atRest.max[axis], view.min[axis] - atRest.min[axis], view.Size()[axis],
                atRest.Size()[axis]};
    // Content that is shorter than the view keeps to the side of its pivot.
    if (range.low > range.high) range.low = range.high = Lerp(range.high, range.low, content->Pivot()[axis]);
    return range;
}

void ScrollArea::SetPosition(int axis, float position)
{
    Vec2 both = content->AnchoredPosition();
    if (both[axis] == position) return;
    both[axis] = position;
    content->SetAnchoredPosition(both);
}

float ScrollArea::NormalizedPosition(int axis) const
{
    const Range range = content ? RangeAlong(axis) : Range{};
    if (range.low == range.high) return axis == verticalAxis ? 1 : 0;
    // The ends are exact: callers compare with them.
    constexpr float roundingError = 0.002f;
    if (Position(axis) <= range.low + roundingError) return 1;
    if (Position(axis) >= range.high - roundingError) return 0;
    return InverseLerp(range.high, range.low, Position(axis));
}

void ScrollArea::SetNormalizedPosition(int axis, float position)
{
    if (!content) return;
    Layout::Flush();
    const Range range = RangeAlong(axis);
    SetPosition(axis, Lerp(range.high, range.low, position));
    velocity[axis] = 0;
}

float ScrollArea::SpeedToGlide(float distance) const
{
    // The speed falls off exponentially until it is too slow to go on.
    return distance * -std::log(deceleration) + (distance < 0 ? -restingSpeed : restingSpeed);
}

void ScrollArea::LateUpdate()
{
    if (!content) return;
    // Rows added in this frame count before the ends are looked at.
    Layout::Flush();
    const float seconds = Time::RealDelta();
    for (const int axis : {horizontalAxis, verticalAxis}) {
        if (!Scrolls(axis) || seconds <= 0) continue;
        if (!dragging) Glide(axis, seconds);
        else
            velocity[axis] =
                Lerp(velocity[axis], (Position(axis) - lastPosition[axis]) / seconds, followRate * seconds);
    }
    ShowOn(horizontalScrollbar, horizontalAxis);
    ShowOn(verticalScrollbar, verticalAxis);

    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged.Raise({NormalizedPosition(horizontalAxis), NormalizedPosition(verticalAxis)});
    }
}

void ScrollArea::Glide(int axis, float seconds)
{
    const Range range = RangeAlong(axis);
    const float end = range.Held(Position(axis));
    float overshoot = Position(axis) - end;
    float& speed = velocity[axis];

    if (overshoot == 0) {
        speed = inertia && std::abs(speed) > restingSpeed ? speed * std::pow(deceleration, seconds) : 0;
        const float next = Position(axis) + speed * seconds;
        return SetPosition(axis, elastic ? next : range.Held(next));
    }

    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-springRate * seconds), drift = (speed + springRate * overshoot) * seconds;
    speed = (speed - springRate * drift) * decay;
    overshoot = (overshoot + drift) * decay;
    if (!elastic || std::abs(overshoot) < restingDistance) overshoot = speed = 0;
    SetPosition(axis, end + overshoot);
}

void ScrollArea::ShowOn(Ref<Scrollbar> scrollbar, int axis) const
{
    if (!scrollbar) return;
    const Range range = RangeAlong(axis);
    scrollbar->SetSize(range.viewLength / std::max(range.contentLength, 1.0f));
    // With nothing to scroll any value is right, and whoever is moving it towards a target must get there.
    if (range.low < range.high) scrollbar->SetValueWithoutNotify(NormalizedPosition(axis));
}

Vec2 ScrollArea::InContentSpace(Vec2 screenPoint) const
{
    return RectTransform::Of(content->Object()->Parent())->ScreenToLocal(screenPoint);
}

void ScrollArea::OnDragPrepared(PointerEvent&)
{
    if (takesPointer) StopMovement();
}

void ScrollArea::OnBeginDrag(PointerEvent& pointer)
{
    if (!content || !takesPointer) return;
    dragging = true;
    grip = content->AnchoredPosition() - InContentSpace(pointer.pressPosition);
}

void ScrollArea::OnDrag(PointerEvent& pointer)
{
    if (!dragging) return;
    const Vec2 wanted = InContentSpace(pointer.position) + grip;
    for (const int axis : {horizontalAxis, verticalAxis}) {
        if (!Scrolls(axis)) continue;
        const Range range = RangeAlong(axis);
        const float held = range.Held(wanted[axis]);
        SetPosition(axis, held + (elastic ? Stretched(wanted[axis] - held, range.viewLength) : 0));
    }
}

void ScrollArea::OnEndDrag(PointerEvent&) { dragging = false; }

void ScrollArea::OnWheel(PointerEvent& pointer)
{
    if (!content || !takesPointer) return;
    // A strip that only scrolls sideways follows an ordinary wheel too.
    const Vec2 notches = vertical ? -pointer.wheel : Vec2(pointer.wheel.y - pointer.wheel.x, 0);
    StopMovement();
    for (const int axis : {horizontalAxis, verticalAxis}) {
        if (Scrolls(axis)) SetPosition(axis, RangeAlong(axis).Held(Position(axis) + notches[axis] * wheelStep));
    }
}

} // namespace qs
