/*
 * Owns the menus, popups, backgrounds and the black curtain, and decides which of them are on
 * screen. Changing content goes through `ShowMenu`, which leaves one menu enabled, and
 * `ShowBackground`, which does the same for the scenery and reopens a preserved popup. All fades
 * end up in `FadeCurtain`, guarded by a lock that the sheet fades hold. `openPopups` lists popups
 * in the order they opened; closing, escaping and resuming work from it. `Init` must run before
 * the game can be paused from here.
 */
#include "game/ui/UIManager.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraManager.h"
#include "game/core/C.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/localisation/LanguagePopup.h"
#include "game/menus/IngameMenu.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/achievements/AchievementsMessagePopup.h"
#include "game/menus/achievements/AchievementsPopup.h"
#include "game/menus/achievements/StoryAchievementsMenu.h"
#include "game/menus/collectibles/CollectiblesMenu.h"
#include "game/menus/collectibles/PurchasePopup.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/menus/map/EnvironmentPopup.h"
#include "game/menus/map/MapMenu.h"
#include "game/menus/map/RateUsPopup.h"
#include "game/menus/map/ScenePreviewPopup.h"
#include "game/menus/settings/SettingsPopup.h"
#include "game/menus/title/ChangeProfilePopup.h"
#include "game/menus/title/MainMenu.h"
#include "game/menus/title/NewProfilePopup.h"
#include "game/menus/title/PrivacyPolicyPopup.h"
#include "game/packages/DownloadManagerPopup.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/MenuBackground.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/effects/FlyingCanvas.h"
#include "game/ui/effects/ScoreLabelCanvas.h"
#include "game/ui/popups/StoryPopup.h"
#include "game/ui/popups/StoryTextPopup.h"
#include "game/ui/skin/SkinableManager.h"

#include <ranges>

namespace qs {

namespace {

const Registration<UIManager> registration("UIManager");

// Drops the fields that the scene left empty, so callers can use each entry without a check.
template <class T> std::vector<Ref<T>> Present(std::vector<Ref<T>> slots)
{
    std::erase(slots, nullptr);
    return slots;
}

} // namespace

void UIManager::Describe(Schema<UIManager>& schema)
{
    schema.Field("cameraManager", &UIManager::cameraManager)
        .Field("curtain", &UIManager::curtain)
        .Field("UICanvasScaler", &UIManager::UICanvasScaler)
        .Field("mainMenu", &UIManager::mainMenu)
        .Field("mapMenu", &UIManager::mapMenu)
        .Field("loadingMenu", &UIManager::loadingMenu)
        .Field("gamePlayMenu", &UIManager::gamePlayMenu)
        .Field("collectiblesMenu", &UIManager::collectiblesMenu)
        .Field("storyAchievementsMenu", &UIManager::storyAchievementsMenu)
        .Field("briefingPopup", &UIManager::briefingPopup)
        .Field("summaryPopup", &UIManager::summaryPopup)
        .Field("settingsPopup", &UIManager::settingsPopup)
        .Field("jounalPopup", &UIManager::jounalPopup)
        .Field("mapBar", &UIManager::mapBar)
        .Field("changeProfilePopup", &UIManager::changeProfilePopup)
        .Field("newProfilePopup", &UIManager::newProfilePopup)
        .Field("confirmationPopup", &UIManager::confirmationPopup)
        .Field("purchasePopup", &UIManager::purchasePopup)
        .Field("achievementsPopup", &UIManager::achievementsPopup)
        .Field("achievementsMessagePopup", &UIManager::achievementsMessagePopup)
        .Field("clickToContinuePopup", &UIManager::clickToContinuePopup)
        .Field("clickToContinueTutorialPopup", &UIManager::clickToContinueTutorialPopup)
        .Field("enviroPopup", &UIManager::enviroPopup)
        .Field("storyTextPopup", &UIManager::storyTextPopup)
        .Field("scenePreviewPopup", &UIManager::scenePreviewPopup)
        .Field("languagePopup", &UIManager::languagePopup)
        .Field("downloadPopup", &UIManager::downloadPopup)
        .Field("privacyPolicyPopup", &UIManager::privacyPolicyPopup)
        .Field("rateUsPopup", &UIManager::rateUsPopup)
        .Field("storyPopup500x500", &UIManager::storyPopup500x500)
        .Field("storyPopup1000x750", &UIManager::storyPopup1000x750)
        .Field("storyPopup1500x1000", &UIManager::storyPopup1500x1000)
        .Field("bubbleCanvas", &UIManager::bubbleCanvas)
        .Field("UITutorialBubbleCanvas", &UIManager::UITutorialBubbleCanvas)
        .Field("flyingCanvas", &UIManager::flyingCanvas)
        .Field("scoreLabelCanvas", &UIManager::scoreLabelCanvas)
        .Field("buttonBlocker", &UIManager::buttonBlocker)
        .Field("buttonsAboveButtonBlockerParent", &UIManager::buttonsAboveButtonBlockerParent)
        .Field("popupDim", &UIManager::popupDim)
        .Field("storyPopupDim", &UIManager::storyPopupDim)
        .Field("newItemPopupTemplate", &UIManager::newItemPopupTemplate)
        .Field("creditsLineTemplate", &UIManager::creditsLineTemplate)
        .Field("controllerHintUp", &UIManager::controllerHintUp)
        .Field("controllerHintDown", &UIManager::controllerHintDown)
        .Field("controllerHintRight", &UIManager::controllerHintRight)
        .Field("controllerHintLeft", &UIManager::controllerHintLeft)
        .Field("controllerHintAny", &UIManager::controllerHintAny);
}

void UIManager::OnCreated()
{
    // The hidden curtain is left at full black, so the first fade in starts from black instead of
    // from nothing.
    ChangeCurtainAlpha(1);
    DeactivateCurtain();
    for (const auto& hint :
         Present<SceneObject>({controllerHintUp, controllerHintDown, controllerHintRight, controllerHintLeft})) {
        hint->SetActive(false);
    }
    skinableManager = GetComponent<SkinableManager>();
    // A camera manager set in the scene takes precedence over a search.
    if (!cameraManager) cameraManager = FindInChildren<CameraManager>();
    HideMenus();
}

void UIManager::Init()
{
    cameraManager->Init();
    M::MM()->LoadAnimatorSkinsAssetBundle();
    for (const Ref<Popup>& popup : UIPopups()) Guarded(popup.Get(), [&] { popup->Init(); });
    for (const Ref<Popup>& popup : StoryPopups()) popup->Init();
    buttonBlocker->Init();
    // Set last: until then `PauseGame` does nothing, so losing focus during startup can't open a
    // popup that isn't ready.
    initialized = true;
}

// Forgets the backgrounds, which register themselves again when their scenes load, and empties the
// canvases but keeps them.
void UIManager::Clear()
{
    backgrounds.clear();
    for (const Ref<Popup>& popup : StoryPopups()) popup->Close(true);
    C::DestroyChildrenInParent(bubbleCanvas->Object());
    C::DestroyChildrenInParent(flyingCanvas->Object());
}

void UIManager::OnLoadGameContent()
{
    clickToContinuePopup->Close(true);
    clickToContinueTutorialPopup->Close(true);
}

float UIManager::ReferenceWidth() const { return UICanvasScaler->ReferenceSize().x; }

float UIManager::ReferenceHeight() const { return UICanvasScaler->ReferenceSize().y; }

// Also hides the loading menu, which `MenuOf` never returns and `ShowMenu` therefore never
// enables.
void UIManager::HideMenus()
{
    for (const auto& menu :
         Present<Menu>({mainMenu, mapMenu, gamePlayMenu, loadingMenu, collectiblesMenu, storyAchievementsMenu})) {
        menu->Disable();
    }
    currentMenu = nullptr;
}

void UIManager::ShowMenu(ContentType contentType, ContentType)
{
    HideMenus();
    currentMenu = MenuOf(contentType);
    // The old menu is already hidden at this point, so an unknown content leaves no menu on
    // screen.
    if (!currentMenu) return M::DM()->Log("content type to load not set or menu not found");
    currentMenu->Enable();
    M::EM()->OnMenuShown(currentMenu, contentType);
}

// The cutscenes share the gameplay menu. The result is none for other contents, and also when the
// field is empty.
Ref<Menu> UIManager::MenuOf(ContentType contentType) const
{
    switch (contentType) {
    case ContentType::MainMenu: return mainMenu;
    case ContentType::MapMenu: return mapMenu;
    case ContentType::GamePlay:
    case ContentType::CutsceneIntro:
    case ContentType::CutsceneOutro:
    case ContentType::CutsceneCredits: return gamePlayMenu;
    case ContentType::Collectibles: return collectiblesMenu;
    case ContentType::StoryAchievements: return storyAchievementsMenu;
    default: return {};
    }
}

void UIManager::AddBackground(ContentType contentType, Ref<MenuBackground> background)
{
    // A later background for the same content replaces the earlier one.
    backgrounds[contentType] = background;
}

void UIManager::ShowBackground(ContentType contentType, ContentType sourceContent)
{
    // Walks a copy, since `Init` or a listener of the event may change `backgrounds` during the
    // loop.
    for (const auto& [content, background] : std::map(backgrounds)) {
        // The entry outlives a background that was destroyed with its scene.
        if (!background) continue;
        // Switches the others off too, so at most one registered background stays visible.
        background->Object()->SetActive(content == contentType);
        if (content != contentType) continue;
        background->Init(sourceContent);
        M::EM()->OnMenuBackgroundShown(background, contentType, sourceContent);
    }
    // A popup preserved on the map waits through a level and opens again when the map's background
    // is next shown. It is then forgotten, so this happens once.
    if (preservedPopup && contentType == preservedPopupContent) {
        preservedPopup->Open();
        preservedPopup = nullptr;
    }
}

void UIManager::PreservePopup(Ref<Popup> popup)
{
    preservedPopup = popup;
    // The content at the time of the call is where the popup will return.
    preservedPopupContent = M::MM()->GetContentType();
}

void UIManager::FadeIn(float duration)
{
    // While a sheet fade holds the curtain, ordinary fades are ignored, so they can't uncover the
    // screen too early.
    if (curtainSheetLock) return;
    // A hidden curtain takes no clicks, so it is switched off once fully clear. Zero is handled
    // below, because `FadeCurtain` drops the callback then.
    if (duration != 0) return FadeCurtain(0, duration, [this] { DeactivateCurtain(); });
    ChangeCurtainAlpha(0);
    DeactivateCurtain();
}

void UIManager::FadeOut(float duration)
{
    if (!curtainSheetLock) FadeCurtain(1, duration, {});
}

void UIManager::SheetFadeIn(float duration)
{
    // Must come first, as `FadeIn` returns at once while the lock is held.
    UnlockCurtain();
    FadeIn(duration);
}

void UIManager::SheetFadeOut(float duration)
{
    // Calls `FadeCurtain` directly, since `FadeOut` would refuse under the lock just taken.
    curtainSheetLock = true;
    FadeCurtain(1, duration, {});
}

void UIManager::FadeCurtain(float alpha, float duration, std::function<void()> onFinish)
{
    curtain->Object()->SetActive(true);
    // Ends a fade still under way, or both would write the alpha in turn. The new one starts from
    // the current value: broken off at 0.4, a fade to black runs from 0.4 to 1.
    Tween::Stop(Object(), Tween::Kind::Value);
    // An instant change never runs `onFinish`. `FadeIn` deals with zero itself, and the other
    // callers pass no callback.
    if (duration == 0) return ChangeCurtainAlpha(alpha);
    // A fade keeps pace with a running script. Any other must outlast a pause, or the curtain would be left hanging
    // over the pausing popup and take its clicks.
    const bool scripted = M::LM()->currentTimeline && Time::Scale() != 0;
    Tween::Value(Object(), curtain->Alpha(), alpha, duration, [this](float value) { ChangeCurtainAlpha(value); })
        .Eased(Ease::OutExpo)
        .On(scripted ? TimeMode::Scaled : TimeMode::Real)
        .Then(std::move(onFinish));
}

void UIManager::ChangeCurtainAlpha(float alpha)
{
    curtain->SetColor({0, 0, 0, alpha});
    // A scene's Skip button shows through a curtain that is still fading, and a player presses it at once.
    const Ref<SceneObject> skip = gamePlayMenu ? gamePlayMenu->skipButton : nullptr;
    // At an alpha of 0.5 during a scene with its Skip button showing, clicks pass through the
    // curtain; at 1 they are stopped again.
    const bool seeThrough = alpha < 1 && skip && skip->IsActiveInScene() && M::LM()->currentTimeline;
    curtain->SetRaycastTarget(!seeThrough);
}

void UIManager::DeactivateCurtain() { curtain->Object()->SetActive(false); }

// `Init` and the check for pausing popups both go by this list, so a popup missing from it is
// neither set up here nor noticed there.
std::vector<Ref<Popup>> UIManager::UIPopups() const
{
    return Present<Popup>({briefingPopup,
                           summaryPopup,
                           settingsPopup,
                           jounalPopup,
                           mapBar,
                           changeProfilePopup,
                           newProfilePopup,
                           confirmationPopup,
                           purchasePopup,
                           achievementsPopup,
                           achievementsMessagePopup,
                           clickToContinuePopup,
                           clickToContinueTutorialPopup,
                           enviroPopup,
                           storyTextPopup,
                           scenePreviewPopup,
                           languagePopup,
                           downloadPopup,
                           privacyPolicyPopup,
                           rateUsPopup});
}

// Kept apart from the others because `Clear` closes only these.
std::vector<Ref<Popup>> UIManager::StoryPopups() const
{
    return Present<Popup>({storyPopup500x500, storyPopup1000x750, storyPopup1500x1000});
}

void UIManager::RegisterOpenPopup(Ref<Popup> popup)
{
    // It may have been closed earlier in this frame.
    popup->CancelCalls(&Popup::RemoveFromOpenPopups);
    // A popup that is still listed keeps its old place in the order.
    if (!Contains(openPopups, popup)) openPopups.push_back(popup);
}

void UIManager::CloseOpenPopups()
{
    // The loop below calls each entry unchecked, so destroyed popups go first.
    std::erase(openPopups, nullptr);
    // A copy, because closing a popup can change `openPopups`. Going backwards closes the newest
    // first: of A and then B, B goes before A.
    const std::vector<Ref<Popup>> listed = openPopups;
    for (const Ref<Popup>& popup : std::views::reverse(listed)) popup->Close();
}

// Offers the press to every visible popup, newest first, and reports whether at least one of them
// used it.
bool UIManager::EscapeOpenPopups()
{
    bool handled = false;
    const std::vector<Ref<Popup>> listed = openPopups;
    for (const Ref<Popup>& popup : std::views::reverse(listed)) {
        // One closed instantly stays listed while hidden, and must not take a press meant for what is on screen.
        if (popup && popup->Object()->IsActiveInScene() && popup->Escape()) handled = true;
    }
    return handled;
}

bool UIManager::IsAnyPausingPopupOpen() const
{
    // Asks the popups themselves instead of `openPopups`, where a closed one may still be listed.
    return std::ranges::any_of(UIPopups(), [](const Ref<Popup>& popup) { return popup->isOpen && popup->pauseGame; });
}

void UIManager::PauseGame()
{
    // Only a level can be paused; menus and cutscenes are left alone.
    if (!initialized || !settingsPopup || M::MM()->GetContentType() != ContentType::GamePlay) return;
    // With the settings already on their way, another popup holding the pause or a scene loading,
    // there is nothing to add.
    if (settingsPopup->IsHalfOpen() || IsAnyPausingPopupOpen() || M::MM()->IsLoadingScene()) return;
    M::DM()->Log("PauseGame");
    settingsPopup->Open();
}

// With two pausing popups up, closing one changes nothing; the level manager is called only when
// none is left. One that is listed but no longer stays open doesn't count.
void UIManager::ResumeGame()
{
    const auto holdsPause = [](const Ref<Popup>& popup) { return popup && popup->pauseGame && popup->StaysOpen(); };
    if (std::ranges::none_of(openPopups, holdsPause)) M::LM()->PauseGame(true);
}

void UIManager::OnFocusChanged(bool focused)
{
    // Regaining focus doesn't resume the level; the settings popup stays until it is closed.
    if (focused) return;
    M::DM()->Log("Application lost focus");
    PauseGame();
}

void UIManager::OnPauseChanged(bool paused)
{
    // Handled like a loss of focus. If both arrive, the checks in `PauseGame` keep the settings
    // from being opened over themselves.
    if (!paused) return;
    M::DM()->Log("Application paused");
    PauseGame();
}

// Each popup size has a camera of its own; a type outside the three yields none.
Ref<Camera> UIManager::GetStoryPopupCamera(Ref<StoryPopup> storyPopup) const
{
    switch (storyPopup->type) {
    case StoryPopup::PopupType::Popup500x500: return cameraManager->storyPopupCamera500x500;
    case StoryPopup::PopupType::Popup1000x750: return cameraManager->storyPopupCamera1000x750;
    case StoryPopup::PopupType::Popup1500x1000: return cameraManager->storyPopupCamera1500x1000;
    }
    return {};
}

} // namespace qs
