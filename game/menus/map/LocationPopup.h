#pragma once

#include "game/data/OrderedMap.h"
#include "game/ui/popups/Popup.h"

namespace qs {

class Image;
class LevelButton;
namespace Root {
class SkinableButton;
}

/// The bar with the levels of one location, a page of buttons at a time. A mystery has a small button beside the
/// service level that it follows. After a play the bar counts up the result, and then unlocks what comes next.
class LocationPopup : public Popup {
public:
    /// A level as its button shows it. A reward holds the difficulty it was won at, or -1.
    struct LevelData {
        std::string levelId, type, enviroBefore, enviroAfter, chapter;
        int levelOrder = 0;
        std::vector<int> stars{-1, -1, -1};
        int critter = -1, diamond = -1;
        /// Unlocked.
        bool active = false;
        bool current = false;
        bool unlockAnimationPlayed = false;
    };

    static void Describe(Schema<LocationPopup>& schema);

    void Init() override;
    /// Shows the location that `locationName` names, on the page of its furthest level.
    void Open() override;
    /// The map stays in play behind it.
    void ShowPopupDim() override {}

    void UpdateButtons();
    void NextPage() { TurnPage(1); }
    void PreviousPage() { TurnPage(-1); }
    void TurnPage(int increment);
    void ManagePageButtonsVisibility();
    void RefreshButtonsLabels(const std::vector<Ref<LevelButton>>& buttons);

    void OnButtonClick(Ref<LevelButton> button);
    void ShowMysteryLocation(const LevelData& levelData);
    void ShowBriefingPopup(const std::string& levelName);
    void OnScoreAnimationEnd(const std::string& levelName);
    /// Plays the unlocking of the level after that one, if it is due.
    void UnlockNextLevel(const std::string& levelName);

    /// It may be a hidden one, left from another page.
    Ref<LevelButton> GetLevelButton(const std::string& levelName) const;
    Ref<LevelButton> GetNextLevelButton(const std::string& levelName) const;

    /// The opened marker's `location`.
    std::string locationName;
    Ref<Image> locationPreview;
    /// Those of the same index are a pair.
    std::vector<Ref<LevelButton>> levelButtons, mysteryLocationButtons;
    Ref<Root::SkinableButton> previousPage, nextPage;
    /// The score of the level just played has been counted up on its button.
    bool scoreAnimated = false;

private:
    void BindButton(Ref<LevelButton> button);
    void ReadLevels();
    /// Of the opened location, in order.
    std::vector<LevelData*> LocationLevels();
    void ChoosePage();
    void FillPair(int index, LevelData& level);

    Ref<Text> locationNameLabel;

    int pageIndex = 0, maxPageIndex = 0;
    /// The furthest of the location's service levels that is open, counted from 1.
    int currentLevelNumber = 1;
    /// The whole level table. The buttons point into it.
    OrderedMap<LevelData> levels;
};

} // namespace qs
