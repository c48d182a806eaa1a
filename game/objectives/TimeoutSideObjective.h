#pragma once

#include "game/objectives/SideObjective.h"

namespace qs {

/// An objective that is lost when its countdown runs out, and won by lasting to the end. The countdown waits until
/// the kind starts it.
class TimeoutSideObjective : public SideObjective {
public:
    static void Describe(Schema<TimeoutSideObjective>& schema);

    void Init() override;
    void Clear() override;
    void Update() override;

protected:
    void StartTimer() { stopped = false; }
    void StopTimer() { stopped = true; }
    /// Winds it up to `timeout`, whether it runs or not.
    void ResetTimer();
    bool IsTimerRunning() const { return !stopped && !IsComplete(); }
    /// The time left as a share of `length`.
    float TimeLeftOf(float length) const { return length > 0 ? timer / length : 0; }

    float timeout = 0;

private:
    void Rewind();
    void UpdateProgressBar() const;

    /// The length of the countdown until it is first reset.
    float firstInteractionTimeout = 0;
    float timer = 0;
    bool stopped = true;
    bool firstInteraction = false;
};

} // namespace qs
