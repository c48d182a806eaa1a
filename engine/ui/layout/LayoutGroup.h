#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"

namespace qs {

/// Places its active children, in order, within its rectangle less the padding.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    /// Left, top, right and bottom.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value) { Change(padding, value); }
    void SetAlignment(Alignment value) { Change(align, value); }

    void Arrange(int axis) final;
    /// Since it last arranged them.
    bool HaveChildrenChanged() const { return Members() != arranged; }

protected:
    using Rects = std::vector<Ref<RectTransform>>;

    virtual void ArrangeMembers(const Rects& members, int axis) = 0;

    Rects Members() const;
    float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
    float RoomAlong(int axis) const { return GetRect()->Size()[axis] - PaddingAlong(axis); }
    /// How far into `room` something of that length starts.
    float Aligned(int axis, float length, float room) const { return (room - length) * ShareBefore(align)[axis]; }
    /// `start` counts from the left, or down from the top, of the padded rectangle.
    void Put(RectTransform& member, int axis, float start, float length) const;

    template <class T> void Change(T& field, T value)
    {
        field = value;
        Layout::Invalidate(Object());
    }

private:
    Vec4 padding{0};
    Alignment align = Alignment::Center;
    Rects arranged;
};

/// A row or a column. Children keep their own sizes unless the group is told to control them.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Schema<LinearLayoutGroup>& schema);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    /// Whether children are sized to what they ask for.
    void SetControlsSize(bool width, bool height);
    /// Whether every child takes a share of the spare room.
    void SetExpands(bool width, bool height);

    SizeWish Wish(int axis) const override;

protected:
    explicit LinearLayoutGroup(int lineAxis) : lineAxis(lineAxis) {}

private:
    void ArrangeMembers(const Rects& members, int axis) override;
    void ArrangeAlong(const Rects& members);
    void ArrangeAcross(const Rects& members, int axis);
    /// Puts a member into a stretch of that length, which it fills only if its size is controlled.
    void PutInCell(RectTransform& member, int axis, float start, float length) const;
    bool Controls(int axis) const { return axis == horizontalAxis ? controlWidth : controlHeight; }
    std::vector<SizeWish> WishesOf(const Rects& members, int axis) const;
    SizeWish Total(const std::vector<SizeWish>& wishes, int axis) const;

    const int lineAxis;
    float spacing = 0;
    bool controlWidth = false, controlHeight = false;
    bool expandWidth = false, expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(horizontalAxis) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(verticalAxis) {}
};

/// Cells of one size. With a fixed number of rows it fills column by column, otherwise row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Schema<GridLayoutGroup>& schema);

    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }
    /// The columns and rows that its children take up.
    glm::ivec2 Cells() const;

    SizeWish Wish(int axis) const override;

private:
    void ArrangeMembers(const Rects& members, int axis) override;
    float Span(int cells, int axis) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// With neither, as many columns as fit.
    int columns = 0, rows = 0;
};

} // namespace qs
