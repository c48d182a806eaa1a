#pragma once

#include "game/ui/Menu.h"

namespace qs {

/// The menu of the collectibles' room.
class CollectiblesMenu : public Menu {};

} // namespace qs
