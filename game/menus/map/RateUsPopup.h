#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks the player to rate the game.
class RateUsPopup : public Popup {};

} // namespace qs
