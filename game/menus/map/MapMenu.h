#pragma once

#include "game/ui/Menu.h"

namespace qs {

class BriefingPopup;
class LevelMenuEnvironment;
class LocationPopup;
class Notification;
class Popup;
namespace Root {
class Button;
}

/// The buttons around the map of locations, with their badges, and the popups that the map opens.
class MapMenu : public Menu {
public:
    static void Describe(Schema<MapMenu>& schema);

    void Init() override;
    void Enable() override;

    /// The one named `currentEnviroName`, or none.
    Ref<LevelMenuEnvironment> GetCurrentEnviro() const;
    const std::vector<Ref<Root::Button>>& CrosspromotionButtons() const { return crosspromotionButtons; }

    /// The developers' list of all levels.
    Ref<Popup> levelPopup;
    Ref<BriefingPopup> briefingPopup;
    Ref<LocationPopup> locationPopup;
    Ref<Root::Button> mainMenuButton, collectiblesButton, achievementsButton, scenePreviewButton;
    Ref<Root::Button> levelPopupButton, debugButton;
    /// Kept here because the map's background, which shows it, goes with its scene.
    std::string currentEnviroName;

private:
    void OnCreated() override;
    void OpenCollectibles();
    void ToggleAchievements();
    void UpdateBadges();

    std::vector<Ref<Root::Button>> crosspromotionButtons;
    /// When none, the button's own is used.
    Ref<Notification> collectiblesNotification, achievementsNotification;
};

/// A menu with no behaviour of its own.
class LevelMenu : public Menu {};

} // namespace qs
