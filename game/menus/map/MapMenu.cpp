/*
 * Runs the map screen's buttons, the badges on them and the popups they open. The clicks are wired
 * in OnCreated, while Enable decides afresh which buttons show, closes the level and briefing
 * popups and refreshes the badges. The same two conditions, OffersAchievements and
 * OffersCollectibles, govern both a button and its badge. Pressing one of those two buttons stops
 * its badge until a later Enable works it out again.
 */
#include "game/menus/map/MapMenu.h"

#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/menus/achievements/AchievementsPopup.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/menus/map/LevelMenuEnvironment.h"
#include "game/menus/map/LocationPopup.h"
#include "game/menus/map/ScenePreviewPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/ui/Notification.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"

namespace qs {

namespace {

const Registration<MapMenu, Menu> registration("MapMenu");
const Registration<LevelMenu, Menu> levelMenuRegistration("LevelMenu");

// The switch alone is not enough: with nothing unlocked the button stays hidden.
bool OffersAchievements() { return C::IF_ENABLE_ACHIEVEMENTS() && !M::PP()->GetUnlockedAchievements(true).empty(); }

bool OffersCollectibles()
{
    const LevelData* required = M::PP()->GetLevelData(C::COLLECTIBLES_REQUIRED_LEVEL());
    // Besides the switch, only a record that exists and is not completed holds the collectibles
    // back.
    return C::IF_ENABLE_COLLECTIBLES() && (!required || required->completed);
}

void Show(Ref<Root::Button> button, bool shown)
{
    if (button) button->Object()->SetActive(shown);
}

void ShowBadge(Ref<Root::Button> button, Ref<Notification> badge, bool shown)
{
    // A badge not set in the scene data is looked for on the button itself, and a button with none
    // is left as it is.
    if (!badge) badge = button->GetComponent<Notification>();
    if (!badge) return;
    if (shown) badge->StartNotification();
    else badge->StopNotification();
}

} // namespace

void MapMenu::Describe(Schema<MapMenu>& schema)
{
    schema.Field("levelPopup", &MapMenu::levelPopup)
        .Field("briefingPopup", &MapMenu::briefingPopup)
        .Field("locationPopup", &MapMenu::locationPopup)
        .Field("mainMenuButton", &MapMenu::mainMenuButton)
        .Field("collectiblesButton", &MapMenu::collectiblesButton)
        .Field("collectiblesNotification", &MapMenu::collectiblesNotification)
        .Field("achievementsButton", &MapMenu::achievementsButton)
        .Field("achievementsNotification", &MapMenu::achievementsNotification)
        .Field("scenePreviewButton", &MapMenu::scenePreviewButton)
        .Field("levelPopupButton", &MapMenu::levelPopupButton)
        .Field("debugButton", &MapMenu::debugButton)
        .Field("crosspromotionButtons", &MapMenu::crosspromotionButtons);
}

void MapMenu::OnCreated()
{
    if (levelPopupButton) levelPopupButton->onClick.Add(this, [this] { levelPopup->Open(); });
    mainMenuButton->onClick.Add(this, [] { M::UI()->settingsPopup->Open(); });
    collectiblesButton->onClick.Add(this, &MapMenu::OpenCollectibles);
    achievementsButton->onClick.Add(this, &MapMenu::ToggleAchievements);
    scenePreviewButton->onClick.Add(this, [] { M::UI()->scenePreviewPopup->Open(); });
    for (const Ref<Root::Button>& button : crosspromotionButtons) {
        // The button is captured by value, since the loop's reference ends with each turn while
        // the handler lives on.
        button->onClick.Add(this, [button] { M::EM()->OnCrosspromotionButtonClicked(button); });
    }
}

void MapMenu::Init()
{
    Menu::Init();
    if (levelPopup) levelPopup->Init();
    briefingPopup->Init();
    locationPopup->Init();
}

void MapMenu::Enable()
{
    Show(achievementsButton, OffersAchievements());
    Show(collectiblesButton, OffersCollectibles());
    Show(scenePreviewButton, C::IF_ENABLE_SCENE_PREVIEW());
    Show(debugButton, C::IF_DEBUG_MODE());
    Show(levelPopupButton, C::IF_DEBUG_MODE());
    if (levelPopup) levelPopup->Close(true);
    briefingPopup->Close(true);
    Menu::Enable();
    UpdateBadges();
}

void MapMenu::UpdateBadges()
{
    const Ref<PlayerProfile> profile = M::PP();
    if (OffersAchievements()) {
        // Only the counts are compared: five unlocked and three seen start the badge, five and
        // five stop it.
        const bool unseen = profile->GetUnlockedAchievements(false).size() > profile->GetSeenAchievements(false).size();
        ShowBadge(achievementsButton, achievementsNotification, unseen);
    }
    if (OffersCollectibles()) {
        // Having exactly the price is enough: 50 coins against a cheapest price of 50 start the
        // badge.
        const bool affordable = profile->GetCoins() >= profile->GetCheapestCollectiblePrice();
        ShowBadge(collectiblesButton, collectiblesNotification, affordable);
    }
}

void MapMenu::OpenCollectibles()
{
    M::MM()->PlayContent(ContentType::Collectibles, ContentType::MapMenu, true);
    ShowBadge(collectiblesButton, collectiblesNotification, false);
}

void MapMenu::ToggleAchievements()
{
    const Ref<Popup> popup = M::UI()->achievementsPopup;
    // The button works both ways, so a second press shuts the popup; the badge stops on either.
    if (popup->isOpen) popup->Close();
    else popup->Open();
    ShowBadge(achievementsButton, achievementsNotification, false);
}

Ref<LevelMenuEnvironment> MapMenu::GetCurrentEnviro() const
{
    // Inactive backgrounds are searched too, so one that is hidden at the moment is still found.
    return C::FindListElementByName(FindAll<LevelMenuEnvironment>(Include::Inactive), currentEnviroName);
}

} // namespace qs
