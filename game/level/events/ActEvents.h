#pragma once

#include "game/core/C.h"
#include "game/level/events/ScriptRow.h"

#include <span>

namespace qs {

class Bubble;

/// ACT and DIALOGUE: an actor walks through the row's places, sits if the last has a seat, plays its emotes, and then
/// speaks.
class TimelineEventACT : public TimelineEvent {
public:
    struct ActTarget {
        ScriptPlace place;
        std::string movementAnimation;
    };

    /// Walks the figure through the places. The walk belongs to the figure, and may outlast the event.
    static void Move(Ref<SceneObject> figure, std::span<const ActTarget> route, std::function<void()> onArrival);

    void Init(const Row& row);
    void Play() override;
    void Skip() override;

    /// The actor's scene object; none until the event has started.
    Ref<SceneObject> Actor() const;
    const std::vector<std::string>& Emotes() const { return emotes; }

protected:
    std::string actorName;
    std::vector<ActTarget> places;

private:
    void Update() override;

    void ReadPlaces(const Row& row, const std::string& wholeWalkAnimation);
    Ref<PathTarget> LastTarget() const { return places.empty() ? nullptr : places.back().place.pathTarget; }
    void StartEmotes();
    void ShowBubble();
    void CloseBubble();
    std::string Modifier(const char* key) const;

    std::vector<std::string> emotes;
    std::string text;
    C::TimelineParams textParams;
    float duration = -1;

    Ref<qs::Actor> actor;
    Ref<Bubble> bubble;
    float emotesDuration = 0;
    /// Seconds since the emotes started.
    float timer = 0;
    bool animationsStarted = false;
    bool animationsFinished = false;
};

/// An actor walks off and is removed. The script does not wait for the walk.
class TimelineEventDESPAWN : public TimelineEventACT {
public:
    void Play() override;
    void Skip() override;

private:
    /// Marks the actor as leaving, and gives the call that removes it; empty when there is no such actor.
    std::function<void()> Dismiss() const;
};

} // namespace qs
