#include "game/level/stage/StoryGrid.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"

namespace qs {
namespace {

const Registration<StoryGrid> registration("StoryGrid");

} // namespace

void StoryGrid::Describe(Schema<StoryGrid>& schema) { schema.Field("slope", &StoryGrid::slope); }

Vec3 StoryGrid::ToWorld(Vec3 place)
{
    const Ref<StoryGrid> grid = Find<StoryGrid>();
    if (!grid) {
        M::DM()->LogTimelineWarning("The script uses a grid place, but the scene has no StoryGrid");
        return place;
    }
    const Vec2 point = grid->Object()->ToWorld().Point(place);
    return {point, grid->Object()->Position().z + point.y * grid->slope + place.z};
}

} // namespace qs
