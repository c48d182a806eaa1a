#pragma once

#include "game/ui/Menu.h"

namespace qs {

/// The menu of the story achievements' room.
class StoryAchievementsMenu : public Menu {};

} // namespace qs
