#include "game/menus/achievements/AchievementsMessagePopup.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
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
    isOpen = true;
    Object()->SetActive(true);
    Trigger("InState");
    M::EM()->OnPopupShow(this);
    M::UI()->RegisterOpenPopup(this);

    achievementRow->Init(achievements.front(), true);
    achievements.pop_front();
    achievementRow->UpdateState(true);
}

void AchievementsMessagePopup::OnAnimationFinish()
{
    Popup::OnAnimationFinish();
    Open();
}

} // namespace qs
