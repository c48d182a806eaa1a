#pragma once

#include "game/ui/Menu.h"

namespace qs {

class Button;

/// The menu over the story achievements' scene.
class StoryAchievementsMenu : public Menu {
public:
    static void Describe(Schema<StoryAchievementsMenu>& schema);

    void Init() override;
    void OnBackButtonClicked();

    Ref<Button> backButton;
};

} // namespace qs
