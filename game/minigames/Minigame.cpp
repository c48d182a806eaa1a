/*
 * Carries one run of a minigame between the script and the scene. Init binds the event,
 * OnMinigameStart opens the run, and finishing stops it, raises success, hides the object and
 * releases the script; a skip takes the same path after raising onSkip.
 */
#include "game/minigames/Minigame.h"

#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/core/M.h"
#include "game/level/TimelineEvent.h"
#include "game/menus/IngameMenu.h"
#include "game/minigames/MinigameElement.h"
#include "game/ui/UIManager.h"

namespace qs {
namespace {

const Registration<Minigame> registration("Minigame");

void ShowSkipButton(bool show) { M::UI()->gamePlayMenu->skipButton->SetActive(show); }

} // namespace

void Minigame::Describe(Schema<Minigame>& schema)
{
    schema.Field("text", &Minigame::text)
        .Field("visibleBeforeStart", &Minigame::visibleBeforeStart)
        .Field("onSuccess", &Minigame::onSuccess)
        .Field("onSkip", &Minigame::onSkip)
        .Operation("PlaySound", &Minigame::PlaySound);
}

void Minigame::Init(Ref<TimelineEvent> event, const Names& actors, const std::string& animationName,
                    const std::string& rowText)
{
    // A run still going is ended first, so that the elements are reset while nothing is reported
    // to the minigame.
    Stop();
    timelineEvent = event;
    for (const Ref<MinigameElement>& element : FindAllInChildren<MinigameElement>(Include::Inactive)) element->Init();
    OnInit(actors, animationName, rowText);
}

void Minigame::OnInit(const Names&, const std::string&, const std::string& rowText) { text = rowText; }

void Minigame::OnMinigameStart()
{
    running = true;
    successRaised = false;
    Object()->SetActive(true);
    ShowSkipButton(false);
}

void Minigame::OnMinigameFinish()
{
    // Clears `running` first, so the OnDisabled that hiding brings on finds nothing to stop.
    Stop();
    RaiseSuccess();
    Object()->SetActive(false);
    FinishEvent();
}

void Minigame::OnMinigameSkip()
{
    onSkip.Raise();
    OnMinigameFinish();
    // FinishEvent shows the button only when an event was bound; this covers a run without one.
    ShowSkipButton(true);
}

void Minigame::Stop()
{
    if (!std::exchange(running, false)) return;
    StopAllRoutines();
    OnStopped();
}

void Minigame::PlaySound(Asset<AudioClip> clip) { M::AM()->PlaySound(clip); }

void Minigame::RaiseSuccess()
{
    if (!std::exchange(successRaised, true)) onSuccess.Raise();
}

void Minigame::FinishEvent()
{
    // Unbound before the call, so that finishing again cannot finish the same event twice.
    if (const Ref<TimelineEvent> event = std::exchange(timelineEvent, nullptr)) {
        event->Finish();
        ShowSkipButton(true);
    }
}

Routine Minigame::FinishAfter(float seconds)
{
    co_await Seconds(seconds);
    OnMinigameFinish();
}

} // namespace qs
