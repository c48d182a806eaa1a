/*
 * Works out, one axis at a time, where the children of a group go and how much room the group asks
 * for itself. A pass gathers the members, turns them into lengths and starts, and ends in one
 * shared step that writes size and position. Linear groups take what the members wish and share
 * out the room, whereas a grid derives everything from its cell size and the member count. The
 * horizontal pass has to come first, because heights and the number of columns may depend on
 * widths already set.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace qs {

namespace {
const Registration<LayoutGroup, UIElement> groupRegistration("LayoutGroup");
const Registration<LinearLayoutGroup, LayoutGroup> linearRegistration("LinearLayoutGroup");
const Registration<HorizontalLayoutGroup, LinearLayoutGroup> horizontalRegistration("HorizontalLayoutGroup");
const Registration<VerticalLayoutGroup, LinearLayoutGroup> verticalRegistration("VerticalLayoutGroup");
const Registration<GridLayoutGroup, LayoutGroup> gridRegistration("GridLayoutGroup");
} // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema)
{
    schema.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

void LayoutGroup::Arrange(int axis)
{
    const Rects members = Members();
    ArrangeMembers(members, axis);
    // The vertical pass is the last of a layout, so only then does the list count as arranged;
    // HaveChildrenChanged compares against it.
    if (axis == verticalAxis) arranged = members;
}

LayoutGroup::Rects LayoutGroup::Members() const
{
    Rects members;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        // Only the child's own switch counts, not its parents', so a group that is itself inactive
        // can still be laid out.
        if (!child->IsActiveSelf()) continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A switched-off LayoutElement has no say, so its child is placed like the others.
        if (element && element->IsEnabled() && element->IgnoresLayout()) continue;
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) members.push_back(rect);
    }
    return members;
}

void LayoutGroup::Put(RectTransform& member, int axis, float start, float length) const
{
    // The member keeps its anchors, so that a stretched one goes on following the group across the line.
    if (member.Size()[axis] != length) member.SetLength(axis, length);
    const Rect frame = GetRect()->LocalRect();
    // Heights grow upwards but starts count down from the top. With a top edge at 100, padding 10,
    // start 20 and length 30, the low edge is 40, and a pivot of 0.5 puts the position at 55.
    const float low =
        axis == horizontalAxis ? frame.min.x + padding.x + start : frame.max.y - padding.y - start - length;
    Vec2 position = member.Object()->LocalPosition();
    position[axis] = low + length * member.Pivot()[axis];
    member.Object()->SetLocalPosition(position);
}

void LinearLayoutGroup::Describe(Schema<LinearLayoutGroup>& schema)
{
    schema.Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlWidth", &LinearLayoutGroup::controlWidth)
        .Field("controlHeight", &LinearLayoutGroup::controlHeight)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight);
}

void LinearLayoutGroup::SetControlsSize(bool width, bool height)
{
    Change(controlWidth, width);
    Change(controlHeight, height);
}

void LinearLayoutGroup::SetExpands(bool width, bool height)
{
    Change(expandWidth, width);
    Change(expandHeight, height);
}

SizeWish LinearLayoutGroup::Wish(int axis) const
{
    const SizeWish total = Total(WishesOf(Members(), axis), axis);
    // Padding adds to lengths only; the flexible part is a weight and stays as it is.
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

std::vector<SizeWish> LinearLayoutGroup::WishesOf(const Rects& members, int axis) const
{
    std::vector<SizeWish> wishes;
    for (const Ref<RectTransform>& member : members) {
        SizeWish wish{0, 0, 0};
        if (Controls(axis)) {
            // The members' wishes count only where the group may act on them; otherwise the
            // present size stands for both minimum and preferred.
            wish = Layout::WishOf(*member->Object(), axis);
        } else if (member->AnchorMin()[axis] == member->AnchorMax()[axis]) {
            // A member that sizes itself has to do so before its size can count.
            const Ref<ContentSizeFitter> fitter = member->GetComponent<ContentSizeFitter>();
            if (fitter && fitter->IsEnabled()) fitter->Arrange(axis);
            wish.min = wish.preferred = member->Size()[axis];
        }
        // Expanding gives a weight of at least 1, so a member that asks for 3 still gets three
        // times the share of one that asks for nothing.
        if (axis == horizontalAxis ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
        wishes.push_back(wish);
    }
    return wishes;
}

SizeWish LinearLayoutGroup::Total(const std::vector<SizeWish>& wishes, int axis) const
{
    // Along the line wishes add up, across it the largest decides. Members preferring 50, 80 and
    // 50 with a spacing of 10 come to 200 along the line and 80 across. The lower bound of zero
    // keeps an empty group from counting a negative gap.
    const auto join = [&](float a, float b) { return axis == lineAxis ? a + b : std::max(a, b); };
    const float gaps = axis == lineAxis ? spacing * static_cast<float>(std::max(Count(wishes) - 1, 0)) : 0;
    SizeWish total{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeMembers(const Rects& members, int axis)
{
    if (axis == lineAxis) ArrangeAlong(members);
    else ArrangeAcross(members, axis);
}

void LinearLayoutGroup::ArrangeAlong(const Rects& members)
{
    const std::vector<SizeWish> wishes = WishesOf(members, lineAxis);
    const SizeWish total = Total(wishes, lineAxis);
    const float room = RoomAlong(lineAxis);
    // Between the two totals every member grows by the same fraction: with a minimum of 100, a
    // preferred 200 and room for 150, each gets halfway from its own minimum to its preferred
    // length. The gaps are in both totals, so they keep their full size.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is shared by weight: 60 spare over weights 1 and 2 gives 20
    // and 40. Without any weight nothing is handed out, and the whole line is aligned in the room
    // instead.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    float start = Aligned(lineAxis, Lerp(total.min, total.preferred, growth) + spare, room);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SizeWish& wish = wishes[i];
        const float share = spare > 0 ? spare * wish.flexible / total.flexible : 0;
        const float length = Lerp(wish.min, wish.preferred, growth) + share;
        PutInCell(*members[i], lineAxis, start, length);
        start += length + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const Rects& members, int axis)
{
    const std::vector<SizeWish> wishes = WishesOf(members, axis);
    const float room = RoomAlong(axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SizeWish& wish = wishes[i];
        // The minimum wins even over the room: with room for 100, a minimum of 120 and a preferred
        // 150, the length is 120 and the member sticks out.
        const float length = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        PutInCell(*members[i], axis, Aligned(axis, length, room), length);
    }
}

void LinearLayoutGroup::PutInCell(RectTransform& member, int axis, float start, float length) const
{
    // A member that keeps its own size is aligned within its stretch, and the next one starts
    // after the stretch, not after the member.
    const float own = Controls(axis) ? length : member.Size()[axis];
    Put(member, axis, start + Aligned(axis, own, length), own);
}

void GridLayoutGroup::Describe(Schema<GridLayoutGroup>& schema)
{
    schema.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns)
        .Field("rows", &GridLayoutGroup::rows);
}

glm::ivec2 GridLayoutGroup::Cells() const
{
    const int count = Count(Members());
    // Rounds up, so that a last line that is not full counts: 7 children at 3 per line take 3
    // lines.
    const auto linesOf = [count](int perLine) { return (count + perLine - 1) / perLine; };
    // A row count takes precedence over a column count. Fewer children than rows shrink the grid:
    // 3 children with 5 rows give one column of 3.
    if (rows > 0) return {linesOf(rows), std::min(rows, count)};

    constexpr float tolerance = 0.001f;
    // The last cell has no gap after it, hence the extra spacing: a room of 320 with cells of 100
    // and gaps of 10 gives 330 / 110, or 3 columns. The tolerance keeps an exact fit from being
    // rounded down to one column fewer.
    const float fitting = (RoomAlong(horizontalAxis) + spacing.x + tolerance) / std::max(cellSize.x + spacing.x, 1.0f);
    const int perRow = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
    return {std::min(perRow, count), linesOf(perRow)};
}

float GridLayoutGroup::Span(int cells, int axis) const
{
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

SizeWish GridLayoutGroup::Wish(int axis) const
{
    // With neither count fixed, the width asked for is that of the columns which fit the present
    // width.
    const float length = Span(Cells()[axis], axis) + PaddingAlong(axis);
    return {length, length};
}

void GridLayoutGroup::ArrangeMembers(const Rects& members, int axis)
{
    const glm::ivec2 cells = Cells();
    const float start = Aligned(axis, Span(cells[axis], axis), RoomAlong(axis));
    for (int i = 0; i < Count(members); ++i) {
        // Uses the counts from Cells, which are at least 1 whenever there is a member, so neither
        // division meets a zero. With 2 rows, member 3 lands in column 1, row 1.
        const glm::ivec2 cell = rows > 0 ? glm::ivec2(i / cells.y, i % cells.y) : glm::ivec2(i % cells.x, i / cells.x);
        Put(*members[i], axis, start + static_cast<float>(cell[axis]) * (cellSize[axis] + spacing[axis]),
            cellSize[axis]);
    }
}

} // namespace qs
