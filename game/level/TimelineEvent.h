#pragma once

#include "engine/scene/Component.h"

namespace qs {

/// What one row of a timeline sheet does. The timeline starts it, by playing or skipping it, and waits for `finished`.
class TimelineEvent : public Component {
public:
    virtual bool Skipable() const { return !finished; }
    /// Marks it started and announces it. Each kind of event finishes itself when its work is done.
    virtual void Play();
    /// Leaves the event's lasting effect at once. An override must leave the event finished.
    virtual void Skip();
    virtual void Finish() { finished = true; }

    bool finished = false;
    bool started = false;
    /// Seconds of game time after the start of the block's previous event, or of the block.
    float delay = 0;
    /// Counted from 0 at the first row below the header.
    int sourceRow = 0;
};

/// Starts and finishes in one call. Events that act at once derive from it, and do their work in `Skip`.
class TimelineEventDummy : public TimelineEvent {
public:
    void Play() override;
};

} // namespace qs
