#pragma once

#include "game/ui/popups/Popup.h"

namespace qs {

class HowToPlayPanel;
class Slider;
class Toggle;

/// The settings, which are also the pause menu, with the how-to-play page behind a second tab. It blocks the rest of
/// the interface while it is up. The first `Open` leaves it half open and a second, such as a change of page, fully.
class SettingsPopup : public Popup {
public:
    static void Describe(Schema<SettingsPopup>& schema);

    void Init() override;
    void Open() override;
    using Popup::Close;
    void Close() override;
    /// Called at the end of the closing animation.
    void OnClose() override;
    bool IsHalfOpen() const { return isHalfOpen; }

    void OnMusicSliderChanged(float value);
    void OnSoundSliderChanged(float value);
    void OnFullScreenChanged(bool value);
    void onShowHintsChanged(bool value);
    void onChangeDifficulty(int difficulty, bool value);
    void onQuitTouchEnd();

private:
    void InitToggles();
    void InitButtons();
    void InitVolumes();
    void ShowDifficulty();
    void OpenNextStage();
    void BlockInterface();
    void ShowButtons();
    void ShowPage(bool howToPlay);

    Ref<Slider> musicSlider, soundSlider;
    Ref<Toggle> fullscreenToggle, showHintToggle;
    /// Easy, medium, hard.
    std::vector<Ref<Toggle>> difficultyToggles;
    Ref<Button> continueButton, mapButton, mainMenuButton, restartButton, quitButton, creditsButton;
    Ref<Button> supportButton, facebookButton;
    Ref<Button> howToPlayButton, settingsButton;
    Ref<Text> versionLabel;
    Ref<SceneObject> settingsContent;
    Ref<HowToPlayPanel> howToPlayPanel;

    Ref<SceneObject> originalParent;
    bool isHalfOpen = false;
};

} // namespace qs
