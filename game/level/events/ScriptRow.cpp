/*
 * Lets script events turn the names in their rows into places and actors, and put those actors on
 * the path graph or in a seat. Lookups go through the level manager, and failed ones are logged as
 * timeline errors where the script cannot do without them.
 */
#include "game/level/events/ScriptRow.h"

#include "game/core/C.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/stage/StoryGrid.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/paths/PathTarget.h"
#include "game/simulation/paths/PathWalker.h"
#include "game/simulation/targets/Chair.h"

namespace qs {

ScriptPlace ScriptPlace::Read(const std::string& name, const char* problem)
{
    // A path target wins over a grid point; the text is parsed as a grid location only when no
    // target has that name.
    ScriptPlace place{FindPathTarget(name)};
    if (!place.pathTarget && !TimelineSheet::TryParseLocation(name, place.gridPosition)) {
        M::DM()->LogTimelineError(problem, name);
    }
    return place;
}

Vec3 ScriptPlace::Position() const
{
    if (!pathTarget) return StoryGrid::ToWorld(gridPosition);
    // A target without a node stands where its own object is.
    return pathTarget->node ? pathTarget->node->Position() : pathTarget->Object()->Position();
}

Ref<PathTarget> FindPathTarget(const std::string& name)
{
    return C::FindActiveListElementByName(M::LM()->pathTargets, name);
}

Ref<Actor> RequireActor(const std::string& name)
{
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(name);
    const Ref<Actor> actor = figure ? figure->GetComponent<Actor>() : nullptr;
    // A figure that is missing and one without an Actor component both give null, but with
    // different messages.
    if (!actor) M::DM()->LogTimelineError(figure ? "Actor hasn't actor component" : "Actor is not in the scene", name);
    return actor;
}

void PutOnGraph(Ref<SceneObject> figure, Ref<PathTarget> target)
{
    // Without a target no walker is added, but one already there has both its nodes cleared.
    Ref<PathWalker> walker = C::GetEnabledComponent<PathWalker>(figure);
    if (!walker && target) walker = figure->AddComponent<PathWalker>();
    const Ref<Node> node = target ? target->node : nullptr;
    if (walker) walker->SetNodes(node, node);
}

void StopMovement(Ref<SceneObject> figure)
{
    if (const Ref<Movement> movement = figure->GetComponent<Movement>()) movement->Stop();
}

void TakeSeat(Ref<Actor> actor, Ref<PathTarget> target)
{
    if (target && target->seat) target->seat->Sit(actor);
}

} // namespace qs
