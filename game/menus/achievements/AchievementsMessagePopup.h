#pragma once

#include "game/ui/popups/Popup.h"

#include <deque>

namespace qs {

class Achievement;
class AchievementsPopupRow;

/// The toast that announces achievements as they are unlocked, one after another. Its animation is its clock: it
/// closes when the opening clip ends.
class AchievementsMessagePopup : public Popup {
public:
    static void Describe(Schema<AchievementsMessagePopup>& schema);

    /// Shows the next in the queue, unless one is showing.
    void Open() override;
    void OnOpenAnimationFinish() override { Close(); }
    void OnAnimationFinish() override;

    std::deque<Ref<Achievement>> achievements;

private:
    Ref<AchievementsPopupRow> achievementRow;
};

} // namespace qs
