#pragma once

#include "game/simulation/paths/Node.h"

#include <memory>
#include <unordered_map>

namespace qs {

class PathTarget;

/// The first step from a node towards some destination, and the length still to go.
struct Guide {
    Node::Dir dir = Node::Dir::N;
    float distance = 0;
};

/// A guide for every node from which one destination can be reached. The destination's own entry is empty.
using GuideTree = std::unordered_map<Ref<Node>, std::optional<Guide>>;

/// The parent of a set of nodes. When it is created it gives each path target on one of them its guide tree, so that a
/// walker needs no path of its own: it looks up one direction at each node.
class NodeGraph : public Component {
public:
    using Guide = qs::Guide;

    struct Edge {
        Ref<Node> from, to;
        Node::Dir dir = Node::Dir::N;
        float length = 0;
    };

    /// Along the axes, as walkers go.
    static float Distance(Ref<Node> from, Ref<Node> to);

    void Init();
    void CollectEdges();
    /// Built on the first request, then shared.
    std::shared_ptr<const GuideTree> GuidesTo(Ref<Node> destination);
    /// Does nothing unless the target's node is a child of this graph.
    void SetGuides(Ref<PathTarget> target);

private:
    void OnCreated() override { Init(); }
    GuideTree SpreadGuideTree(Ref<Node> destination);

    std::unordered_map<Ref<Node>, std::vector<Edge>> incomingEdges;
    std::unordered_map<Ref<Node>, std::shared_ptr<const GuideTree>> guideTrees;
};

} // namespace qs
