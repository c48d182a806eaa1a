/*
 * Runs a countdown that a derived kind starts and stops, and loses the objective once the time
 * falls below zero. `Init` and `Clear` both rewind it to its first stretch, stopped; the first
 * `ResetTimer` ends that stretch and switches to the regular length.
 */
#include "game/objectives/TimeoutSideObjective.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "game/ui/hud/ObjectivesUI.h"

namespace qs {

namespace {
const Registration<TimeoutSideObjective, SideObjective> registration("TimeoutSideObjective");
}

void TimeoutSideObjective::Describe(Schema<TimeoutSideObjective>& schema)
{
    schema.Field("timeout", &TimeoutSideObjective::timeout)
        .Field("firstInteractionTimeout", &TimeoutSideObjective::firstInteractionTimeout);
}

void TimeoutSideObjective::Init()
{
    SideObjective::Init();
    Rewind();
    UpdateProgressBar();
}

void TimeoutSideObjective::Clear()
{
    SideObjective::Clear();
    Rewind();
}

void TimeoutSideObjective::Rewind()
{
    stopped = true;
    firstInteraction = true;
    timer = firstInteractionTimeout;
    // Overrides whatever the level data says, because lasting to the end is the win.
    succeedAtTimelineEnd = true;
}

void TimeoutSideObjective::ResetTimer()
{
    firstInteraction = false;
    timer = timeout;
    UpdateProgressBar();
}

void TimeoutSideObjective::UpdateProgressBar() const
{
    Panel()->SetProgress(TimeLeftOf(firstInteraction ? firstInteractionTimeout : timeout));
}

void TimeoutSideObjective::Update()
{
    if (!IsTimerRunning()) return;
    timer -= Time::Delta();
    UpdateProgressBar();
    // Completion makes `IsTimerRunning` false, so the loss is declared once.
    if (timer < 0) Complete(false);
}

} // namespace qs
