/*
 * Counts the steps towards an optional goal of the level and settles it as won or lost. A derived
 * kind subscribes in `Init` and calls `Score` from its handlers; reaching the goal leads through
 * `CheckSuccess` to `Complete`, which shows the result, pays the reward, tells the event hub and
 * ends the subscriptions. `Clear` ends them too and resets the count.
 */
#include "game/objectives/SideObjective.h"

#include "engine/base/Lists.h"
#include "engine/render/Picture.h"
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
}

void SideObjective::Describe(Schema<SideObjective>& schema)
{
    schema.Field("description", &SideObjective::description)
        .Field("icon", &SideObjective::icon)
        .Field("goal", &SideObjective::goal)
        .Field("reward", &SideObjective::reward)
        .Field("succeedAtTimelineEnd", &SideObjective::succeedAtTimelineEnd)
        .Field("showProgressText", &SideObjective::showProgressText)
        .Field("showProgressBar", &SideObjective::showProgressBar);
}

Ref<ObjectivesUI> SideObjective::Panel() { return M::UI()->gamePlayMenu->objectives; }

bool SideObjective::Covers(const std::vector<std::string>& names, const std::string& name)
{
    return names.empty() || Contains(names, name);
}

std::string SideObjective::GetObjectiveDescription() const { return Translate(description); }

std::string SideObjective::GetObjectivesName() const { return Class().name; }

// A kind has to call this before its own `Listen` calls, because it drops all earlier
// subscriptions. The count is left alone; `Clear` resets it.
void SideObjective::Init()
{
    // Started twice, it must still count each event once.
    UnsubscribeFromEvents();
    Panel()->Init(this, showProgressText, showProgressBar);
}

void SideObjective::Clear()
{
    count = 0;
    complete = success = false;
    UnsubscribeFromEvents();
}

// The list is emptied before the loop runs, so a second call finds nothing to do.
void SideObjective::UnsubscribeFromEvents()
{
    for (SignalBase* event : std::exchange(subscriptions, {})) event->RemoveAll(this);
}

// Progress is announced before completion: with a goal of 3, the third call shows and reports 3 of
// 3, then `CheckSuccess` wins.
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
    Panel()->SetCompleted(won);
    if (won) PayReward();
    complete = true;
    M::EM()->OnSideObjectiveComplete(this, won);
    UnsubscribeFromEvents();
}

void SideObjective::PayReward()
{
    const Ref<UIManager> ui = M::UI();
    const Ref<SceneObject> panel = Panel()->Object();
    M::GM()->AddScore(reward, panel, true);

    const Ref<HUD> hud = ui->gamePlayMenu->currentHUD;
    // The score is already paid here, so without a HUD or its diamond picture just the flying
    // diamond is left out.
    if (!hud || !hud->diamondRawImage) return;
    ui->flyingCanvas->FlyItem(ui->flyingCanvas->itemTemplate, FlyingCanvas::FlyingObjectType::Item, panel->Position2D(),
                              hud->diamondRawImage->Object()->Position2D(),
                              ui->GetDifficultyDiamondSprite(M::GM()->currentDifficulty, false), nullptr,
                              FlyingObject::FadeType::None, false);
}

} // namespace qs
