#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// The bar with the levels of one location.
class LocationPopup : public Popup {
public:
    /// The score of the level just played has been counted up on its button.
    bool scoreAnimated = false;
};

} // namespace qs
