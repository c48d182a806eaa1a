/*
 * Looks up a walker's next direction in the guide tree shared by the node graph. An empty answer
 * can mean missing guides, a node without a way or the destination itself, and only the first two
 * are logged.
 */
#include "game/simulation/paths/PathTarget.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/simulation/paths/PathWalker.h"
#include "game/simulation/targets/Chair.h"

namespace qs {
namespace {

const Registration<PathTarget> registration("PathTarget");

} // namespace

void PathTarget::Describe(Schema<PathTarget>& schema)
{
    schema.Field("node", &PathTarget::node)
        .Field("workDirection", &PathTarget::workDirection)
        .Field("seat", &PathTarget::seat)
        .Field("defaultAnimation", &PathTarget::defaultAnimation);
}

std::optional<Node::Dir> PathTarget::Guide(Ref<Node> from) const
{
    if (!guides) {
        M::DM()->Log("Guides for path target: " + Name() + " are null");
        return std::nullopt;
    }
    const auto entry = guides->find(from);
    // The tree holds just the nodes that can reach the destination.
    if (entry == guides->end()) {
        M::DM()->Log("Node: " + from->Name() + "not found in the guides : " + Name());
        return std::nullopt;
    }
    // The destination has an entry without a guide, so being there is not reported as a missing
    // way.
    if (!entry->second) return std::nullopt;
    return entry->second->dir;
}

void PathTarget::Interact(Ref<PathWalker> walker, std::function<void()> /*onFinish*/) { walker->Idle(); }

} // namespace qs
