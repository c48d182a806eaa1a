#include "game/minigames/Minigame.h"

#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/TimelineEvent.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<Minigame> registration("Minigame");

} // namespace

void Minigame::Describe(Schema<Minigame>& schema)
{
    schema.Field("visibleBeforeStart", &Minigame::visibleBeforeStart)
        .Field("onSuccess", &Minigame::onSuccess)
        .Field("onSkip", &Minigame::onSkip);
}

void Minigame::Init(Ref<TimelineEvent> event, const std::vector<std::string>& actors, const std::string& animationName,
                    const std::string& rowText)
{
    timelineEvent = event;
    OnInit(actors, animationName, rowText);
}

void Minigame::OnInit(const std::vector<std::string>& /*actors*/, const std::string& /*animationName*/,
                      const std::string& rowText)
{
    text = rowText;
}

void Minigame::OnMinigameStart()
{
    Object()->SetActive(true);
    M::UI()->gamePlayMenu->ShowSkipButton(false);
}

void Minigame::OnMinigameFinish()
{
    onSuccess.Raise();
    Object()->SetActive(false);
    if (!timelineEvent) return;
    timelineEvent->Finish();
    M::UI()->gamePlayMenu->ShowSkipButton(true);
}

void Minigame::OnMinigameSkip()
{
    onSkip.Raise();
    OnMinigameFinish();
    M::UI()->gamePlayMenu->ShowSkipButton(true);
}

} // namespace qs
