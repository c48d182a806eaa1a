#pragma once

#include "game/ui/popups/ScrollableListPopup.h"

namespace qs {

class Achievement;
class AchievementsPopupRow;
class RectTransform;
class ScrollArea;

/// Lists the achievements and their progress. On opening it scrolls to each one unlocked since the player last looked,
/// and plays its unlock.
class AchievementsPopup : public ScrollableListPopup {
public:
    using Row = Ref<AchievementsPopupRow>;

    static void Describe(Schema<AchievementsPopup>& schema);

    void Open() override;
    Routine ScrollToRow(Row row, bool handleUnlock);
    /// Cuts the tour short: every unseen unlock plays at once.
    void HandleUnlockAll();

    /// In the order of the rows.
    static const std::vector<Ref<Achievement>>& GetAllAchievements();
    const std::vector<Row>& Rows() const { return rows; }
    /// -1 when it is not in the list.
    int GetRowIndex(Row row) const;
    std::vector<Row> GetUnseenAchievementRows() const;

private:
    Routine FillAndTour();
    void SpawnRows();
    void SetUpNavigation();
    Routine TourUnseenRows();
    /// A locked list is moved by the game alone.
    void SetScrollRect(bool locked);
    void SetScroll(float y);

    Ref<RectTransform> achievementRowParent;
    Ref<ScrollArea> scrollRect;
    /// In hundreds of units a second.
    float scrollSpeed = 5;

    std::vector<Row> rows;
    float rowSpacing = 0;
};

} // namespace qs
