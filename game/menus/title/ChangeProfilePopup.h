#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Lists the profiles, to choose or delete one.
class ChangeProfilePopup : public Popup {};

} // namespace qs
