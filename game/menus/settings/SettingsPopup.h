#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

/// The settings, which are also the pause menu.
class SettingsPopup : public Popup {
public:
    bool IsHalfOpen() const { return isHalfOpen; }

private:
    bool isHalfOpen = false;
};

} // namespace qs
