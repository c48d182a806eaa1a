/*
 * Finds the object meant by a click among the colliders around a point. PickTargetAt gathers the
 * candidates and scores each by nearness, plus a bonus from HintPriorities if the hints want that
 * station for an open order. The highest score wins, unless a candidate forces its priority.
 */
#include "game/input/TargetPicking.h"

#include "engine/physics/Collider.h"
#include "game/core/M.h"
#include "game/objectives/HintManager.h"
#include "game/simulation/customers/Order.h"
#include "game/simulation/customers/OrderManager.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/targets/OrderTargetSimple.h"

#include <map>

namespace qs {
namespace {

constexpr float INPUT_RADIUS = 0.3f;
constexpr float DISTANCE_PRIORITY_FACTOR = 1;
constexpr float ORDERED_PRIORITY_FACTOR = 1;
constexpr float HINT_PRIORITY_FACTOR = 1;
constexpr float TOP_PRIORITY_FACTOR = 100;

struct ClickPriority {
    float Bonus() const
    {
        // Any suggested station gets at least the ordered bonus of 1 when its counter is not
        // negative, which outweighs nearness, at most 0.3.
        return ORDERED_PRIORITY_FACTOR + (topPrority ? TOP_PRIORITY_FACTOR : 0) +
               float(priorityCounter) * HINT_PRIORITY_FACTOR;
    }

    bool topPrority = false;
    int priorityCounter = 0;
};

using Priorities = std::map<Ref<OperativeTarget>, ClickPriority>;

/// What the hints would have the player click for the open orders, up to the first item they have no answer for.
Priorities HintPriorities()
{
    Priorities priorities;
    if (!M::HM()->Initialized()) return priorities;
    for (const Ref<Order>& order : M::OM()->GetActiveOrders()) {
        for (const Ref<Item>& item : order->items) {
            if (!item) continue;
            const HintManager::Suggestion suggestion = M::HM()->GetOperativeTarget(order, item);
            if (!suggestion.target) return priorities;
            // The lookup creates an entry at zero, so a station wanted for several items adds up
            // their priorities.
            ClickPriority& priority = priorities[suggestion.target];
            priority.topPrority |= suggestion.topPriority;
            priority.priorityCounter += suggestion.priority;
        }
    }
    return priorities;
}

float Score(const Collider& collider, Vec2 point, const Priorities& priorities)
{
    const Rect box = collider.Bounds();
    // Distance is measured to the box, so a point inside it gets the full 0.3 and one 0.1 outside
    // gets 0.2. With a counter of 2 and no top priority, the latter scores 0.2 + 1 + 2 = 3.2.
    const float nearness =
        (INPUT_RADIUS - glm::distance(point, glm::clamp(point, box.min, box.max))) * DISTANCE_PRIORITY_FACTOR;
    const auto priority = priorities.find(collider.GetComponent<OperativeTarget>());
    return priority == priorities.end() ? nearness : nearness + priority->second.Bonus();
}

} // namespace

Ref<SceneObject> PickTargetAt(Vec2 point)
{
    const std::vector<Ref<Collider>> colliders = OverlapCircle(point, INPUT_RADIUS);
    if (colliders.empty()) return nullptr;
    // A lone candidate needs no ranking, which saves asking the hints.
    if (colliders.size() == 1) return colliders.front()->Object();

    const Priorities priorities = HintPriorities();
    Ref<SceneObject> best;
    float bestScore = 0;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<OrderTargetSimple> service = collider->GetComponent<OrderTargetSimple>();
        // This beats any score, even a top priority; among several such services the first in the
        // list wins.
        if (service && service->forceClickPriority) return collider->Object();

        // On equal scores the earlier collider stays.
        if (const float score = Score(*collider, point, priorities); score > bestScore) {
            bestScore = score;
            best = collider->Object();
        }
    }
    return best;
}

} // namespace qs
