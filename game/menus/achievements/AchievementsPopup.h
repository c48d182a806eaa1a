#pragma once

#include "game/ui/popups/ScrollableListPopup.h"

namespace qs {

/// Lists the achievements and their progress.
class AchievementsPopup : public ScrollableListPopup {};

} // namespace qs
