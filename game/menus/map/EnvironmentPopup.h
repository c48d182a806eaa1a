#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Shows how the map changes with the story.
class EnvironmentPopup : public Popup {};

} // namespace qs
