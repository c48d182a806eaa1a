/*
 * Keeps a node's links in four fields and reaches them by direction through member pointers.
 * Setting a link also writes the way back, while validating one drops it when the positions
 * contradict its direction. Both can move a neighbour to line up corridor nodes.
 */
#include "game/simulation/paths/Node.h"

#include "engine/scene/Schema.h"

namespace qs {
namespace {

const Registration<Node> registration("Node");

bool LiesOnWrongSide(Vec2 offset, Node::Dir dir)
{
    constexpr std::array<Vec2, Node::DIR_COUNT> headings{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    // A neighbour at (-2, 5) is wrong for east, as the product is -2; one at (0, 5) gives 0 and
    // passes.
    return glm::dot(offset, headings[int(dir)]) < 0;
}

} // namespace

void Node::Describe(Schema<Node>& schema)
{
    schema.Field("type", &Node::type)
        .Field("N", &Node::north)
        .Field("E", &Node::east)
        .Field("S", &Node::south)
        .Field("W", &Node::west);
}

Ref<Node> Node::Neighbour(Dir dir) const { return this->*Slot(dir); }

Ref<Node> Node::*Node::Slot(Dir dir)
{
    // Indexed by `Dir`, so the order must stay that of the enum.
    constexpr std::array<Ref<Node> Node::*, DIR_COUNT> slots{&Node::north, &Node::east, &Node::south, &Node::west};
    return slots[int(dir)];
}

void Node::SetNeighbour(Dir dir, Ref<Node> neighbour)
{
    const Ref<Node> former = Neighbour(dir);
    if (former == neighbour) return;
    this->*Slot(dir) = neighbour;
    if (!neighbour) return;

    const Dir back = Opposite(dir);
    // The former neighbour may have been linked elsewhere since, and such a link is kept.
    if (former && former->Neighbour(back) == this) (*former).*Slot(back) = nullptr;
    (*neighbour).*Slot(back) = this;

    if (type == Type::Corridor && neighbour->type == Type::Corridor) {
        // The larger offset picks the axis, whatever `dir` says: a neighbour 4 across and 0.5 up
        // is brought to this node's height.
        const Vec3 offset = glm::abs(neighbour->Position() - Position());
        PullOntoAxis(neighbour, offset.x > offset.y);
    }
}

void Node::ValidateNeighbour(Dir dir)
{
    const Ref<Node> neighbour = Neighbour(dir);
    if (!neighbour) return;
    const Vec2 offset = neighbour->Position() - Position();
    if (type == Type::Corridor) PullOntoAxis(neighbour, IsHorizontal(dir));
    if (!LiesOnWrongSide(offset, dir)) return;

    // Emptied before the call below, which may come back to this slot and then finds nothing to
    // do.
    this->*Slot(dir) = nullptr;
    neighbour->ValidateNeighbour(Opposite(dir));
}

void Node::PullOntoAxis(Ref<Node> neighbour, bool horizontal) const
{
    const Vec3 mine = Position(), theirs = neighbour->Position();
    neighbour->Object()->SetPosition(horizontal ? Vec3(theirs.x, mine.y, mine.z) : Vec3(mine.x, theirs.y, theirs.z));
}

} // namespace qs
