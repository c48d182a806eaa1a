#pragma once

#include "game/simulation/paths/NodeGraph.h"

namespace qs {

class Chair;
class PathWalker;

/// Somewhere to walk to: a node, the way to face there, and perhaps a seat. Scripts name one by its object's name.
class PathTarget : public Component {
public:
    static void Describe(Schema<PathTarget>& schema);

    /// The way to step from that node. None, with a message, when there is no way; none also at the target's own node.
    std::optional<Node::Dir> Guide(Ref<Node> from) const;
    void SetGuides(std::shared_ptr<const GuideTree> value) { guides = std::move(value); }

    /// What a walker does on arrival. Here it idles, and `onFinish` is not called.
    virtual void Interact(Ref<PathWalker> walker, std::function<void()> onFinish);

    Ref<Node> node;
    Node::Dir workDirection = Node::Dir::S;
    Ref<Chair> seat;
    std::string defaultAnimation = "walk";
    std::shared_ptr<const GuideTree> guides;
};

} // namespace qs
