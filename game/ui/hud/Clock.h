#pragma once

#include "engine/scene/Component.h"

namespace qs {

class Animator;

/// The HUD's countdown, which lasts as long as the level's script. Its animation is one second long at speed 1.
class Clock : public Component {
public:
    enum class ClockType { Clock, Hourglass };

    /// Where a clock stands, for another to go on from.
    struct Reading {
        std::string state;
        float time = 0, speed = 0, fullSpeed = 0;
    };

    static void Describe(Schema<Clock>& schema);

    /// Winds it up for the running timeline.
    void Init();
    void StartClock();
    void StopClock();
    Reading Read() const;
    void Resume(const Reading& reading);
    /// Called by the countdown at its end.
    void OnClockFinish();

    ClockType clockType = ClockType::Clock;

private:
    Ref<Animator> animator;
    float clockSpeed = 0;
};

} // namespace qs
