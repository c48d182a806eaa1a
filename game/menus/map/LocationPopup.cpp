/*
 * Lists the levels of one location on pages of buttons and leads from a button to a briefing or a
 * mystery marker. Open merges the level table with the player's progress, picks a page and fills
 * the buttons, which then hold pointers into that merged table. UpdateButtons has to run after
 * each page change, since it ties the buttons to their levels. When the score animation ends,
 * OnScoreAnimationEnd decides whether a button unlocks, a mystery opens or a new location is
 * discovered.
 */
#include "game/menus/map/LocationPopup.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/level/TimelineType.h"
#include "game/localisation/LangManager.h"
#include "game/menus/map/BriefingPopup.h"
#include "game/menus/map/GroupLocationLevelMenu.h"
#include "game/menus/map/LevelButton.h"
#include "game/menus/map/LocationMarker.h"
#include "game/menus/map/MapLevels.h"
#include "game/menus/map/MapMenu.h"
#include "game/ui/ButtonBlocker.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/ConfirmationPopup.h"

#include <ranges>

namespace qs {

namespace {
const Registration<LocationPopup, Popup> registration("LocationPopup");
}

void LocationPopup::Describe(Schema<LocationPopup>& schema)
{
    schema.Field("locationPreview", &LocationPopup::locationPreview)
        .Field("locationNameLabel", &LocationPopup::locationNameLabel)
        .Field("levelButtons", &LocationPopup::levelButtons)
        .Field("mysteryLocationButtons", &LocationPopup::mysteryLocationButtons)
        .Field("previousPage", &LocationPopup::previousPage)
        .Field("nextPage", &LocationPopup::nextPage)
        .Operation("PreviousPage", &LocationPopup::PreviousPage)
        .Operation("NextPage", &LocationPopup::NextPage);
}

void LocationPopup::Init()
{
    Popup::Init();
    for (const Ref<LevelButton>& button : levelButtons) BindButton(button);
    for (const Ref<LevelButton>& button : mysteryLocationButtons) {
        // Must come before the extra listener is added, because BindButton clears the button's
        // listeners. The clearing also keeps a second Init from handling one click twice.
        BindButton(button);
        button->GetButton()->onClick.Add(this, [this] { Close(); });
    }
    // Makes the next Open read the table rows afresh, since ReadLevels skips the ids it already
    // has.
    levels.clear();
}

void LocationPopup::BindButton(Ref<LevelButton> button)
{
    button->Init();
    button->GetButton()->onClick.Clear();
    button->GetButton()->onClick.Add(this, [this, button] { OnButtonClick(button); });
}

void LocationPopup::Open()
{
    ReadLevels();
    Popup::Open();
    locationNameLabel->SetText(Translate(locationName));
    // Sets pageIndex and maxPageIndex, which both calls below depend on.
    ChoosePage();
    ManagePageButtonsVisibility();
    UpdateButtons();
}

void LocationPopup::ReadLevels()
{
    for (const auto& [id, row] : M::MM()->LevelSheet()->rows) {
        // Entries from an earlier Open are kept, and only their progress is refreshed below.
        if (levels.contains(id)) continue;
        levels[id] = {row.level, row.type, row.enviroBefore, row.enviroAfter, row.chapter, row.levelOrder};
    }
    for (const auto& [id, record] : M::PP()->GetLevels()) {
        LevelData* level = levels.Find(id);
        // Progress saved for a level that the table does not have is ignored.
        if (!level) continue;
        level->stars = record.stars;
        level->critter = record.critter;
        level->diamond = record.diamond;
        level->active = record.unlocked;
        level->current = false;
        level->unlockAnimationPlayed = record.unlockAnimationPlayed;
    }
    // Set after the loop, which would otherwise clear the mark again.
    if (LevelData* current = levels.Find(M::PP()->GetCurrentLevel())) current->current = true;
}

std::vector<LocationPopup::LevelData*> LocationPopup::LocationLevels()
{
    // Asks for level 1, 2, 3 and so on until an id is missing, so the numbering must have no gaps:
    // with levels 1, 2 and 4 only the first two are found.
    std::vector<LevelData*> found;
    while (LevelData* level = levels.Find(LevelOf(LocationOf(locationName), Count(found) + 1))) found.push_back(level);
    return found;
}

void LocationPopup::ChoosePage()
{
    int maxLevelNumber = 0;
    bool allActive = true;
    for (const LevelData* level : LocationLevels()) {
        // Only service levels are counted, since only they take up a place on a page.
        maxLevelNumber += IsServiceType(level->type);
        // The first locked level of any type ends the open run. With two open service levels, an
        // open mystery and a locked service level, maxLevelNumber becomes 3 and currentLevelNumber
        // 2.
        allActive = allActive && level->active;
        if (allActive) currentLevelNumber = maxLevelNumber;
    }
    // Turns a level number counted from 1 into a page counted from 0. With three buttons a page,
    // levels 1 to 3 are on page 0 and level 4 on page 1. Without levels or buttons the result is
    // 0.
    const auto pageOf = [this](int number) {
        return levelButtons.empty() ? 0 : std::max(number - 1, 0) / Count(levelButtons);
    };
    maxPageIndex = pageOf(maxLevelNumber);
    pageIndex = pageOf(currentLevelNumber);
}

void LocationPopup::UpdateButtons()
{
    // All are hidden first, because a short last page fills only some of them.
    for (const Ref<LevelButton>& button : mysteryLocationButtons) button->Object()->SetActive(false);
    for (const Ref<LevelButton>& button : levelButtons) button->Object()->SetActive(false);

    // The levels of earlier pages take the indices below zero.
    int index = -pageIndex * Count(levelButtons);
    for (LevelData* level : LocationLevels()) {
        if (!IsServiceType(level->type)) continue;
        // With three buttons, page 1 starts counting at -3, so the fourth service level reaches
        // index 0 and takes the first button.
        if (index >= 0 && index < Count(levelButtons)) FillPair(index, *level);
        ++index;
    }
    RefreshButtonsLabels(levelButtons);
    RefreshButtonsLabels(mysteryLocationButtons);
}

void LocationPopup::FillPair(int index, LevelData& level)
{
    levelButtons[index]->Object()->SetActive(true);
    levelButtons[index]->levelData = &level;

    LevelData* next = levels.Find(PlayerProfile::GetNextLevel(level.levelId));
    // The mystery button stays hidden when the level that follows is not a mystery, or when this
    // index has no partner button.
    if (!next || next->type != "ML" || index >= Count(mysteryLocationButtons)) return;
    mysteryLocationButtons[index]->levelData = next;
    // A locked mystery gets its data but stays hidden, so GetLevelButton can still find it by
    // name.
    mysteryLocationButtons[index]->Object()->SetActive(next->active);
}

void LocationPopup::RefreshButtonsLabels(const std::vector<Ref<LevelButton>>& buttons)
{
    // All the names first, since a button that is being refreshed looks for its neighbour by name.
    for (const Ref<LevelButton>& button : buttons)
        button->levelName = button->levelData ? button->levelData->levelId : "";
    for (const Ref<LevelButton>& button : buttons) {
        if (button->levelData) button->RefreshLabel();
    }
}

void LocationPopup::TurnPage(int increment)
{
    // Turning past either end gives the same page again, and nothing is redrawn.
    const int page = std::clamp(pageIndex + increment, 0, maxPageIndex);
    if (std::exchange(pageIndex, page) == page) return;
    UpdateButtons();
    ManagePageButtonsVisibility();
}

void LocationPopup::ManagePageButtonsVisibility()
{
    previousPage->SetVisible(pageIndex > 0);
    nextPage->SetVisible(pageIndex < maxPageIndex);
}

void LocationPopup::OnButtonClick(Ref<LevelButton> button)
{
    if (!button->IsActive()) {
        M::UI()->confirmationPopup->Open(nullptr, Translate("ui_navbar_locked_header"), Translate("ui_navbar_locked"),
                                         Translate("ui_ok"));
        return;
    }
    // Redraws the buttons from their levels first, which takes the selected look off the one
    // clicked before.
    UpdateButtons();
    button->SetButtonState("Selected");
    if (button->type == LevelButton::Type::mysteryLocation) ShowMysteryLocation(*button->levelData);
    else ShowBriefingPopup(button->levelName);
    // The town changes with a fade to how it looks before the chosen level.
    button->ChangeEnvironment(button->levelData->enviroBefore, false);
}

void LocationPopup::ShowMysteryLocation(const LevelData& levelData)
{
    Close();
    // An offset of 0 asks for the marker of this very level. OpenML itself uses -1 to find where
    // the move starts.
    const Ref<LocationMarker> marker = M::UI()->groupLocationLevelMenu->GetLocationByLevel(levelData.levelId, 0);
    if (marker) marker->OpenML(levelData.levelId, false);
}

void LocationPopup::ShowBriefingPopup(const std::string& levelName)
{
    M::UI()->mapMenu->briefingPopup->Open(LocationOf(levelName), LevelNumberOf(levelName), TimelineType::Intro, true);
}

void LocationPopup::OnScoreAnimationEnd(const std::string& levelName)
{
    scoreAnimated = true;
    // Done ahead of the early return, so the buttons are freed even when nothing is unlocked.
    M::UI()->buttonBlocker->Hide();
    // Goes on only if the level after the played one is the player's current level. Replaying an
    // older level therefore unlocks nothing.
    if (PlayerProfile::GetNextLevel(levelName) != M::PP()->GetCurrentLevel()) return;

    const Ref<LevelButton> next = GetNextLevelButton(levelName);
    // No button holds the next level, so it is treated as the start of another location.
    if (!next) {
        M::UI()->groupLocationLevelMenu->HandleLocationDiscovery(levelName);
    } else if (next->type == LevelButton::Type::timeManagement) {
        next->HandleUnlock();
    } else {
        ShowMysteryLocation(*next->levelData);
        // Recorded here because a mystery does not go through HandleUnlock on this path.
        M::PP()->SetUnlockAnimationPlayed(next->levelName);
    }
}

void LocationPopup::UnlockNextLevel(const std::string& levelName)
{
    if (const Ref<LevelButton> next = GetNextLevelButton(levelName)) next->HandleUnlock();
}

Ref<LevelButton> LocationPopup::GetLevelButton(const std::string& levelName) const
{
    // Unused buttons have the empty name too, and so has the level after the last.
    if (levelName.empty()) return {};
    // Service buttons are searched before mystery ones, each list from its end, so if two buttons
    // in a list carry the same name the one with the higher index is returned.
    for (const auto* buttons : {&levelButtons, &mysteryLocationButtons}) {
        for (const Ref<LevelButton>& button : std::views::reverse(*buttons)) {
            if (button->levelName == levelName) return button;
        }
    }
    return {};
}

Ref<LevelButton> LocationPopup::GetNextLevelButton(const std::string& levelName) const
{
    return GetLevelButton(PlayerProfile::GetNextLevel(levelName));
}

} // namespace qs
