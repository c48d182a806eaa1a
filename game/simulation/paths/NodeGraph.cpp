/*
 * Works out which way to step from each node that can reach a destination. `Init` collects the
 * links by the node they lead to, then hands path targets their guide trees, which are grown
 * backwards from the destination and cached. Links must therefore be in place before `Init`; after
 * a change, `CollectEdges` and `SetGuides` have to run again.
 */
#include "game/simulation/paths/NodeGraph.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/paths/PathTarget.h"

namespace qs {
namespace {

const Registration<NodeGraph> registration("NodeGraph");

} // namespace

float NodeGraph::Distance(Ref<Node> from, Ref<Node> to)
{
    const Vec3 offset = glm::abs(from->Position() - to->Position());
    return offset.x + offset.y;
}

void NodeGraph::Init()
{
    CollectEdges();
    for (const Ref<PathTarget>& target : FindAll<PathTarget>()) SetGuides(target);
}

void NodeGraph::CollectEdges()
{
    incomingEdges.clear();
    // These were built from the old edges. Targets that hold one share its ownership and keep it
    // until they are given another.
    guideTrees.clear();

    const std::vector<Ref<Node>> nodes = FindAllInChildren<Node>();
    // An entry for each node, even without links into it, is what tells the graph's own nodes from
    // foreign ones below.
    for (const Ref<Node>& node : nodes) incomingEdges[node] = {};
    for (const Ref<Node>& node : nodes) {
        for (const Node::Dir dir : Node::DIRS) {
            const Ref<Node> neighbour = node->Neighbour(dir);
            if (!neighbour) continue;
            if (const auto edges = incomingEdges.find(neighbour); edges != incomingEdges.end()) {
                edges->second.push_back({node, neighbour, dir, Distance(node, neighbour)});
            } else if (M::DM()) {
                M::DM()->Log("Node " + neighbour->Name() + " is not in the same graph as " + node->Name());
            }
        }
    }
}

std::shared_ptr<const GuideTree> NodeGraph::GuidesTo(Ref<Node> destination)
{
    std::shared_ptr<const GuideTree>& tree = guideTrees[destination];
    if (!tree) tree = std::make_shared<const GuideTree>(SpreadGuideTree(destination));
    return tree;
}

void NodeGraph::SetGuides(Ref<PathTarget> target)
{
    if (target->node && target->node->Object()->Parent() == Object()) target->SetGuides(GuidesTo(target->node));
}

GuideTree NodeGraph::SpreadGuideTree(Ref<Node> destination)
{
    GuideTree tree{{destination, std::nullopt}};
    // By the length of the whole path. Ties are the rule on an even grid: they all wait, first queued first.
    std::multimap<float, Edge> waiting;
    const auto queueEdgesInto = [&](Ref<Node> node, float distance) {
        for (const Edge& edge : incomingEdges[node]) waiting.emplace(distance + edge.length, edge);
    };

    queueEdgesInto(destination, 0);
    while (!waiting.empty()) {
        // A copy, since the entry is erased next.
        const auto [distance, edge] = *waiting.begin();
        waiting.erase(waiting.begin());
        // The shortest path to a node comes out first and stays. If A reaches the destination
        // through B in 2 + 3 = 5, a direct link of length 6 comes out later and is dropped.
        if (tree.try_emplace(edge.from, Guide{edge.dir, distance}).second) queueEdgesInto(edge.from, distance);
    }
    return tree;
}

} // namespace qs
