#pragma once

#include "game/ui/Menu.h"

namespace qs {

/// The title screen's menu.
class MainMenu : public Menu {
public:
    /// Shows the selected profile anew.
    virtual void UpdateProfile() {}
};

} // namespace qs
