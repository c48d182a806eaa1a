/*
 * Shows queued achievements one at a time. Open takes the front one, the end of the opening clip
 * closes the toast, and OnAnimationFinish calls Open again for the next. `showing` is set only
 * while a toast still has to run its course, which tells StepAside whether to put it back.
 */
#include "game/menus/achievements/AchievementsMessagePopup.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/menus/SummaryPopup.h"
#include "game/menus/achievements/AchievementsPopupRow.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<AchievementsMessagePopup, Popup> registration("AchievementsMessagePopup");
}

void AchievementsMessagePopup::Describe(Schema<AchievementsMessagePopup>& schema)
{
    schema.Field("achievementRow", &AchievementsMessagePopup::achievementRow);
}

void AchievementsMessagePopup::Open()
{
    if (isOpen || achievements.empty()) return;
    const Ref<SummaryPopup> summary = M::UI()->summaryPopup;
    if (summary && summary->isOpen) return;
    isOpen = true;
    Object()->SetActive(true);
    Trigger("InState");
    M::EM()->OnPopupShow(this);
    M::UI()->RegisterOpenPopup(this);

    showing = achievements.front();
    achievements.pop_front();
    // The row reads the achievement at this moment, with the goal just reached as the target, and
    // shows it unlocked without marking it seen.
    achievementRow->Init(showing, true);
    achievementRow->UpdateState(true);
}

void AchievementsMessagePopup::OnOpenAnimationFinish()
{
    showing = nullptr;
    Close();
}

void AchievementsMessagePopup::OnAnimationFinish()
{
    showing = nullptr;
    Popup::OnAnimationFinish();
    Open();
}

void AchievementsMessagePopup::StepAside()
{
    // Once its time is up it is on its way out already.
    if (!isOpen || !showing) return;
    // Cut short before the player could read it: it comes back after the summary.
    achievements.push_front(showing);
    // Cleared so that a second call cannot queue it twice.
    showing = nullptr;
    Close();
}

} // namespace qs
