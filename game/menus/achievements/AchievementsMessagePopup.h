#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Announces an achievement as it is unlocked.
class AchievementsMessagePopup : public Popup {};

} // namespace qs
