/*
 * Registers the follower types and removes figures, customers included, from the level.
 */
#include "game/simulation/customers/Follower.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/paths/PathTarget.h"

namespace qs {
namespace {

const Registration<Follower, PathWalker> registration("Follower");
const Registration<FollowerTarget, PathTarget> targetRegistration("FollowerTarget");

} // namespace

void Follower::Despawn() { DespawnFigure(Object()); }

void DespawnFigure(Ref<SceneObject> figure)
{
    // The entry goes before the figure is destroyed, so `spawnedActors` keeps no reference to a
    // destroyed object.
    std::erase_if(M::LM()->spawnedActors, [&](const auto& entry) { return entry.second == figure; });
    Destroy(figure);
}

} // namespace qs
