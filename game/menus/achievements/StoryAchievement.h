#pragma once

#include "game/menus/achievements/Achievement.h"

namespace qs {

/// A moment of the story. It counts no event: a script row scores it by its title.
class StoryAchievement : public Achievement {
public:
    std::string MessageTitle() const override { return {}; }

private:
    void SendUnlockEvent() override;
    std::string GetAchievementType() const override { return "StoryAchievement" + title; }
};

} // namespace qs
