/*
 * Turns a place on the story grid into a world position with the transform of the scene's
 * StoryGrid.
 */
#include "game/level/stage/StoryGrid.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

namespace qs {
namespace {

const Registration<StoryGrid> registration("StoryGrid");

} // namespace

Vec3 StoryGrid::ToWorld(Vec3 place)
{
    const Ref<StoryGrid> grid = Find<StoryGrid>();
    if (!grid) {
        M::DM()->LogTimelineWarning("The script uses a grid place, but the scene has no StoryGrid");
        // Without a grid, the place itself serves as the world position.
        return place;
    }
    return {grid->Object()->ToWorld().Point(Vec2(place)), grid->Object()->Position().z + place.z};
}

} // namespace qs
