#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks for the player's consent at the first launch.
class PrivacyPolicyPopup : public Popup {};

} // namespace qs
