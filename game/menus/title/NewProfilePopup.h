#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Asks for the name of a new profile.
class NewProfilePopup : public Popup {};

} // namespace qs
