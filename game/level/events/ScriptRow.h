#pragma once

#include "game/data/TimelineSheet.h"
#include "game/level/TimelineEvent.h"

// What script events share in reading their rows and finding their actors.
namespace qs {

class Actor;
class PathTarget;
class PathWalker;

using Row = TimelineSheet::Row;

// The empty text for an empty cell.
template <class Words> std::string First(const Words& words) { return words.empty() ? std::string() : words.front(); }
template <class Words> std::string Last(const Words& words) { return words.empty() ? std::string() : words.back(); }

/// Where a script sends an actor: a path target of the level, or else a point of the story grid.
struct ScriptPlace {
    /// Reports `problem` when the name is neither, and gives what could be read of it.
    static ScriptPlace Read(const std::string& name, const char* problem);

    /// In the world: the target's node, or the grid point.
    Vec3 Position() const;

    Ref<PathTarget> pathTarget;
    Vec3 gridPosition{0};
};

/// An active path target of the level.
Ref<PathTarget> FindPathTarget(const std::string& name);
/// The actor that a script has spawned under that name. Reports why when there is none.
Ref<Actor> RequireActor(const std::string& name);
/// Stands the figure's walker, which is added if need be, on the target's node; without a target, takes it off the
/// graph.
void PutOnGraph(Ref<SceneObject> figure, Ref<PathTarget> target);
void StopMovement(Ref<SceneObject> figure);
/// Does nothing unless the target has a seat.
void TakeSeat(Ref<Actor> actor, Ref<PathTarget> target);

} // namespace qs
