/*
 * Runs the settings popup, which also serves as the pause menu of a level. Init wires the controls
 * and loads their stored values; Open pauses the game, blocks the interface behind and shows the
 * buttons that suit the current content, and Close gives interface and game back. Opening has two
 * stages, kept in isHalfOpen and isOpen: the first Open sets one flag, the second sets both.
 * ShowPage calls Open too and so moves a half-open popup on. Volumes and the window mode go to
 * Preferences, difficulty to the player's profile.
 */
#include "game/menus/settings/SettingsPopup.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/IPublishingManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LangManager.h"
#include "game/menus/HowToPlayPanel.h"
#include "game/menus/IngameMenu.h"
#include "game/objectives/HintManager.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "game/ui/popups/ConfirmationPopup.h"

namespace qs {

namespace {

const Registration<SettingsPopup, Popup> registration("SettingsPopup");

/// Of the screen's size at start-up.
constexpr float windowedShare = 0.8f;

// May be null: the support and Facebook buttons are shown only with a publisher, and their
// handlers rely on that.
Ref<IPublishingManager> Publisher() { return M::CFG()->publishingManager; }

void Play(ContentType content) { M::MM()->PlayContent(content, M::MM()->GetContentType()); }

void Quit() { World::Current().RequestQuit(); }

void Ask(std::string_view titleKey, std::string_view messageKey, std::function<void()> onYes)
{
    M::UI()->confirmationPopup->Open(std::move(onYes), {}, Translate(titleKey), Translate(messageKey),
                                     Translate("ui_yes"), Translate("ui_no"));
}

bool IsOnScreen(Ref<ObjectivesUI> panel) { return panel && panel->Object()->IsActiveInScene(); }

/// A pause is the moment to read again what the level asks for.
void OpenObjectivePanels()
{
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;
    if (IsOnScreen(menu->objectives)) {
        // The objectives panel opens only for a side objective that exists and is not complete
        // yet; the briefing opens whenever it is on the screen.
        const Ref<SideObjective> objective = M::GM()->currentSideObjective;
        if (objective && !objective->IsComplete()) menu->objectives->Open(false);
    }
    if (IsOnScreen(menu->ingameBriefing)) menu->ingameBriefing->Open(false);
}

void CloseObjectivePanels()
{
    const Ref<IngameMenu> menu = M::UI()->gamePlayMenu;
    for (const Ref<ObjectivesUI>& panel : {menu->objectives, menu->ingameBriefing}) {
        if (IsOnScreen(panel)) panel->Close();
    }
}

} // namespace

void SettingsPopup::Describe(Schema<SettingsPopup>& schema)
{
    schema.Field("musicSlider", &SettingsPopup::musicSlider)
        .Field("soundSlider", &SettingsPopup::soundSlider)
        .Field("fullscreenToggle", &SettingsPopup::fullscreenToggle)
        .Field("showHintToggle", &SettingsPopup::showHintToggle)
        .Field("difficultyToggles", &SettingsPopup::difficultyToggles)
        .Field("continueButton", &SettingsPopup::continueButton)
        .Field("mapButton", &SettingsPopup::mapButton)
        .Field("mainMenuButton", &SettingsPopup::mainMenuButton)
        .Field("restartButton", &SettingsPopup::restartButton)
        .Field("quitButton", &SettingsPopup::quitButton)
        .Field("creditsButton", &SettingsPopup::creditsButton)
        .Field("supportButton", &SettingsPopup::supportButton)
        .Field("facebookButton", &SettingsPopup::facebookButton)
        .Field("howToPlayButton", &SettingsPopup::howToPlayButton)
        .Field("settingsButton", &SettingsPopup::settingsButton)
        .Field("versionLabel", &SettingsPopup::versionLabel)
        .Field("settingsContent", &SettingsPopup::settingsContent)
        .Field("howToPlayPanel", &SettingsPopup::howToPlayPanel)
        .Operation("OnFullScreenChanged", &SettingsPopup::OnFullScreenChanged)
        .Operation("onQuitTouchEnd", &SettingsPopup::onQuitTouchEnd);
}

void SettingsPopup::Init()
{
    Popup::Init();
    isHalfOpen = false;
    // BlockInterface moves the popup to another parent, and Close needs this one to put it back.
    originalParent = Object()->Parent();
    howToPlayPanel->Init();
    versionLabel->SetText(M::CFG()->mainConfig->VersionString());
    InitToggles();
    InitButtons();
    InitVolumes();
}

void SettingsPopup::InitToggles()
{
    fullscreenToggle->Object()->SetActive(false);
    // The window already has its mode by now.
    const bool stored = Preferences::GetInt(C::FULLSCREEN_KEY, 1) == 1;
    // Set without notice, so that showing the mode does not set it again. Nothing stored counts as
    // full screen; debug mode shows what the screen really has.
    fullscreenToggle->SetOnWithoutNotify(C::IF_DEBUG_MODE() ? Screen::IsFullScreen() : stored);
    showHintToggle->onValueChanged.Add(this, &SettingsPopup::onShowHintsChanged);

    const Ref<ToggleGroup> difficultyGroup = Object()->AddComponent<ToggleGroup>();
    for (int i = 0; i < Count(difficultyToggles); ++i) {
        difficultyToggles[i]->onValueChanged.Add(this, [this, i](bool on) { onChangeDifficulty(i, on); });
        difficultyToggles[i]->SetGroup(difficultyGroup);
    }
    // Only toggles that go on write a difficulty, so clearing the group leaves the profile as it
    // is.
    difficultyGroup->SetAllOff();
}

void SettingsPopup::InitButtons()
{
    mapButton->onClick.Add(
        this, [] { Ask("escape_gameplay_title", "escape_gameplay_message", [] { Play(ContentType::MapMenu); }); });
    restartButton->onClick.Add(this, [] { Ask("ui_restart", "ui_try_again", [] { M::LM()->Restart(); }); });
    mainMenuButton->onClick.Add(this, [] { Play(ContentType::MainMenu); });
    quitButton->onClick.Add(this, [this] {
        Close();
        Ask("escape_main_title", "escape_main_message", Quit);
    });
    creditsButton->onClick.Add(this, [] { Play(ContentType::CutsceneCredits); });
    supportButton->onClick.Add(this, [] { Publisher()->OpenSupport(); });
    facebookButton->onClick.Add(this, [] { Publisher()->OpenFacebook(); });
    settingsButton->onClick.Add(this, [this] { ShowPage(false); });
    howToPlayButton->onClick.Add(this, [this] {
        ShowPage(true);
        M::EM()->OnHowToPlayClicked();
    });

    // Hidden until ShowButtons decides at each opening; the Facebook button is settled here alone.
    creditsButton->Object()->SetActive(false);
    facebookButton->Object()->SetActive(Publisher() && Publisher()->ShowFacebookButton());
}

void SettingsPopup::InitVolumes()
{
    musicSlider->onValueChanged.Add(this, &SettingsPopup::OnMusicSliderChanged);
    soundSlider->onValueChanged.Add(this, &SettingsPopup::OnSoundSliderChanged);
    // The handlers are already attached, so the stored volumes can reach the audio manager through
    // them.
    musicSlider->SetValue(Preferences::GetFloat(C::MUSIC_VOLUME_KEY, C::DEFAULT_MUSIC_VOLUME));
    soundSlider->SetValue(Preferences::GetFloat(C::SOUND_VOLUME_KEY, C::DEFAULT_SOUND_VOLUME));
}

void SettingsPopup::Open()
{
    Object()->SetActive(true);
    ShowDifficulty();
    // At the first call neither flag is set, so the first stage opens. At the second isHalfOpen is
    // set and isOpen is not, so the second stage follows. A further call skips this but still
    // blocks, pauses and refreshes the buttons.
    if (!isHalfOpen || !isOpen) OpenNextStage();
    BlockInterface();
    M::UI()->RegisterOpenPopup(this);
    M::LM()->PauseGame(false);
    ShowButtons();
}

void SettingsPopup::ShowDifficulty()
{
    int difficulty = M::PP()->GetCurrentDifficulty();
    // Difficulties run from 0 to 2. A value outside is logged, replaced by the default and written
    // back, so that the profile is mended as well as the toggles.
    if (difficulty < 0 || difficulty > 2) {
        M::DM()->Log("Difficulty is " + std::to_string(difficulty) + ". This shouldn't happen!");
        difficulty = ProfileSlot::defaultDifficulty;
        M::PP()->SetCurrentDifficulty(difficulty);
    }
    for (int i = 0; i < Count(difficultyToggles); ++i) difficultyToggles[i]->SetOn(i == difficulty);
}

void SettingsPopup::OpenNextStage()
{
    showHintToggle->SetOn(M::PP()->GetCurrentShowHints());
    // isOpen takes the old isHalfOpen: false at the first stage, true at the second, while
    // isHalfOpen is true after either.
    isOpen = std::exchange(isHalfOpen, true);
    OpenObjectivePanels();
    Trigger("InState");
}

void SettingsPopup::BlockInterface()
{
    // The popup moves next to buttonsAboveButtonBlockerParent, out of its own place in the scene;
    // Close reverses both steps.
    Object()->SetParent(M::UI()->buttonsAboveButtonBlockerParent->Parent(), Keep::Local);
    M::UI()->buttonBlocker->Show();
}

void SettingsPopup::ShowButtons()
{
    const ContentType content = M::MM()->GetContentType();
    const bool inLevel = content == ContentType::GamePlay;
    // In a level the player gets continue, map and restart; the map offers the main menu, and the
    // main menu offers quitting. The publisher is tested for null before it is asked about
    // support.
    const std::pair<Ref<Button>, bool> buttons[] = {
        {continueButton, inLevel},
        {mapButton, inLevel},
        {restartButton, inLevel},
        {mainMenuButton, content == ContentType::MapMenu},
        {quitButton, content == ContentType::MainMenu},
        {creditsButton, !inLevel},
        {supportButton, !inLevel && Publisher() && Publisher()->ShowSupportButton()},
    };
    for (const auto& [button, shown] : buttons) button->Object()->SetActive(shown);
    versionLabel->Object()->SetActive(true);
}

void SettingsPopup::ShowPage(bool howToPlay)
{
    howToPlayPanel->Object()->SetActive(howToPlay);
    settingsContent->SetActive(!howToPlay);
    Open();
}

void SettingsPopup::Close()
{
    // A second Close neither saves nor triggers OutState again, but the steps after this block run
    // each time.
    if (isOpen || isHalfOpen) {
        M::PP()->Save();
        isOpen = isHalfOpen = false;
        CloseObjectivePanels();
        Trigger("OutState");
    }
    versionLabel->Object()->SetActive(false);
    Object()->SetParent(originalParent, Keep::Local);
    M::UI()->buttonBlocker->Hide();
    std::erase(M::UI()->openPopups, Ref<Popup>(this));
    M::UI()->ResumeGame();
}

void SettingsPopup::OnClose()
{
    // If the popup was opened again while it was closing, a flag is set once more and the object
    // stays active.
    if (!isOpen && !isHalfOpen) Object()->SetActive(false);
}

void SettingsPopup::OnMusicSliderChanged(float value)
{
    M::AM()->SetMusicVolume(value);
    Preferences::SetFloat(C::MUSIC_VOLUME_KEY, value);
}

void SettingsPopup::OnSoundSliderChanged(float value)
{
    M::AM()->SetSoundVolume(value);
    Preferences::SetFloat(C::SOUND_VOLUME_KEY, value);
}

void SettingsPopup::OnFullScreenChanged(bool value)
{
    const Screen::Resolution original = M::MM()->OriginalResolution();
    // Measured from the original resolution, not the current one, so repeated switching does not
    // shrink the window further: 1920 by 1080 gives 1536 by 864 each time.
    const glm::ivec2 size = Vec2(original.width, original.height) * (value ? 1 : windowedShare);
    Screen::SetResolution(size.x, size.y, value);
    Preferences::SetInt(C::FULLSCREEN_KEY, value);
}

void SettingsPopup::onShowHintsChanged(bool value) { M::HM()->ToggleHints(value); }

void SettingsPopup::onChangeDifficulty(int difficulty, bool value)
{
    // One press can change two toggles of the group. The one going off is ignored, so the new
    // choice stands whichever reports first.
    if (value) M::PP()->SetCurrentDifficulty(difficulty);
}

void SettingsPopup::onQuitTouchEnd()
{
    // This way out asks nothing and skips Close, so the profile has to be saved here.
    M::PP()->Save();
    Quit();
}

} // namespace qs
