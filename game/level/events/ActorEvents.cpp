/*
 * Puts actors on stage and gives them their roles: operative, story customer, follower, clickable
 * actor or part of an attached group. Init reads the row, and the work is done in Skip, which a
 * played event reaches through the Play of the dummy. The events find each other's actors by name,
 * through the level's `spawnedActors` or a search of the scene, so the order of the rows matters:
 * an actor must be on stage before it is made clickable, and be clickable before it can try to
 * reach a target. Problems are mostly reported to the timeline log, and the event still finishes.
 */
#include "game/level/events/ActorEvents.h"
#include "game/input/InputManager.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/level/stage/Markers.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/actors/ClickableActor.h"
#include "game/simulation/customers/Follower.h"
#include "game/simulation/customers/FollowerTarget.h"
#include "game/simulation/customers/StoryCustomer.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/targets/Chair.h"
#include "game/simulation/targets/CustomerTarget.h"
#include "game/ui/bubbles/BubbleSpeaker.h"

namespace qs {
namespace {

template <class Event> using EventRegistration = Registration<Event, TimelineEventDummy>;

const EventRegistration<TimelineEventSPAWN> spawnRegistration("TimelineEventSPAWN");
const EventRegistration<TimelineEventTELEPORT> teleportRegistration("TimelineEventTELEPORT");
const EventRegistration<TimelineEventATTACH> attachRegistration("TimelineEventATTACH");
const EventRegistration<TimelineEventDETACH> detachRegistration("TimelineEventDETACH");
const EventRegistration<TimelineEventINITPC> initPcRegistration("TimelineEventINITPC");
const EventRegistration<TimelineEventINITSC> initScRegistration("TimelineEventINITSC");
const EventRegistration<TimelineEventCLICKABLEACTOR> clickableRegistration("TimelineEventCLICKABLEACTOR");
const EventRegistration<TimelineEventTRYREACHTARGET> tryReachRegistration("TimelineEventTRYREACHTARGET");
const EventRegistration<TimelineEventINVENTORY> inventoryRegistration("TimelineEventINVENTORY");

void Report(const std::string& problem, const std::string& value = {}) { M::DM()->LogTimelineError(problem, value); }

/// For the events to which a skip is the same as a play, down to the line in the event log.
void AnnounceAndFinish(TimelineEvent& event)
{
    // A played event is already started and announced here, so only a skipped one is announced
    // now. The base Play is named outright because the dummy's would call Skip again, and the
    // event's work would be done twice.
    if (!event.started) event.TimelineEvent::Play();
    event.Finish();
}

/// A new figure from the level's template for that name; none, with a report, when the level has none.
Ref<SceneObject> InstantiateActor(const std::string& name)
{
    const Ref<SceneObject> original = M::LM()->ActorTemplate(name);
    if (!original || !original->GetComponent<Actor>()) {
        Report(original ? "Actor is hasn't actor component"
                        : "You try to spawn actor that had not been declared for this level",
               name);
        return nullptr;
    }
    const Ref<SceneObject> figure = Instantiate(original);
    // The figure must carry the actor's name, because ATTACH and INVENTORY look for it in the
    // scene by that name.
    figure->SetName(name);
    return figure;
}

// Enters the actor in both records: the timeline's list of names and the level's map from name to
// figure. The list does not check for duplicates, so callers first make sure that the name is not
// spawned yet.
void RegisterActor(const std::string& name, Ref<SceneObject> figure)
{
    M::LM()->currentTimeline->spawnedActors.push_back(name);
    M::LM()->spawnedActors[name] = figure;
}

/// A new figure is prepared whatever role it is made for: one left unprepared, such as a story customer, would glide
/// from place to place in its rest pose and make none of the gestures that the script gives it.
Ref<SceneObject> SpawnedOrNewActor(const std::string& name)
{
    // An actor already on stage is returned as it is, without a second `Init`. A new one gets no
    // position here; that is left to the caller.
    if (const Ref<SceneObject> spawned = M::LM()->SpawnedActor(name)) return spawned;
    const Ref<SceneObject> figure = InstantiateActor(name);
    if (!figure) return nullptr;
    RegisterActor(name, figure);
    figure->GetComponent<Actor>()->Init();
    return figure;
}

// Gives null for an unspawned actor, with a report, and also for a figure without an Actor
// component, without one. Callers must check the result.
Ref<Actor> SpawnedActorOrReport(const std::string& name, const char* problem)
{
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(name);
    if (!figure) Report(problem, name);
    return figure ? figure->GetComponent<Actor>() : nullptr;
}

/// Takes the figure's walkers off it, to make room for one with a role. Gives the node it stood on, if any.
Ref<Node> RemoveWalkers(Ref<SceneObject> figure)
{
    Ref<Node> node;
    for (const Ref<PathWalker>& walker : figure->GetComponents<PathWalker>()) {
        if (walker->Current()) node = walker->Current();
        // Disabled as well as destroyed: the search for a figure's walker in ACT passes over
        // disabled ones, so it cannot pick a walker that is on its way out.
        walker->SetEnabled(false);
        Destroy(walker);
    }
    StopMovement(figure);
    return node;
}

Ref<SceneObject> FindObjectOrWarn(const std::string& name)
{
    const Ref<SceneObject> found = FindObject(name);
    if (!found) M::DM()->LogWarning("Could not find Game Object: " + name);
    return found;
}

} // namespace

void TimelineEventSPAWN::Init(std::string name, const std::string& placeName)
{
    // A grid position is tried first, and only other text is looked up as a path target. If both
    // fail, `actorName` stays empty, and SpawnActor later reports that and spawns nothing.
    if (!TimelineSheet::TryParseLocation(placeName, place.gridPosition)) {
        place.pathTarget = FindPathTarget(placeName);
        if (!place.pathTarget) return Report("SPAWN set valid place", placeName);
    }
    actorName = std::move(name);
}

void TimelineEventSPAWN::Skip()
{
    // Must be checked before the base Skip, which sets `finished`. An event that has already run
    // does not spawn its actor a second time.
    if (!finished) SpawnActor();
    TimelineEvent::Skip();
}

void TimelineEventSPAWN::SpawnActor()
{
    if (actorName.empty()) return Report("Actor name for SPAWN event cannot be empty");
    if (M::LM()->SpawnedActor(actorName)) return Report("Actor is already spawned", actorName);

    // An object of that name already in the scene is taken over where it stands. The row's
    // position is only for a figure made from the template, while the seat, if the place has one,
    // is offered to both.
    Ref<SceneObject> figure = FindObject(actorName);
    if (!figure) figure = CreateFigure();
    if (!figure) return;
    RegisterActor(actorName, figure);

    const Ref<Actor> actor = figure->GetComponent<Actor>();
    if (!actor) return Report("Object has been found in the scene but does not have an ACTOR component: ", actorName);
    actor->Init();
    TakeSeat(actor, place.pathTarget);
}

Ref<SceneObject> TimelineEventSPAWN::CreateFigure() const
{
    const Ref<SceneObject> figure = InstantiateActor(actorName);
    if (!figure) return nullptr;
    const Ref<PathTarget> target = place.pathTarget;
    // A seat takes precedence over the position of its path target, and the grid position is used
    // only when there is no target.
    if (target) figure->SetPosition(target->seat ? target->seat->Object()->Position() : target->Object()->Position());
    else figure->SetPosition(place.Position());
    PutOnGraph(figure, target);
    return figure;
}

void TimelineEventTELEPORT::Init(const Row& row)
{
    actorName = First(row.actors);
    animation = Last(row.args);
    const ScriptPlace place = ScriptPlace::Read(First(row.places), "TELEPORT bad unknown place");
    pathTarget = place.pathTarget;
    // Worked out when the row is read, so a seat that moves afterwards does not change where the
    // actor lands.
    position = pathTarget && pathTarget->seat ? pathTarget->seat->Object()->Position() : place.Position();
    if (actorName.empty()) Report("Actor name for TELEPORT cannot be empty");
}

void TimelineEventTELEPORT::Skip()
{
    TimelineEvent::Skip();
    const Ref<Actor> actor = RequireActor(actorName);
    if (!actor) return;

    // Stops a walk still under way, which would otherwise lead the actor away from its new
    // position.
    StopMovement(actor->Object());
    actor->Object()->SetPosition(position);
    if (animation.empty()) actor->ClearAnimation();
    else actor->PlaySequence({animation}, true);
    PutOnGraph(actor->Object(), pathTarget);
    TakeSeat(actor, pathTarget);
}

void TimelineEventATTACH::Init(const Row& row)
{
    masterName = row.actors.front();
    slaveNames.assign(row.args.begin(), row.args.end());
}

void TimelineEventATTACH::Skip()
{
    AnnounceAndFinish(*this);
    const Ref<SceneObject> master = FindObjectOrWarn(masterName);
    if (!master) return;
    const Ref<Movement> movement = master->GetComponent<Movement>();
    if (!movement) return M::DM()->LogWarning("Could not find Movement Component in: " + masterName);

    // A name that is not found costs only a warning, and the others are still handled. `Apply` is
    // the one step that DETACH does differently.
    for (const std::string& name : slaveNames) {
        if (const Ref<SceneObject> slave = FindObjectOrWarn(name)) Apply(movement, slave);
    }
}

void TimelineEventATTACH::Apply(Ref<Movement> master, Ref<SceneObject> slave) const { Movement::Attach(master, slave); }

void TimelineEventDETACH::Apply(Ref<Movement> master, Ref<SceneObject> slave) const
{
    // The link is held at both ends, in the master's list and in the slave's own movement, so both
    // are cleared. A slave without a Movement has only the first.
    RemoveFirst(master->attachedTransforms, slave);
    if (const Ref<Movement> movement = slave->GetComponent<Movement>()) movement->masterMovement = nullptr;
}

void TimelineEventINITPC::Init(const Row& row)
{
    // The actor's cell may carry modifiers besides the name. The plain name is stored under the
    // key "actorName", and the modifier for the idle animation is checked by its presence alone.
    const C::TimelineParams params = C::GetTimelineParams(row.actors.front(), "actorName");
    actorName = params.at("actorName");
    ignoreIdleAnimation = params.contains(C::IDLE_ANIMATION_IGNORE);
}

void TimelineEventINITPC::Skip()
{
    TimelineEvent::Skip();
    InitPC();
}

void TimelineEventINITPC::InitPC()
{
    auto& slots = M::LM()->operatives;
    // The first free slot is taken, so a gap is filled before the end: with slots 0 and 2 in use,
    // the next operative gets slot 1. The search comes before the spawning, so that a full team
    // leaves no idle figure on stage.
    const auto slot = std::ranges::find_if(slots, [](const Ref<Operative>& taken) { return !taken; });
    if (slot == slots.end()) {
        return Report("Could not spawn another operative, because all 4 opertaives are already spawned", actorName);
    }

    const Ref<SceneObject> figure = SpawnedOrNewActor(actorName);
    if (!figure) return;
    if (const Ref<SceneObject> parent = FindObject("Operatives")) figure->SetParent(parent);
    const Ref<SpawnPoint> spawnPoint = FindSpawnPoint();
    // Without a spawn point the figure stays on stage as a plain actor and no slot is used.
    if (!spawnPoint) return;

    Ref<Operative> operative = figure->GetComponent<Operative>();
    if (operative) {
        Report(figure->Name() + " already is an operative!");
    } else {
        *slot = operative = MakeOperative(figure, spawnPoint);
        // The role follows from the slot's index, so the operative in slot 1 gets `Role(1)`.
        // Reordering the slots or the enum would change who has which role.
        operative->role = Operative::Role(slot - slots.begin());
    }
    operative->Idle();
}

Ref<SpawnPoint> TimelineEventINITPC::FindSpawnPoint() const
{
    // The spawn point is found by a naming rule: an actor called "Chef" needs an object
    // "Spawn_Chef" with a SpawnPoint component. The two reports tell which of them is lacking.
    const std::string name = "Spawn_" + actorName;
    const Ref<SceneObject> spot = FindObject(name);
    const Ref<SpawnPoint> spawnPoint = spot ? spot->GetComponent<SpawnPoint>() : nullptr;
    if (!spot) Report("Could not find " + name + "game object in the scene");
    else if (!spawnPoint) Report(name + "game object doesnt have a SpawnPoint component");
    return spawnPoint;
}

Ref<Operative> TimelineEventINITPC::MakeOperative(Ref<SceneObject> figure, Ref<SpawnPoint> spawnPoint) const
{
    // Must run before the Operative is added, which is itself a walker and would be taken off with
    // the others. The node it gives wins over the spawn point, so an actor already standing on the
    // graph becomes an operative on the spot.
    const Ref<Node> stoodOn = RemoveWalkers(figure);
    const Ref<Node> node = stoodOn ? stoodOn : spawnPoint->spawn;

    const Ref<Operative> operative = figure->AddComponent<Operative>();
    // Set ahead of `Init`, so that the choice is already in place when the operative is set up.
    operative->ignoreIdleAnimation = ignoreIdleAnimation;
    operative->Init();
    operative->SetNodes(node, node);
    operative->MoveToCurrentTarget();
    return operative;
}

void TimelineEventINITSC::Init(const Row& row)
{
    // The first name becomes the customer, and the names after it become followers, in the order
    // of the row.
    actorNames = row.actors;
    placeName = row.places.front();
}

void TimelineEventINITSC::Skip()
{
    AnnounceAndFinish(*this);
    InitStoryCustomer();
}

void TimelineEventINITSC::InitStoryCustomer()
{
    const Ref<SceneObject> figure = SpawnedOrNewActor(actorNames.front());
    if (!figure) return;
    // This check stands before RemoveWalkers, which would take the walker off a customer already
    // in play.
    if (figure->GetComponent<StoryCustomer>()) return Report("Actor is a story customer already", figure->Name());
    RemoveWalkers(figure);

    const Ref<PathTarget> place = C::FindListElementByName(M::LM()->pathTargets, placeName);
    const Ref<CustomerTarget> target = place ? place->GetComponent<CustomerTarget>() : nullptr;
    // An unknown place is reported but does not stop the event: the customer is still made, only
    // without nodes, and so are the followers.
    if (!target) Report("INIT_SC bad unknown place", placeName);

    const Ref<StoryCustomer> customer = figure->AddComponent<StoryCustomer>();
    customer->Init();
    if (target) customer->SetNodes(target->node, target->node);
    if (const Ref<BubbleSpeaker> speaker = figure->GetComponent<BubbleSpeaker>()) speaker->Init();
    std::vector<Ref<SceneObject>>& spawnedCustomers = M::LM()->currentTimeline->spawnedCustomers;
    // A figure is listed once, even if another row has already entered it.
    if (!Contains(spawnedCustomers, figure)) spawnedCustomers.push_back(figure);

    const std::vector<Ref<FollowerTarget>> spots =
        target ? target->GetFollowerTargets() : std::vector<Ref<FollowerTarget>>();
    // Follower spots go by place in the row, not by how many companions were made. With two spots
    // and the companions A, B and C, the first two get nodes and C joins without any; if A cannot
    // be made, B still takes the second spot.
    for (int index = 0; index + 1 < Count(actorNames); ++index) {
        const Ref<SceneObject> companion = SpawnedOrNewActor(actorNames[index + 1]);
        if (!companion) continue;
        C::CustomizeName(companion, {});
        RemoveWalkers(companion);
        const Ref<Follower> follower = companion->AddComponent<Follower>();
        follower->customer = customer;
        if (index < Count(spots)) follower->SetNodes(spots[index]->node, spots[index]->node);
        customer->followers.push_back(follower);
    }
}

void TimelineEventCLICKABLEACTOR::Init(const Row& row)
{
    // Looked up when the row is read, not when the event starts, so the actor must be on stage by
    // then. Otherwise `actor` is null and Skip adds nothing.
    actor = SpawnedActorOrReport(row.actors.front(), "Trying to set clickable actor, but actor is not spawned.");
    home = FindPathTarget(row.places.front());
    // Whether the game offers controllers at all, not what the player holds now, so that the scene runs alike for all.
    ignoreClicksBetweenStops =
        std::ranges::count(row.args, std::string(C::IGNORE_CLICKS_IN_MOVEMENT)) > 0 && M::IN()->IfUseController();
}

void TimelineEventCLICKABLEACTOR::Skip()
{
    AnnounceAndFinish(*this);
    if (actor) actor->Object()->AddComponent<ClickableActor>()->Init(home, ignoreClicksBetweenStops);
}

void TimelineEventTRYREACHTARGET::Init(const Row& row)
{
    for (const std::string& name : row.actors) {
        const Ref<Actor> found =
            SpawnedActorOrReport(name, "Trying to call TRY REACH TARGET on actor, but actor is not spawned.");
        // Compares addresses, not text, so only the first entry is the one that moves. A later
        // entry with the same name still counts as an associated actor.
        if (&name == &row.actors.front()) actor = found;
        else associatedActors.push_back(found);
    }
    for (const std::string& name : row.places) {
        // Unknown places are reported and left out, and the remaining stops keep their order.
        if (const Ref<PathTarget> stop = FindPathTarget(name)) stops.push_back(stop);
        else Report("TRY_REACH_TARGET bad unknown place", name);
    }
    animation = row.args.empty() ? "walk" : row.args.back();
}

void TimelineEventTRYREACHTARGET::Skip()
{
    AnnounceAndFinish(*this);
    // The component comes from an earlier CLICKABLEACTOR event. Without it this event does nothing
    // more and reports nothing, though it is already finished.
    const Ref<ClickableActor> clickable = actor ? actor->GetComponent<ClickableActor>() : nullptr;
    if (!clickable) return;
    clickable->SetTargets(stops);
    clickable->SetAssociatedActors(associatedActors);
    clickable->SetWalkAnimationName(animation);
    // Comes last, so that the attempt starts with this row's stops, companions and animation
    // rather than those of a previous row.
    clickable->TryReachTarget();
}

void TimelineEventINVENTORY::Init(const Row& row)
{
    actorName = row.actors.front();
    const std::optional<int> count = ParseInt(row.args.front());
    if (!count) Report("INVENTORY unable to set this count", row.args.front());
    // Text that is not a number is reported and then counts as 0, so "two" gives an operative an
    // inventory of size 0.
    size = count.value_or(0);
}

void TimelineEventINVENTORY::Skip()
{
    TimelineEvent::Skip();
    const Ref<SceneObject> figure = FindObject(actorName);
    if (!figure) return Report("INVENTORY Actor is not in the scene", actorName);
    // Only an operative has an inventory here, so the actor needs its INITPC event before this
    // one.
    const Ref<Operative> operative = figure->GetComponent<Operative>();
    if (!operative) return Report("INVENTORY Actor doesn't have inventory", actorName);

    if (size < 0 || size > LevelManager::INVENTORY_MAX_SIZE)
        Report("INVENTORY bad inventory size", std::to_string(size));
    operative->SetInventorySize(size);
}

} // namespace qs
