#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Introduces a level before it is played.
class BriefingPopup : public Popup {};

} // namespace qs
