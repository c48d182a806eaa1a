#pragma once

#include "game/ui/Menu.h"

namespace qs {

class Button;
class Text;

/// The title screen's menu. Until the player has given a required consent it shows little but the popup that asks.
class MainMenu : public Menu {
public:
    static void Describe(Schema<MainMenu>& schema);

    void Init() override;
    /// Asks for a name when the selected profile has none yet.
    void Enable() override;
    /// Shows the selected profile anew.
    void UpdateProfile();

    void OnClickOpenProfile();
    void OnClickNewProfile();
    void OnClickOpenSettings();
    void OnClickPlay();

    Ref<Button> changeProfileButton, playButton, settingsButton, languageButton, publisherServicesButton;

private:
    void OnFirstFrame() override;
    void ShowControls(bool title, bool player);
    /// The map shares this menu's scene, so nothing is loaded on the way there.
    Routine PlayTransition();
    /// Gives the seconds it will take.
    float StartTransitionAnimation(Ref<SceneObject> sign);

    Ref<Text> welcomeText, playerName;
    Ref<SceneObject> logo;
};

} // namespace qs
