/*
 * Fills a list with one row for each achievement, then scrolls to the unseen unlocks in turn and
 * plays them. Open corrects the counts first, then a routine spawns the rows, waits for their
 * layout and starts the tour. The player's scrolling is locked during the tour. HandleUnlockAll
 * ends it early and plays what is left at once. A row counts as unseen until its unlock has
 * finished.
 */
#include "game/menus/achievements/AchievementsPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/input/navigation/SlotSpawners.h"
#include "game/menus/achievements/AchievementsConfig.h"
#include "game/menus/achievements/AchievementsPopupRow.h"

namespace qs {

namespace {

const Registration<AchievementsPopup, ScrollableListPopup> registration("AchievementsPopup");

constexpr float waitBetweenRows = 1;

} // namespace

void AchievementsPopup::Describe(Schema<AchievementsPopup>& schema)
{
    schema.Field("achievementRowParent", &AchievementsPopup::achievementRowParent)
        .Field("scrollRect", &AchievementsPopup::scrollRect)
        .Field("scrollSpeed", &AchievementsPopup::scrollSpeed)
        .Operation("HandleUnlockAll", &AchievementsPopup::HandleUnlockAll);
}

void AchievementsPopup::Open()
{
    Popup::Open();
    if (const auto layout = achievementRowParent->GetComponent<VerticalLayoutGroup>()) rowSpacing = layout->Spacing();
    // Before the rows are made, so that stages unlocked by the correction join the tour.
    M::CFG()->achievementConfig->FixAchievements();
    StartRoutine(FillAndTour());
}

Routine AchievementsPopup::FillAndTour()
{
    SpawnRows();
    SetUpNavigation();
    // The rows are laid out, and their animators started, by the next frame.
    co_await NextFrame();
    // The list's own height may still lag a frame behind its rows, and the tour is measured against it.
    Layout::Rebuild(achievementRowParent->Object());
    for (const Row& row : rows) row->UpdateState(false);
    SetScroll(0);
    co_await TourUnseenRows();
}

void AchievementsPopup::SpawnRows()
{
    for (const Row& row : std::exchange(rows, {})) Destroy(row->Object());
    for (const Ref<Achievement>& achievement : GetAllAchievements()) {
        achievement->UpdateState(true);
        const Ref<SceneObject> object = Instantiate(rowTemplate, achievementRowParent->Object());
        object->SetName(achievement->title);
        rows.push_back(object->GetComponent<AchievementsPopupRow>());
        rows.back()->Init(achievement, false);
    }
}

void AchievementsPopup::SetUpNavigation()
{
    AchievementsSelectableSlotSpawner spawner;
    spawner.SpawnSlots(rows);
    spawner.AssignNeighbours(rows);
    if (!rows.empty()) MoveSelectionTo(rows.front()->Object());
}

Routine AchievementsPopup::TourUnseenRows()
{
    SetScrollRect(true);
    // A copy taken up front, since rows stop being unseen as the loop plays them.
    const std::vector<Row> unseen = GetUnseenAchievementRows();
    for (const Row& row : unseen) {
        if (row != unseen.front()) co_await Seconds(waitBetweenRows);
        co_await ScrollToRow(row, true);
    }
    SetScrollRect(false);
}

Routine AchievementsPopup::ScrollToRow(Row row, bool handleUnlock)
{
    // A row near the end is brought towards the top as far as the list reaches; the scroll area then eases the list
    // back to its end.
    const float end = achievementRowParent->Height();
    const float from = achievementRowParent->AnchoredPosition().y;
    // With a spacing of 10 and a height of 150, the row at index 3 gives 480. This takes the rows
    // before it to be as high as this one. An index of -1 is clamped to the top.
    const float to = std::clamp((rowSpacing + row->GetHeight()) * static_cast<float>(GetRowIndex(row)), 0.0f, end);
    // At 100 pixels to a unit and a speed of 5, a distance of 480 takes 0.96 seconds. No distance
    // gives zero, and the loop is skipped.
    const float duration = std::abs(to - from) / C::PIXEL_PER_UNIT / scrollSpeed;

    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        SetScroll(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the target; this lands on it.
    SetScroll(to);
    if (handleUnlock) co_await row->HandleUnlock();
}

void AchievementsPopup::HandleUnlockAll()
{
    const std::vector<Row> unseen = GetUnseenAchievementRows();
    if (unseen.empty()) return;
    // Stops the tour along with any unlock that it is waiting for. Such a row is not seen yet, so
    // it is in the list taken above and starts again.
    StopAllRoutines();
    for (const Row& row : unseen) StartRoutine(row->HandleUnlock());
    // The stopped tour no longer reaches the line that gives the list back to the player.
    SetScrollRect(false);
}

const std::vector<Ref<Achievement>>& AchievementsPopup::GetAllAchievements()
{
    return M::CFG()->achievementConfig->achievements;
}

int AchievementsPopup::GetRowIndex(Row row) const { return IndexOf(rows, row); }

std::vector<AchievementsPopup::Row> AchievementsPopup::GetUnseenAchievementRows() const
{
    std::vector<Row> unseen = rows;
    std::erase_if(unseen, [](const Row& row) { return !row->Unlocked() || row->Seen(); });
    return unseen;
}

void AchievementsPopup::SetScrollRect(bool locked)
{
    scrollbar->SetInteractable(!locked);
    scrollRect->SetTakesPointer(!locked);
}

void AchievementsPopup::SetScroll(float y)
{
    // Ends any movement of the scroll area's own, which could otherwise carry the list away from
    // the position set here.
    scrollRect->StopMovement();
    achievementRowParent->SetAnchoredPosition({0, y});
}

} // namespace qs
