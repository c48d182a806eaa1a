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

    /// Shows the next in the queue, unless one is showing or the level summary is up.
    void Open() override;
    void OnOpenAnimationFinish() override;
    void OnAnimationFinish() override;
    /// The level summary has opened: the toast would cover its title, so the one showing slides away and is shown
    /// again, with the rest of the queue, once the summary has closed.
    void StepAside();

    std::deque<Ref<Achievement>> achievements;

private:
    Ref<AchievementsPopupRow> achievementRow;
    /// The achievement being shown, until its toast has run its course.
    Ref<Achievement> showing;
};

} // namespace qs
