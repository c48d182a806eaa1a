/*
 * Drives the countdown animation by setting its speed, so that it spans the level's timeline. Init
 * or Resume must run first, since they find the animator, and without one the other animation
 * calls do nothing. Read and Resume carry a running countdown from one clock to another.
 */
#include "game/ui/hud/Clock.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/menus/IngameMenu.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"

namespace qs {

namespace {

const Registration<Clock> registration("Clock");

/// Even the shortest script gives the countdown this many seconds.
constexpr float shortestCountdown = 1;

} // namespace

void Clock::Describe(Schema<Clock>& schema)
{
    schema.Field("clockType", &Clock::clockType).Operation("OnClockFinish", &Clock::OnClockFinish);
}

void Clock::Init()
{
    animator = GetComponent<Animator>();
    if (!animator) return;
    animator->SetSpeed(1);
    animator->SetTrigger("Init");
    // A timeline of 91 seconds gives a speed of 1/90. One of 1.5 seconds would leave 0.5, which is
    // raised to 1, so the divisor is never zero or negative.
    clockSpeed = 1 / std::max(M::LM()->currentTimeline->GetWholeTime() - 1, shortestCountdown);
}

void Clock::StartClock()
{
    if (!animator) return;
    animator->SetTrigger("Countdown");
    animator->SetNumber("Countdown_Speed", clockSpeed);
}

void Clock::StopClock()
{
    // The animation holds its place, and clockSpeed keeps the full speed.
    if (animator) animator->SetNumber("Countdown_Speed", 0);
}

Clock::Reading Clock::Read() const
{
    if (!animator) return {};
    return {animator->StateName(), animator->StateTime(), animator->GetNumber("Countdown_Speed"), clockSpeed};
}

void Clock::Resume(const Reading& reading)
{
    animator = GetComponent<Animator>();
    if (!animator) return;
    animator->Seek(reading.state, reading.time);
    animator->SetNumber("Countdown_Speed", reading.speed);
    clockSpeed = reading.fullSpeed;
}

void Clock::OnClockFinish() { M::UI()->gamePlayMenu->dayEndPopup->Open(); }

} // namespace qs
