#pragma once

#include "engine/scene/Component.h"
#include "game/core/ContentType.h"
#include "game/ui/skin/SkinTypes.h"

#include <array>
#include <map>

namespace qs {

class AchievementsMessagePopup;
class AchievementsPopup;
class BriefingPopup;
class BubbleCanvas;
class ButtonBlocker;
class Camera;
class CameraManager;
class Canvas;
class ChangeProfilePopup;
class CollectiblesMenu;
class ConfirmationPopup;
class DownloadManagerPopup;
class EnvironmentPopup;
class FlyingCanvas;
class GroupLocationLevelMenu;
class Image;
class IngameMenu;
class LanguagePopup;
class LoadingMenu;
class MainMenu;
class MapMenu;
class Menu;
class MenuBackground;
class NewProfilePopup;
class Picture;
class Popup;
class PrivacyPolicyPopup;
class PurchasePopup;
class RateUsPopup;
class ScenePreviewPopup;
class ScoreLabelCanvas;
class SettingsPopup;
class SkinableManager;
class StoryAchievementsMenu;
class StoryPopup;
class StoryTextPopup;
class SummaryPopup;
class UIConfig;
class UILocationConfig;

/// Holds the menus, popups and canvases for the whole run. It keeps the list of open popups, draws the curtain, shows
/// the menu and background of the content on screen, and pauses a level when the player leaves the application.
class UIManager : public Component {
public:
    using Pictures = std::vector<Asset<Picture>>;

    static void Describe(Schema<UIManager>& schema);

    void Init();
    bool Initialized() const { return initialized; }
    /// Forgets the backgrounds and removes what the last content left on the canvases.
    void Clear();
    void OnLoadGameContent();
    float ReferenceWidth() const;
    float ReferenceHeight() const;

    void HideMenus();
    void ShowMenu(ContentType contentType, ContentType sourceContent);
    void AddBackground(ContentType contentType, Ref<MenuBackground> background);
    /// Also reopens the popup that was preserved for this content.
    void ShowBackground(ContentType contentType, ContentType sourceContent);
    /// Remembers a popup, to reopen it when the content now on screen is shown again.
    void PreservePopup(Ref<Popup> popup);

    // Fading out draws the curtain, fading in lifts it. A script's fade-out locks it against the plain fades.
    void FadeIn(float duration);
    void FadeOut(float duration);
    void SheetFadeIn(float duration);
    void SheetFadeOut(float duration);
    void UnlockCurtain() { curtainSheetLock = false; }

    void RegisterOpenPopup(Ref<Popup> popup);
    void CloseOpenPopups();
    /// Offers an Escape to every popup on screen, the latest first, and tells whether any took it.
    bool EscapeOpenPopups();
    bool IsAnyPausingPopupOpen() const;
    /// Opens the settings as a pause menu, unless no level is running.
    void PauseGame();
    /// For a popup that has closed: lifts the pause, unless another pausing popup stays open.
    void ResumeGame();
    Ref<Camera> GetStoryPopupCamera(Ref<StoryPopup> storyPopup) const;

    Ref<SkinableManager> GetSkinableManager() const { return skinableManager; }
    Ref<UIConfig> gameSkin() const;
    Ref<UILocationConfig> locationSkin() const;
    // A location's skin, when one is set, is looked at before the game's.
    void gameSkin(Ref<UIConfig> skin);
    void locationSkin(Ref<UILocationConfig> skin);
    Pictures coinSprites() const;
    Pictures dotSprites() const;
    /// Entry h - 1 is the payment of a customer with h hearts.
    Pictures paymentSprites() const;
    /// Entry k is a pile of k.
    Pictures stockerCounterSprites() const;
    Asset<Picture> exclamationMark() const;
    // The rewards of the three difficulties, as the popups show them and as the HUD does.
    Asset<Picture> starSilverSprite() const;
    Asset<Picture> starGoldSprite() const;
    Asset<Picture> starRainbowSprite() const;
    Asset<Picture> guiStarSilverSprite() const;
    Asset<Picture> guiStarGoldSprite() const;
    Asset<Picture> guiStarRainbowSprite() const;
    Asset<Picture> critterEasySprite() const;
    Asset<Picture> critterNormalSprite() const;
    Asset<Picture> critterHardSprite() const;
    Asset<Picture> guiCritterEasySprite() const;
    Asset<Picture> guiCritterNormalSprite() const;
    Asset<Picture> guiCritterHardSprite() const;
    Asset<Picture> diamondEasySprite() const;
    Asset<Picture> diamondNormalSprite() const;
    Asset<Picture> diamondHardSprite() const;
    Asset<Picture> guiDiamonEasySprite() const;
    Asset<Picture> guiDiamondNormalSprite() const;
    Asset<Picture> guiDiamondHardSprite() const;
    // None for a difficulty outside 0 to 2.
    Asset<Picture> GetDifficultyStarSprite(int difficulty, bool hud) const;
    Asset<Picture> GetDifficultyCritterSprite(int difficulty, bool hud) const;
    Asset<Picture> GetDifficultyDiamondSprite(int difficulty, bool hud) const;
    // A name that is no key gives the key none. Only image keys ignore letter case.
    static Root::ImageSkinType GetImageSkinType(const std::string& skinName);
    static Root::TextSkinType GetTextSkinType(const std::string& skinName);
    static Root::ButtonSkinType GetButtonSkinType(const std::string& skinName);
    // These look up the image key made of the three names.
    Asset<Picture> GetButtonSprites(const std::string& buttonType, const std::string& buttonElement,
                                    const std::string& buttonState, bool& changeSprite) const;
    Color GetButtonColors(const std::string& buttonType, const std::string& buttonElement,
                          const std::string& buttonState, bool& changeColor) const;

    Ref<CameraManager> cameraManager;

    Ref<MainMenu> mainMenu;
    Ref<MapMenu> mapMenu;
    Ref<LoadingMenu> loadingMenu;
    Ref<IngameMenu> gamePlayMenu;
    Ref<CollectiblesMenu> collectiblesMenu;
    Ref<StoryAchievementsMenu> storyAchievementsMenu;
    Ref<Menu> currentMenu;

    Ref<BriefingPopup> briefingPopup;
    Ref<SummaryPopup> summaryPopup;
    Ref<SettingsPopup> settingsPopup;
    Ref<Popup> jounalPopup;
    /// Its object carries the `LocationPopup`.
    Ref<Popup> mapBar;
    Ref<ChangeProfilePopup> changeProfilePopup;
    Ref<NewProfilePopup> newProfilePopup;
    Ref<ConfirmationPopup> confirmationPopup;
    Ref<PurchasePopup> purchasePopup;
    Ref<AchievementsPopup> achievementsPopup;
    Ref<AchievementsMessagePopup> achievementsMessagePopup;
    Ref<Popup> clickToContinuePopup, clickToContinueTutorialPopup;
    Ref<EnvironmentPopup> enviroPopup;
    Ref<StoryTextPopup> storyTextPopup;
    Ref<ScenePreviewPopup> scenePreviewPopup;
    Ref<LanguagePopup> languagePopup;
    Ref<DownloadManagerPopup> downloadPopup;
    Ref<PrivacyPolicyPopup> privacyPolicyPopup;
    Ref<RateUsPopup> rateUsPopup;
    Ref<StoryPopup> storyPopup500x500, storyPopup1000x750, storyPopup1500x1000;
    /// In the order they were opened. A closed popup stays for the rest of its frame, and one that was closed
    /// instantly stays, inactive, until it is closed in the usual way.
    std::vector<Ref<Popup>> openPopups;
    Ref<Popup> preservedPopup;

    Ref<BubbleCanvas> bubbleCanvas, UITutorialBubbleCanvas;
    Ref<FlyingCanvas> flyingCanvas;
    Ref<ScoreLabelCanvas> scoreLabelCanvas;
    Ref<GroupLocationLevelMenu> groupLocationLevelMenu;
    Ref<ButtonBlocker> buttonBlocker;
    /// A marker: all that is below its parent stays usable while the button blocker is up.
    Ref<SceneObject> buttonsAboveButtonBlockerParent;
    Ref<SceneObject> popupDim, storyPopupDim;
    Ref<SceneObject> newItemPopupTemplate, creditsLineTemplate;
    Ref<SceneObject> controllerHintUp, controllerHintDown, controllerHintRight, controllerHintLeft, controllerHintAny;

private:
    void OnCreated() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

    std::vector<Ref<Popup>> UIPopups() const;
    std::vector<Ref<Popup>> StoryPopups() const;
    Ref<Menu> MenuOf(ContentType contentType) const;
    void FadeCurtain(float alpha, float duration, std::function<void()> onFinish);
    void ChangeCurtainAlpha(float alpha);
    void DeactivateCurtain();
    using PictureAccessor = Asset<Picture> (UIManager::*)() const;
    /// The accessor of the difficulty, easy first.
    Asset<Picture> DifficultySprite(int difficulty, std::array<PictureAccessor, 3> accessors) const;

    Ref<Image> curtain;
    Ref<Canvas> UICanvasScaler;
    Ref<SkinableManager> skinableManager;
    std::map<ContentType, Ref<MenuBackground>> backgrounds;
    ContentType preservedPopupContent = ContentType::MainMenu;
    bool curtainSheetLock = false;
    bool initialized = false;
};

} // namespace qs
