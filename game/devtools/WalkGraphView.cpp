#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Schema.h"
#include "game/devtools/MaterialManager.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/paths/Node.h"
#include "game/simulation/targets/CustomerTarget.h"

namespace qs {

namespace {

constexpr float linkHalfWidth = 0.05f, targetHalfWidth = 0.1f;
constexpr Vec2 nodeMarkSize{0.2f};

Color TypeColor(Node::Type type)
{
    constexpr Color magenta{1, 0, 1};
    const std::array colors{MaterialManager::RED().color, MaterialManager::GREEN().color, MaterialManager::BLUE().color,
                            magenta};
    return colors[static_cast<int>(type)];
}

Color DebugMaterial(Ref<PathTarget> target)
{
    if (target.As<CustomerTarget>()) return MaterialManager::WHITE().color;
    return (target.As<FollowerTarget>() ? MaterialManager::GREY() : MaterialManager::BLACK()).color;
}

/// An aid for laying out a location: it draws the nodes, their links, and the node that each path target uses.
class WalkGraphView : public ShapeRenderer {
public:
    // All of its materials share their place in the drawing order.
    WalkGraphView() { SetSortingOrder(MaterialManager::RED().sortingOrder); }

private:
    // Every frame, because boats take their targets along.
    void LateUpdate() override
    {
        Clear();
        for (const Ref<PathTarget>& target : FindAll<PathTarget>()) {
            if (!target->node) continue;
            AddWedge(target->Object()->Position2D(), target->node->Position(), targetHalfWidth, DebugMaterial(target));
        }
        for (const Ref<Node>& node : FindAll<Node>()) {
            AddRect(Rect::Around(node->Position(), nodeMarkSize), TypeColor(node->type));
            for (const Node::Dir dir : Node::DIRS) {
                if (node->Neighbour(dir)) AddLink(*node, dir);
            }
        }
    }

    void AddLink(const Node& node, Node::Dir dir)
    {
        using enum Node::Type;
        const Ref<Node> neighbour = node.Neighbour(dir);
        const Vec2 from = node.Position(), to = neighbour->Position();
        if (node.type == Flexible && neighbour->type == Flexible) {
            return AddWedge(from, to, linkHalfWidth, TypeColor(Flexible));
        }

        const Color color = TypeColor(node.type == Corridor || neighbour->type == Corridor ? Corridor : Normal);
        const Vec2 corner = Node::IsHorizontal(dir) ? Vec2(to.x, from.y) : Vec2(from.x, to.y);
        AddWedge(from, corner, linkHalfWidth, color);
        AddWedge(corner, to, linkHalfWidth, color);
    }

    void AddWedge(Vec2 base, Vec2 tip, float halfWidth, Color color)
    {
        if (base == tip) return;
        const Vec2 along = glm::normalize(tip - base) * halfWidth;
        const Vec2 across{-along.y, along.x};
        AddTriangle(base + across, base - across, tip, color);
    }
};

const Registration<WalkGraphView, ShapeRenderer> registration("WalkGraphView");

} // namespace

} // namespace qs
