/*
 * Gives timeline events their default life: playing marks one started and announces it, skipping
 * finishes it without an announcement, and a dummy does both within its Play.
 */
#include "game/level/TimelineEvent.h"

#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"

namespace qs {
namespace {

const Registration<TimelineEvent> registration("TimelineEvent");
const Registration<TimelineEventDummy, TimelineEvent> dummyRegistration("TimelineEventDummy");

} // namespace

void TimelineEvent::Play()
{
    started = true;
    M::EM()->OnTimelineEventStarted(this);
}

void TimelineEvent::Skip()
{
    started = true;
    Finish();
}

void TimelineEventDummy::Play()
{
    TimelineEvent::Play();
    Skip();
}

} // namespace qs
