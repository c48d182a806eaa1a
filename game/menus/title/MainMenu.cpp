/*
 * Runs the title screen: which controls show, whose name is greeted, and the way on to the map.
 * `Init` holds back the player's controls and opens the consent popup while consent is missing,
 * and `Enable` asks for a name once consent is there but the profile is still blank. Play starts a
 * routine that hides the controls, waits for the sign's animation and then swaps menu and
 * background for those of the map.
 */
#include "game/menus/title/MainMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/localisation/LangManager.h"
#include "game/localisation/LanguagePopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/menus/title/ChangeProfilePopup.h"
#include "game/menus/title/NewProfilePopup.h"
#include "game/menus/title/PrivacyPolicyPopup.h"
#include "game/ui/MenuBackground.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

const Registration<MainMenu, Menu> registration("MainMenu");

// A blank profile is known only by its name being the default one. `NewProfilePopup` refuses that
// name, so a profile named there cannot be mistaken for a blank one.
bool IsProfileBlank() { return M::PP()->GetCurrentName() == C::DEFAULT_PLAYER_NAME; }

} // namespace

void MainMenu::Describe(Schema<MainMenu>& schema)
{
    schema.Field("welcomeText", &MainMenu::welcomeText)
        .Field("playerName", &MainMenu::playerName)
        .Field("logo", &MainMenu::logo)
        .Field("changeProfileButton", &MainMenu::changeProfileButton)
        .Field("playButton", &MainMenu::playButton)
        .Field("settingsButton", &MainMenu::settingsButton)
        .Field("languageButton", &MainMenu::languageButton)
        .Field("publisherServicesButton", &MainMenu::publisherServicesButton)
        .Operation("OnClickOpenProfile", &MainMenu::OnClickOpenProfile)
        .Operation("OnClickNewProfile", &MainMenu::OnClickNewProfile)
        .Operation("OnClickOpenSettings", &MainMenu::OnClickOpenSettings)
        .Operation("OnClickPlay", &MainMenu::OnClickPlay);
}

void MainMenu::OnFirstFrame()
{
    changeProfileButton->onClick.Add(this, &MainMenu::OnClickOpenProfile);
    settingsButton->onClick.Add(this, &MainMenu::OnClickOpenSettings);
    publisherServicesButton->onClick.Add(this, [] { M::CFG()->publishingManager->HandleServicesButtonClick(); });
    languageButton->onClick.Add(this, [] { M::UI()->languagePopup->Open(); });
    // `UpdateProfile` translates its text afresh on each call, so it can serve as the language
    // handler as it is.
    M::EM()->LanguageChanged.Add(this, &MainMenu::UpdateProfile);
}

void MainMenu::Init()
{
    Menu::Init();
    UpdateProfile();
    const bool consent = C::PRIVACY_POLICY_ACCEPTED();
    ShowControls(true, consent);
    if (!consent) M::UI()->privacyPolicyPopup->Open(M::CFG()->publishingManager->GetPrivacyPolicyPopupParams());
}

void MainMenu::Enable()
{
    Menu::Enable();
    // Without consent the name is not asked for, which keeps this popup from opening over the
    // privacy one. The `true` marks the first profile, for which accepting the name does not start
    // the new-profile content.
    if (C::PRIVACY_POLICY_ACCEPTED() && IsProfileBlank()) M::UI()->newProfilePopup->Open(true);
}

// `title` governs the logo and the language button, `player` all that needs a consenting player.
// The settings button belongs to neither group, so it stays as it is even during the transition.
void MainMenu::ShowControls(bool title, bool player)
{
    logo->SetActive(title);
    languageButton->Object()->SetActive(title);
    for (const auto& object :
         {playButton->Object(), changeProfileButton->Object(), welcomeText->Object(), playerName->Object()}) {
        object->SetActive(player);
    }
    const Ref<IPublishingManager> publisher = M::CFG()->publishingManager;
    // The publisher may be null, so it is tested before it is asked whether it has a services
    // button to show.
    publisherServicesButton->Object()->SetActive(player && publisher && publisher->ShowServicesButton());
}

void MainMenu::UpdateProfile()
{
    // The stored default name is an internal marker, so a translated placeholder is shown in its
    // stead.
    const std::string name = IsProfileBlank() ? Translate("default_player_name") : M::PP()->GetCurrentName();
    playerName->SetText(M::LANG()->ReplaceInTranslation("ui_name", LangManager::MARKER_PROFILE, name));
}

void MainMenu::OnClickOpenProfile() { M::UI()->changeProfilePopup->Open(); }

void MainMenu::OnClickNewProfile() { M::UI()->newProfilePopup->Open(); }

void MainMenu::OnClickOpenSettings() { M::UI()->settingsPopup->Open(); }

void MainMenu::OnClickPlay()
{
    // A click is ignored while either profile popup is open, since the profile to play with may
    // still change.
    if (!M::UI()->newProfilePopup->isOpen && !M::UI()->changeProfilePopup->isOpen) StartRoutine(PlayTransition());
}

Routine MainMenu::PlayTransition()
{
    // Without the sign there is neither a wait nor a call to hide the controls, and the map
    // follows at once.
    if (const Ref<SceneObject> sign = FindObject("MainMenuAnimation")) co_await Seconds(StartTransitionAnimation(sign));
    // The settings stay within reach meanwhile, and may have started the credits.
    if (M::MM()->IsLoadingScene()) co_return;

    M::MM()->SetContentType(ContentType::MapMenu);
    M::UI()->ShowMenu(ContentType::MapMenu, ContentType::MainMenu);
    M::UI()->ShowBackground(ContentType::MapMenu, ContentType::MainMenu);
}

// Starts the sign and the background together, but only the sign's length is returned. The
// background's animator is not waited for beyond that.
float MainMenu::StartTransitionAnimation(Ref<SceneObject> sign)
{
    const Ref<SkeletonAnimation> skeleton = sign->GetComponent<SkeletonAnimation>();
    const bool playing = skeleton && skeleton->SetAnimation("signToCity", false);
    ShowControls(false, false);
    const Ref<MenuBackground> background = Find<MenuBackground>();
    if (background && background->transitionAnimator) background->transitionAnimator->SetTrigger("transition_trigger");
    // The skeleton is touched only if the animation was really set. With no skeleton, or when
    // setting it failed, the wait is 0 seconds.
    return playing ? skeleton->Current()->animation->duration : 0;
}

} // namespace qs
