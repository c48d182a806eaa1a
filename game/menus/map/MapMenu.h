#pragma once

#include "game/ui/Menu.h"

namespace qs {

/// The buttons around the map of locations.
class MapMenu : public Menu {};

} // namespace qs
