#pragma once

#include "game/level/events/ScriptRow.h"

// The events that put actors on stage and give them roles. Each acts at once, whether it is played or skipped, so that
// a skipped scene leaves its actors in place.
namespace qs {

class Movement;
class Operative;
class SpawnPoint;

/// Brings one actor on: the scene's object of that name, where it stands, or else a new one from its template.
class TimelineEventSPAWN : public TimelineEventDummy {
public:
    void Init(std::string name, const std::string& placeName);
    void Skip() override;

private:
    void SpawnActor();
    Ref<SceneObject> CreateFigure() const;

    std::string actorName;
    ScriptPlace place;
};

class TimelineEventTELEPORT : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    std::string actorName, animation;
    Ref<PathTarget> pathTarget;
    Vec3 position{0};
};

/// Makes objects move with an actor.
class TimelineEventATTACH : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

protected:
    virtual void Apply(Ref<Movement> master, Ref<SceneObject> slave) const;

private:
    std::string masterName;
    std::vector<std::string> slaveNames;
};

class TimelineEventDETACH : public TimelineEventATTACH {
    void Apply(Ref<Movement> master, Ref<SceneObject> slave) const override;
};

/// Makes an actor one of the player's operatives.
class TimelineEventINITPC : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    void InitPC();
    Ref<SpawnPoint> FindSpawnPoint() const;
    Ref<Operative> MakeOperative(Ref<SceneObject> figure, Ref<SpawnPoint> spawnPoint) const;

    std::string actorName;
    bool ignoreIdleAnimation = false;
};

/// Makes an actor a story customer, with the row's other actors as its followers.
class TimelineEventINITSC : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    void InitStoryCustomer();

    std::vector<std::string> actorNames;
    std::string placeName;
};

/// The actor must have been spawned by an earlier timeline: it is looked up when the row is built.
class TimelineEventCLICKABLEACTOR : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    Ref<Actor> actor;
    Ref<PathTarget> home;
    bool ignoreClicksBetweenStops = false;
};

/// Sends a clickable actor on its way from stop to stop.
class TimelineEventTRYREACHTARGET : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    Ref<Actor> actor;
    std::vector<Ref<Actor>> associatedActors;
    std::vector<Ref<PathTarget>> stops;
    std::string animation;
};

/// Sets how much an operative can carry.
class TimelineEventINVENTORY : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    std::string actorName;
    int size = 0;
};

} // namespace qs
