#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace qs {

/// A point of a location's walk graph, with at most one neighbour in each compass direction. North is up the screen.
///
/// A scene names neighbours in the fields `N`, `E`, `S` and `W`. Each link is one-way: a way that is walked in both
/// directions is written at both of its ends. The running game never relinks nodes.
class Node : public Component {
public:
    enum class Dir { N, E, S, W };
    enum class Type {
        Normal,
        /// Linking two corridor nodes moves the second onto the first one's axis.
        Corridor,
        /// A step between two flexible nodes is a straight line; all others follow the axes.
        Flexible,
        Special,
    };

    static constexpr int DIR_COUNT = 4;
    static constexpr std::array<Dir, DIR_COUNT> DIRS{Dir::N, Dir::E, Dir::S, Dir::W};

    static void Describe(Schema<Node>& schema);
    static Dir Opposite(Dir dir) { return Dir((int(dir) + DIR_COUNT / 2) % DIR_COUNT); }
    static bool IsHorizontal(Dir dir) { return dir == Dir::E || dir == Dir::W; }

    Vec3 Position() const { return Object()->Position(); }
    Ref<Node> Neighbour(Dir dir) const;
    /// Links both ways, and unlinks the former neighbour. Emptying a slot leaves the link back alone.
    void SetNeighbour(Dir dir, Ref<Node> neighbour);
    /// Unlinks, both ways, a neighbour that does not lie on that side.
    void ValidateNeighbour(Dir dir);

    Type type = Type::Normal;

private:
    friend class NodeGraph;

    static Ref<Node> Node::*Slot(Dir dir);
    void PullOntoAxis(Ref<Node> neighbour, bool horizontal) const;

    Ref<Node> north, east, south, west;
};

} // namespace qs
