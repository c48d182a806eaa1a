#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Lists the story scenes, to watch one again.
class ScenePreviewPopup : public Popup {};

} // namespace qs
