/*
 * Turns one timeline row into event components on the host object. The name is looked up in a
 * constant table that pairs it with a maker function and the cells it needs. Those cells are
 * checked before the maker runs, so a maker may take the front of a required cell without testing
 * it. Unknown names and missing cells are logged and give a blank event, while a minigame that is
 * not registered gives an empty list.
 */
#include "game/level/events/EventFactory.h"

#include "engine/base/Strings.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/events/ActEvents.h"
#include "game/level/events/ActorEvents.h"
#include "game/level/events/StagingEvents.h"
#include "game/level/events/TimelineEventORDER.h"
#include "game/level/events/TimelineEventSIMPLESERVICE.h"
#include "game/level/events/TutorialEvents.h"
#include "game/minigames/MinigameManager.h"

namespace qs {
namespace {

using Events = std::vector<Ref<TimelineEvent>>;

/// For the events that read their row themselves.
template <class Event> Events Make(Ref<SceneObject> host, const Row& row)
{
    const Ref<Event> event = host->AddComponent<Event>();
    event->Init(row);
    return {event};
}

// Init is not called, so the event keeps its default fields. For ORDERTABLE this leaves an order
// event without an actor, whose Play finishes without bringing a customer.
template <class Event> Events MakeBlank(Ref<SceneObject> host, const Row& /*row*/)
{
    return {host->AddComponent<Event>()};
}

template <class Event> Events MakeOrder(Ref<SceneObject> host, const Row& row)
{
    // ORDER joins its place cells into one text, which Init splits again at the sequence
    // separator; SIMPLE_SERVICE uses the first cell alone.
    const std::string place =
        std::is_same_v<Event, TimelineEventORDER> ? C::ConcatStrings(row.places) : First(row.places);
    const Ref<Event> event = host->AddComponent<Event>();
    // The first actor is the customer and the rest are its followers. Taking the front relies on
    // ActorCell being required in the table for both names.
    event->Init(row.actors.front(), place, {row.actors.begin() + 1, row.actors.end()},
                {row.args.begin(), row.args.end()}, row.text);
    return {event};
}

// Actors and places are paired by index, and the last place serves the actors left over: A, B, C
// with places P, Q gives A at P, B at Q and C at Q. A row without actors gives no events.
Events MakeSpawns(Ref<SceneObject> host, const Row& row)
{
    Events events;
    for (int index = 0; index < Count(row.actors); ++index) {
        const Ref<TimelineEventSPAWN> event = host->AddComponent<TimelineEventSPAWN>();
        event->Init(row.actors[index], index < Count(row.places) ? row.places[index] : Last(row.places));
        events.push_back(event);
    }
    return events;
}

Events MakeMinigame(Ref<SceneObject> host, const Row& row)
{
    // The check has to come first, because the event's Init fetches the minigame with at(), which
    // has no answer for an unknown name.
    if (M::MGM()->minigames.contains(First(row.args))) return Make<TimelineEventMINIGAME>(host, row);
    M::DM()->LogTimelineWarning(row.ev +
                                (row.args.empty() ? " missing arg, skipping" : " cannot find minigame, skipping"));
    return {};
}

// Bit flags, so that a row can need several cells: ActorCell | PlaceCell is 3.
enum Cells { NoCell = 0, ActorCell = 1, PlaceCell = 2, ArgCell = 4 };

struct Kind {
    std::string_view name;
    Events (*make)(Ref<SceneObject> host, const Row& row);
    /// The cells without which the row means nothing.
    int required = NoCell;
    // Logged as a warning when such a row is read; the event is still made. Null for names in
    // current use.
    const char* obsolete = nullptr;
};

// A maker or Init that takes the front of a cell unchecked must have that cell listed as required
// here. SPAWN needs none, since its loop copes with an empty list.
constexpr Kind kinds[] = {
    {"ACT", Make<TimelineEventACT>, ActorCell},
    {"ACT_R", Make<TimelineEventACT>, ActorCell, "ACT_R is obsolete. Use ACT instead."},
    {"DIALOGUE", Make<TimelineEventACT>, ActorCell},
    {"DESPAWN", Make<TimelineEventDESPAWN>, ActorCell},
    {"SPAWN", MakeSpawns},
    {"TELEPORT", Make<TimelineEventTELEPORT>},
    {"INIT_PC", Make<TimelineEventINITPC>, ActorCell},
    {"INIT_SC", Make<TimelineEventINITSC>, ActorCell | PlaceCell},
    {"ATTACH", Make<TimelineEventATTACH>, ActorCell},
    {"DETACH", Make<TimelineEventDETACH>, ActorCell},
    {"CLICKABLE_ACTOR", Make<TimelineEventCLICKABLEACTOR>, ActorCell | PlaceCell},
    {"TRY_REACH_TARGET", Make<TimelineEventTRYREACHTARGET>},
    {"INVENTORY", Make<TimelineEventINVENTORY>, ActorCell | ArgCell},
    {"ORDER", MakeOrder<TimelineEventORDER>, ActorCell},
    {"ORDERTABLE", MakeBlank<TimelineEventORDER>},
    {"SIMPLE_SERVICE", MakeOrder<TimelineEventSIMPLESERVICE>, ActorCell},
    {"CAMERA", Make<TimelineEventCAMERA>},
    {"FADEIN", Make<TimelineEventFADEIN>},
    {"FADEOUT", Make<TimelineEventFADEOUT>},
    {"TEXT", Make<TimelineEventTEXT>},
    {"CREDITS_LINE", Make<TimelineEventCREDITSLINE>},
    {"SOUND", Make<TimelineEventSOUND>},
    {"THEME", Make<TimelineEventTHEME>},
    {"TOGGLE", Make<TimelineEventTOGGLE>, ActorCell},
    {"ACHIEVEMENT", Make<TimelineEventSTORYACHIEVEMENT>},
    {"OBJECTIVE", Make<TimelineEventOBJECTIVE>},
    {"SHOW_DESCRIPTION", Make<TimelineEventOBJECTIVE>, NoCell, "SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead"},
    {"HIDE_DESCRIPTION", Make<TimelineEventOBJECTIVE>, NoCell, "HIDE_DESCRIPTION is obsolete. Use OBJECTIVE instead"},
    {"MINIGAME", MakeMinigame},
    {"POPUP", MakeMinigame},
    {"CRITTER", Make<TimelineEventCRITTER>},
    {"STOCKER", Make<TimelineEventSETUP>, ActorCell},
    {"TUTORIAL", Make<TimelineEventTUTORIAL>},
    {"TUTORIAL_HINT", Make<TimelineEventTUTORIALHINT>},
    {"ENDLEVEL", MakeBlank<TimelineEventDummy>},
};

/// The first required cell that the row leaves empty, or null.
const char* MissingCell(const Row& row, int required)
{
    // Only the first gap is reported: INIT_SC with both cells empty complains of the actor.
    if (required & ActorCell && row.actors.empty()) return "actor";
    if (required & PlaceCell && row.places.empty()) return "place";
    if (required & ArgCell && row.args.empty()) return "arg";
    return nullptr;
}

} // namespace

Events CreateEvents(Ref<SceneObject> host, const std::string& name, const Row& row)
{
    const Kind* kind = std::ranges::find(kinds, name, &Kind::name);
    if (kind == std::end(kinds)) {
        M::DM()->LogTimelineError("Unrecognized timeline event name", name);
        return MakeBlank<TimelineEventDummy>(host, row);
    }
    if (const char* cell = MissingCell(row, kind->required)) {
        M::DM()->LogTimelineError(name + " event has to have " + cell);
        return MakeBlank<TimelineEventDummy>(host, row);
    }
    if (kind->obsolete) M::DM()->LogTimelineWarning(kind->obsolete);

    // The event sees the name without block markers, while the caller's row stays as it was.
    Row bare = row;
    bare.ev = name;
    return kind->make(host, bare);
}

bool AlwaysContinuesBlock(const std::string& name)
{
    return name == "ORDER" || name == "ORDERTABLE" || name == "SIMPLE_SERVICE" || name == "CRITTER" ||
           name == "ENDLEVEL";
}

} // namespace qs
