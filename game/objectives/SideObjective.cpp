#include "game/objectives/SideObjective.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/localisation/LangManager.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/effects/FlyingCanvas.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace qs {
namespace {

const Registration<SideObjective> registration("SideObjective");

Ref<ObjectivesUI> Panel() { return M::UI()->gamePlayMenu->objectives; }

} // namespace

void SideObjective::Describe(Schema<SideObjective>& schema)
{
    schema.Field("succeedAtTimelineEnd", &SideObjective::succeedAtTimelineEnd)
        .Field("showProgressText", &SideObjective::showProgressText)
        .Field("showProgressBar", &SideObjective::showProgressBar)
        .Field("icon", &SideObjective::icon)
        .Field("goal", &SideObjective::goal)
        .Field("reward", &SideObjective::reward)
        .Field("description", &SideObjective::description);
}

void SideObjective::Init() { Panel()->Init(this, showProgressText, showProgressBar); }

void SideObjective::Clear()
{
    count = 0;
    complete = success = false;
    UnsubscribeFromEvents();
}

std::string SideObjective::GetObjectiveDescription() const { return Translate(description); }

void SideObjective::Score()
{
    if (complete) return;
    ++count;
    Panel()->SetProgress();
    M::EM()->OnSideObjectiveProgress(this, count, goal);
    CheckSuccess();
}

void SideObjective::CheckSuccess()
{
    if (!complete && count >= goal) Complete(true);
}

void SideObjective::Complete(bool won)
{
    success = won;
    Panel()->SetCompleted(success);
    if (success) PayReward();
    complete = true;
    M::EM()->OnSideObjectiveComplete(this, success);
    UnsubscribeFromEvents();
}

void SideObjective::PayReward()
{
    M::GM()->AddScore(reward, Panel()->Object(), true);

    const Ref<HUD> hud = M::UI()->gamePlayMenu->currentHUD;
    if (!hud || !hud->diamondRawImage) return;
    const Ref<FlyingCanvas> canvas = M::UI()->flyingCanvas;
    canvas->FlyItem(canvas->itemTemplate, FlyingCanvas::FlyingObjectType::Item, Panel()->Object()->Position2D(),
                    hud->diamondRawImage->Object()->Position2D(),
                    M::UI()->GetDifficultyDiamondSprite(M::GM()->currentDifficulty, false), {},
                    FlyingObject::FadeType::None, false);
}

} // namespace qs
