#pragma once

#include "engine/scene/Component.h"

// These give slots to the entries that a popup makes at run time, and link them without wrapping round.
namespace qs {

class AchievementsPopupRow;
class ScenePreviewSlot;

/// Two rows, the intros above the outros.
struct ScenePreviewSelectableSlotSpawner {
    using Previews = std::vector<Ref<ScenePreviewSlot>>;

    static void SpawnSlots(const Previews& previews);
    static void AssignNeighbours(const Previews& previews);
};

/// One column.
struct AchievementsSelectableSlotSpawner {
    using Rows = std::vector<Ref<AchievementsPopupRow>>;

    static void SpawnSlots(const Rows& rows);
    static void AssignNeighbours(const Rows& rows);
};

} // namespace qs
