/*
 * Defines the enums whose values serve as keys of skin records: the templates write a record under
 * a key, and `SkinableManager` looks it up by the same key. Values without an explicit number
 * count up from the one before, so a name inserted in the middle shifts those after it, as far as
 * the next explicit number. The image and panel enums are split into numbered blocks with gaps
 * that leave room to grow. `AnimationSkinType` starts at 1 and has no entry for none, unlike the
 * other enums here.
 */
#pragma once

#include "engine/base/Enum.h"

// The keys by which controls look up their appearance in the skin.
namespace qs::Root {

// clang-format off
enum class ButtonSkinType {
    // Numbers follow position alone: `none` is 0, `regular` is 10 and `settings` is 38. A key
    // added at the end leaves the others as they are.
    none, normal, play, close, arrow, profile, confirmation, cancel, debug, locationPopupChangePage, regular,
    emptyProfile, activeProfile, locationMarkerCurrent, locationMarkerUnlocked, locationMarkerSelected,
    locationMarkerMysteryCurrent, locationMarkerMysteryUnlocked, locationMarkerMysterySelected, levelButtonCurrent,
    levelButtonUnlocked, levelButtonSelected, levelButtonLocked, arrowMinigameRight, arrowMinigameWrong, changeProfile,
    arrowObjective, arrowNavigation, languageSelect, HVYX, facebook, languageSlot, ratingStar, otherGames, icon,
    hudIcon, buttonGreen, buttonBrown, settings
};

enum class TextSkinType {
    // This run counts from 0 up to 28 for `ConfirmationContent`.
    none, popupContent, popupHeader, popupcontentHeader, briefingStarScore, summaryStarScore, summaryScore,
    flyingScoreLabel, flyingBonusLabel, mainWelcome, objectiveProgress, objectiveDescription, newProfile,
    messageContent, settingsContent, levelButtonText, locationPopupLocationName, hudLocationName, hudScore,
    levelButtonTextLocked, levelButtonTextUnlocked, levelButtonTextCurrent, levelButtonTextSelected, dayEnd, newItem,
    starScore, clickToContinue, creditsLine, ConfirmationContent,

    // The count restarts here and leaves 29 to 31 unused, so three more names fit above without
    // moving the keys below, which run from 32 to 47.
    EnviroWheelDayText = 32, ProfileName, BriefingMlName, BriefingTmName, BriefingLvlNumber, ScenePreviewNames,
    ScenePreviewNumbers, AchievementTitle, AchievementDescription, SystemMessageProfile, LoadingScreenHint,
    LoadingScreenHintHeader, LoadingScreenHeader, PurchaseContentDescription, CollectibleSignPriceCanPurchase,
    CollectibleSignPriceCannotPurchase
};

/// In blocks of hundreds, by the area of the screen. The keys of a reward's three difficulties are consecutive.
enum class ImageSkinType {
    None, ObsoleteLogo, ObsoleteLogoBlink, HalvoryLogo,

    // The stars show how difficulties are laid out: `HudStarEasy` is 109, `HudStarNormal` 110 and
    // `HudStarHard` 111, so adding 0, 1 or 2 to the easy key picks one. Critters start at 112 and
    // crowns at 115 in the same way.
    HudInventorySlot = 100, HudCritterSlot, HudCritterFrame, HudCritter, HudDiamondFrame, HudDiamondSlot, HudDiamond,
    HudStarFrame, HudStarSlot, HudStarEasy, HudStarNormal, HudStarHard, HudCritterEasy, HudCritterNormal,
    HudCritterHard, HudCrownEasy, HudCrownNormal, HudCrownHard, HudSettingsSelectableFrame, HudSelectableFrameButton,

    // Counts without a break from 200 to `LevelComplete` at 248. The summary characters are
    // ordered by stars: `PopupSummaryCharacterLeft0stars` is 226, so two stars on the left give
    // 228, and the right side starts at 230.
    PopupStarFrame = 200, PopupStarSlot, PopupStarEasy, PopupStarNormal, PopupStarHard, PopupCritterFrame,
    PopupCritterSlot, PopupCritter, PopupDiamondFrame, PopupDiamondSlot, PopupDiamond, PopupSummaryComet, PopupStarGlow,
    PopupStarHighlight, PopupCritterHighlight, PopupDiamondHighlight, PopupStarBgEffect1, PopupStarBgEffect2,
    PopupStarFgEffect3, PopupStarFgEffect4, PopupCritterEasy, PopupCritterNormal, PopupCritterHard, PopupCrownEasy,
    PopupCrownNormal, PopupCrownHard, PopupSummaryCharacterLeft0stars, PopupSummaryCharacterLeft1stars,
    PopupSummaryCharacterLeft2stars, PopupSummaryCharacterLeft3stars, PopupSummaryCharacterRight0stars,
    PopupSummaryCharacterRight1stars, PopupSummaryCharacterRight2stars, PopupSummaryCharacterRight3stars,
    PopupSummaryDiamondsBackground, PopupSummaryDiamondsFrame, PopupSummaryDiamondsIcon, PopupSummaryDiamondsHighlight,
    // These go by difficulty first, each with its background, frame and icon, so the same piece of
    // the next difficulty is 3 further on, not 1: the backgrounds are 238, 241 and 244.
    PopupAchievementStarEasyBackground, PopupAchievementStarEasyFrame, PopupAcheivementStarEasyIcon,
    PopupAchievementStarNormalBackground, PopupAchievementStarNormalFrame, PopupAcheivementStarNormalIcon,
    PopupAchievementStarHardBackground, PopupAchievementStarHardFrame, PopupAcheivementStarHardIcon,
    // The explicit 294 leaves 249 to 293 unused before the last name of the block.
    PopupScenePreviewWatchedIcon, LevelComplete, LevelCompleteGlow = 294,

    ObjectiveCounterPlateOut = 300, ObjectiveCounterPlateIn, ObjectiveCounterProgress,

    MiscCoin = 400, MiscLastCustomer, MiscNewItem, MiscAchievementPlaque, MiscSlotBackground, MiscFrames,
    MiscPlaySparkles, MiscButtonsBling1, MiscButtonsBling2, MiscSummaryRaysBackground, MiscSummaryStarsBackground,
    MiscEnviroTempFix, MiscEnviroFrame, MiscButtonNotification, MiscScenePreviewCurtainTm, MiscScenePreviewCurtainMl,
    MiscLoadingScreenProgress,

    // `IconObjectiveSuccess` is 501, but its versions by difficulty stand at the end of the block,
    // as 514 to 516.
    IconExclamationMark = 500, IconObjectiveSuccess, IconObjectiveFailure, IconCancelMark, IconCheckmark, IconMenu,
    IconJournal, IconCollectible, IconAchievements, IconLevelLocked, IconLocationCompleted, IconMysteryObjective,
    IconJournalIntro, IconJournalOutro, IconObjectiveSuccessEasy, IconObjectiveSuccessNormal, IconObjectiveSuccessHard,

    TutorialArrowBackground = 600, TutorialArrowMidtones, TutorialArrowShadow, TutorialArrowHighlight,

    HourglassBackground = 700, HourglassFrame, HourglassUpperSand, HourglassLowerSand, HourglassSandStream,
    HourglassHighlight,

    // The 800s are unused, so the numbers jump from 705 to 900.
    ControllerHintUp = 900, ControllerHintDown, ControllerHintLeft, ControllerHintRight,

    CollectiblesCostBackgroundCanPurchase = 1000, CollectiblesCostBackgroundCannotPurchase,

    SwitchIconUp = 1100, SwitchIconDown, SwitchIconLeft, SwitchIconRight, SwitchIconCursor, SwitchIconAny,
    CrosspromotionWVJX2, CrosspromotionWVJX3
};

// Its blocks are independent of those in `ImageSkinType`: 100 is `PopupBackground` here and
// `HudInventorySlot` there, so a bare number means nothing without its enum.
enum class PanelSkinType {
    None,
    PopupBackground = 100, PopupContent, PopupScore, PopupHeader, PopupCoins,
    BriefingBackground = 200, BriefingContent, BriefingScore, BriefingHeader,
    SummaryBackground = 300, SummaryContent, SummaryScore, SummaryHeader, SummaryCoins,
    HudBackgroundHorizontal = 400, HudBackgroundVertical, HudInventoryHorizontal, HudInventoryVertical,
    HudScoreHorizontal, HudScoreVertical, HudLevel,
    AchievementPlateBackground = 500, AchievementPlateContent, AchievementPopupBackground, AchievementPopupContent,
    AchievementPopupHeader, AchievementMessagePlateBackground,
    // The explicit 603 skips 602, so a name added before it takes the free number and shifts
    // nothing.
    SettingsBackground = 600, SettingsContent, SettingsPauseBackground = 603,
    // This block and the objective one begin at 1 past the hundred, so this one runs from 701 to
    // 707.
    CollectiblesCoinsBackground = 701, CollectiblesCoinsContent, CollectiblesPopupBackground, CollectiblesPopupContent,
    CollectiblesPopupHeader, CollectiblesPopupImage, CollectiblesPopupCoins,
    ObjectiveDescription = 801, ObjectiveCounter,
    NavigationBar = 900,
    ConfirmationPopupBackground = 1000, ConfirmationPopupHeader,
    InputPopupBackground = 1100, InputPopupHeader, InputPopupField,
    ChangeProfileBackground = 1200, ChangeProfileHeader,
    EnviroFrameLabel = 1300,
    LoadingScreenProgress = 1500, LoadingScreenCharacter, LoadingScreenTextBar
};

// Numbered by position, from `none` at 0 to `LoadingScreenBar` at 9.
enum class SliderSkinType {
    none, Settings, ScoreHorizontal, ScoreVertical, Clock, Minigame, ProgressBar, MinigameDragLR, MinigameDragRL,
    LoadingScreenBar
};

// clang-format on

enum class ScrollbarSkinType { none, journal };
enum class CheckboxSkinType { none, settings };
/// The keys of frame lists.
enum class AnimationSkinType { coin = 1, dot, cash, objectivesProgressFrames, summaryCoins, stockerCounterStates };

} // namespace qs::Root

// Equals `CrosspromotionWVJX3`, seven places after `SwitchIconUp` at 1100. It is a plain literal,
// so it must be raised by hand when a higher key is added. The specialisations stand outside the
// namespace above because `qs::Root` does not enclose `qs`, where the template lives.
template <> inline constexpr int qs::lastEnumValue<qs::Root::ImageSkinType> = 1107;
// Equals `LoadingScreenTextBar`, 1500 plus 2, and must follow the enum in the same way.
template <> inline constexpr int qs::lastEnumValue<qs::Root::PanelSkinType> = 1502;
