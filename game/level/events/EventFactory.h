#pragma once

#include "game/data/TimelineSheet.h"
#include "game/level/TimelineEvent.h"

// Which event each row of a timeline sheet makes. Names are given without their block markers.
namespace qs {

/// Attaches the row's events to `host`: one for most rows, one for each actor of a SPAWN, none for a minigame that is
/// not there. A row that cannot be understood is reported, and gives an event that does nothing.
std::vector<Ref<TimelineEvent>> CreateEvents(Ref<SceneObject> host, const std::string& name,
                                             const TimelineSheet::Row& row);

/// Whether the next row joins this one's block even without a "...".
bool AlwaysContinuesBlock(const std::string& name);

} // namespace qs
