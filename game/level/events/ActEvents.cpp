/*
 * Plays the rows that make one actor walk, gesture and speak, and the row that sends an actor off.
 * Init reads the row, and Play looks the actor up by name and starts Move, whose arrival calls
 * StartEmotes. From then on Update runs a timer that brings up the bubble and ends the event. The
 * walk belongs to the figure, so its arrival can come after the event has finished. Skip goes
 * straight to the end state. DESPAWN borrows Move but finishes at once, leaving the removal to a
 * callback.
 */
#include "game/level/events/ActEvents.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/localisation/LangManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/paths/Movement.h"
#include "game/simulation/paths/PathTarget.h"
#include "game/simulation/paths/PathWalker.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/bubbles/BubbleSpeaker.h"
#include "game/ui/popups/Popup.h"

namespace qs {
namespace {

const Registration<TimelineEventACT, TimelineEvent> actRegistration("TimelineEventACT");
const Registration<TimelineEventDESPAWN, TimelineEventACT> despawnRegistration("TimelineEventDESPAWN");

using ActTarget = TimelineEventACT::ActTarget;

/// The newest enabled walker: a customer's or an operative's, in preference to the plain one it was spawned with.
Ref<PathWalker> WalkerOf(Ref<SceneObject> figure)
{
    Ref<PathWalker> last;
    for (const Ref<PathWalker>& walker : figure->GetComponents<PathWalker>()) {
        if (walker->IsEnabled()) last = walker;
    }
    return last;
}

/// Goes to the place without the graph.
void CutAcross(Ref<SceneObject> figure, const ActTarget& target, const std::function<void()>& onArrival)
{
    PutOnGraph(figure, target.place.pathTarget);
    StopMovement(figure);
    const Vec3 position = target.place.Position();
    const Ref<Movement> movement = figure->GetComponent<Movement>();
    // A figure already at the spot, by its 2D distance, gets its arrival call at once, inside this
    // call.
    if (movement && glm::distance(figure->Position2D(), Vec2(position)) > 1e-3f) {
        movement->GoTo(position, onArrival, true, target.movementAnimation);
    } else {
        figure->SetPosition(position);
        onArrival();
    }
}

} // namespace

void TimelineEventACT::Init(const Row& row)
{
    // An argument with `~` names the walk animation for the whole route, the last one winning; the
    // others are emotes, kept in order. `~sneak`, `wave`, `nod` give the walk "sneak" and two
    // emotes.
    std::string wholeWalkAnimation;
    for (const std::string& arg : row.args) {
        if (arg.starts_with('~')) wholeWalkAnimation = arg.substr(1);
        else emotes.push_back(arg);
    }

    if (row.actors.size() != 1)
        M::DM()->LogTimelineError(row.ev + " supports exactly one actor", Join(row.actors, " "));
    if (row.ev == "DIALOGUE" && row.text.empty()) M::DM()->LogTimelineError("DIALOGUE event has to have text.");
    if (row.ev == "ACT" && !row.text.empty())
        M::DM()->LogTimelineWarning("ACT with text is obsolete. Use DIALOGUE instead.");

    actorName = row.actors.front();
    text = row.text;
    textParams = C::GetTimelineParams(row.textModifier, "");
    duration = row.duration;
    ReadPlaces(row, wholeWalkAnimation);
}

void TimelineEventACT::ReadPlaces(const Row& row, const std::string& wholeWalkAnimation)
{
    // An animation set in one cell holds for the cells after it too, unless a `~` argument
    // overrides them all. If the second of three places of an ACT sets "run", the actor walks to
    // the first and runs to the other two.
    std::string animation = row.ev == "ACT_R" ? "run" : "walk";
    for (const std::string& cell : row.places) {
        const std::size_t separator = cell.find(C::TIMELINE_SHEET_SEPARATOR);
        if (separator != cell.npos) {
            animation = cell.substr(separator + 1);
            M::DM()->LogTimelineWarning("You are using an obsolete way for setting movement animation: ",
                                        "@" + animation);
        }
        places.push_back({ScriptPlace::Read(cell.substr(0, separator), "ACT bad unknown place"),
                          wholeWalkAnimation.empty() ? animation : wholeWalkAnimation});
    }
}

void TimelineEventACT::Move(Ref<SceneObject> figure, std::span<const ActTarget> route, std::function<void()> onArrival)
{
    if (route.empty()) return onArrival();

    const ActTarget target = route.front();
    // The rest of the route is copied, because a span only points into the caller's list, which
    // may be gone when the figure arrives. Each arrival leaves one place fewer, until the empty
    // route calls `onArrival`.
    const std::function<void()> goOn = [figure, rest = std::vector(route.begin() + 1, route.end()), onArrival] {
        Move(figure, rest, onArrival);
    };
    const Ref<PathWalker> walker = WalkerOf(figure);
    if (!target.place.pathTarget || !walker || !walker->Current()) return CutAcross(figure, target, goOn);

    // The script must go on even when the graph has no way there.
    const auto onNoWay = [figure, target, goOn] {
        M::DM()->LogTimelineError("ACT has no way to place", target.place.pathTarget->Name());
        CutAcross(figure, target, goOn);
    };
    walker->WalkTo(target.place.pathTarget, goOn, onNoWay, true, target.movementAnimation);
}

Ref<SceneObject> TimelineEventACT::Actor() const { return actor ? actor->Object() : nullptr; }

void TimelineEventACT::Play()
{
    TimelineEvent::Play();
    if (!M::LM()->spawnedActors.contains(actorName)) M::DM()->LogTimelineError("Actor not spawned", actorName);
    actor = RequireActor(actorName);
    if (!actor) return Finish();

    actor->missingAnimation.clear();
    Move(actor->Object(), places, Callback([this] { StartEmotes(); }));
}

void TimelineEventACT::StartEmotes()
{
    // The figure may arrive after a skip has already finished the event, and must not start its
    // emotes then.
    if (finished) return;
    TakeSeat(actor, LastTarget());
    if (emotes.empty()) actor->Idle();
    else emotesDuration = actor->PlaySequence(emotes, text.empty());

    // A negative duration means as long as the emotes take: 2 s of emotes make it 2. Without
    // emotes it becomes 0, which ends a row without text right here.
    if (duration < 0) duration = emotesDuration;
    animationsStarted = true;
    if (duration <= 0 && text.empty()) Finish();
}

void TimelineEventACT::Update()
{
    if (!started || finished) return;
    if (!animationsStarted) {
        // An actor that is removed on its way will never arrive.
        if (!actor) Finish();
        return;
    }

    // The duration counts from the start of the emotes, not of the bubble. With 1.5 s of emotes
    // and a duration of 4, a bubble that closes by itself shows for about 2.5 s.
    if (!animationsFinished && timer >= emotesDuration) {
        animationsFinished = true;
        ShowBubble();
    }

    const bool timed = text.empty() || textParams.contains(C::AUTOCLOSE_BUBBLE_ID);
    // `animationsFinished` matters here: while the actor still gestures, its own bubble is not up
    // yet, and a false `storyBubble` would pass for the player's click.
    const bool clickedAway = !text.empty() && animationsFinished && !M::LM()->storyBubble;
    if (timed && timer >= duration) {
        CloseBubble();
        Finish();
    } else if (clickedAway) {
        Finish();
    }
    timer += Time::Delta();
}

void TimelineEventACT::ShowBubble()
{
    const bool hasVisuals = textParams.contains(C::SPEECH_VISUALS_ID);
    if (!actor || (!hasVisuals && text.empty())) return;

    const BubbleContent content = hasVisuals
                                      ? BubbleContent(actor->GetSpeechVisualsSprite(Modifier(C::SPEECH_VISUALS_ID)))
                                      : BubbleContent(Translate(text));
    // The letters are looked for one by one, in upper or lower case: "NW" sets both flags, "W"
    // only the first, "SE" neither.
    const std::string direction = ToLower(Modifier(C::DIRECTION_ID));
    bubble = M::UI()->bubbleCanvas->ShowStoryBubble(
        actor->GetComponent<BubbleSpeaker>(), content,
        Bubble::GetBubbleTypeFromString(Modifier(C::BUBBLE_ID), Bubble::BubbleType::Simple),
        EnumFromName<Bubble::TipType>(Modifier(C::BUBBLE_TIP_ID)).value_or(Bubble::TipType::Simple),
        Contains(direction, std::string_view("w")), Contains(direction, std::string_view("n")));
}

void TimelineEventACT::CloseBubble()
{
    if (!bubble) return;
    bubble->HideBubble();
    // Only lines wait for a click: counting the guests' bubbles would spend the player's next click on hiding them.
    M::LM()->storyBubble = M::UI()->bubbleCanvas->ShowsStoryBubble();
    if (!M::LM()->storyBubble) M::UI()->clickToContinuePopup->Close(true);
}

std::string TimelineEventACT::Modifier(const char* key) const
{
    const auto found = textParams.find(key);
    return found == textParams.end() ? std::string() : found->second;
}

void TimelineEventACT::Skip()
{
    started = true;
    // Finishing comes before the lookup, so that a missing actor cannot hold up the block.
    Finish();
    actor = RequireActor(actorName);
    if (!actor) return;

    if (!places.empty()) {
        // Only the last place counts, and the ones on the way are passed over. A walk begun by
        // Play is stopped, or it would carry the figure on from here.
        PutOnGraph(actor->Object(), LastTarget());
        actor->Object()->SetPosition(places.back().place.Position());
        StopMovement(actor->Object());
    }
    // As when played: a row with a line makes its gesture once, and only a row without one keeps its emote up.
    actor->PlaySequence({emotes.empty() ? "ambient" : emotes.front()}, emotes.empty() || text.empty());
    TakeSeat(actor, LastTarget());
}

void TimelineEventDESPAWN::Play()
{
    TimelineEvent::Play();
    // Finished before the walk begins, so the block can go on while the figure leaves. The removal
    // runs at the last place, or at once when the row has no places.
    Finish();
    if (const std::function<void()> remove = Dismiss()) Move(M::LM()->SpawnedActor(actorName), places, remove);
}

void TimelineEventDESPAWN::Skip()
{
    // Calls the base version by name, since the one of ACT would place, seat and animate an actor
    // that is about to go.
    TimelineEvent::Skip();
    if (const std::function<void()> remove = Dismiss()) remove();
}

std::function<void()> TimelineEventDESPAWN::Dismiss() const
{
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(actorName);
    if (!figure) {
        M::DM()->LogTimelineError("Trying to despawn actor that has not been spawned.", actorName);
        return {};
    }
    // Under its new name the figure no longer answers to a scene search for the actor, though its
    // entry in `spawnedActors` stays until the removal.
    figure->SetName("ToDespawn");

    // Holds the figure and the name but not the event, so a walk that outlasts the event can still
    // end in the removal. `qs::` is needed because the member function `Actor` hides the class.
    return [figure, name = actorName] {
        if (!figure || !figure->GetComponent<qs::Actor>())
            return M::DM()->LogTimelineError("Could not find actor: ", name);
        Destroy(figure);
        M::LM()->spawnedActors.erase(name);
        if (const Ref<Timeline> timeline = M::LM()->currentTimeline) std::erase(timeline->spawnedActors, name);
    };
}

} // namespace qs
