#pragma once

#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

/// Asks before a collectible is bought.
class PurchasePopup : public ConfirmationPopup {};

} // namespace qs
