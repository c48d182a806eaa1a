#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// Shows how the download of a content package is going.
class DownloadManagerPopup : public Popup {};

} // namespace qs
