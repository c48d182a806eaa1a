/*
 * Turns the rows of a timeline sheet into events grouped in blocks and plays the blocks in order,
 * frame by frame. Init builds them from a copy of the sheet, and Play lets LateUpdate begin.
 * LateUpdate starts events as their delays run out, moves on when a block has finished, and after
 * the last one waits for active customers before End hands over to the level manager. Skipping
 * walks the same blocks. currentEventIndex is a sheet row, not a position in a block, and ties
 * playing and skipping to the breaks.
 */
#include "game/level/Timeline.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/audio/ThemeManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/data/TimelineSheet.h"
#include "game/devtools/DebugManager.h"
#include "game/input/InputManager.h"
#include "game/level/LevelManager.h"
#include "game/level/events/EventFactory.h"
#include "game/level/events/TimelineEventORDER.h"
#include "game/level/events/TutorialEvents.h"
#include "game/level/stage/Togglable.h"
#include "game/menus/IngameMenu.h"
#include "game/simulation/customers/Customer.h"
#include "game/simulation/operatives/Operative.h"
#include "game/simulation/targets/OrderTargetSimple.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"
#include "game/ui/hud/Clock.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/popups/StoryTextPopup.h"

namespace qs {
namespace {

const Registration<Timeline> registration("Timeline");

constexpr std::string_view joinMarker = "...";
constexpr float openingFadeTime = 0.5f;

// Null while there is no current HUD, so callers check the result before using the clock.
Ref<Clock> HudClock()
{
    const Ref<HUD> hud = M::UI()->gamePlayMenu->currentHUD;
    return hud ? hud->GetClock() : nullptr;
}

void RemoveBubbles()
{
    M::LM()->storyBubble = false;
    M::UI()->bubbleCanvas->RemoveAllBubbles();
    // With the lines gone, a prompt to click them away would wait for nothing.
    M::UI()->clickToContinuePopup->Close(true);
}

// Any other kind of order target counts as not frozen, so a single customer at one keeps
// ReleaseFrozenCustomers from acting. The customer must not be null, which is why LingerOrEnd
// drops null entries first.
bool IsFrozen(Ref<Customer> customer)
{
    const Ref<OrderTargetSimple> target = customer->orderTarget.As<OrderTargetSimple>();
    return target && target->satisfactionMode == OrderTargetSimple::SatisfactionMode::Freeze;
}

} // namespace

// True for a block without events, as AllStarted is too, so a sheet that yields no events still
// runs to its end.
bool Timeline::Block::Finished() const
{
    return std::ranges::all_of(events, [](const Ref<TimelineEvent>& event) { return event->finished; });
}

bool Timeline::Block::AllStarted() const
{
    return std::ranges::all_of(events, [](const Ref<TimelineEvent>& event) { return event->started; });
}

// Takes at most one marker off each end: "...ORDER..." gives "ORDER". CreateEvent reads the
// markers from the row itself, since they are lost here.
std::string Timeline::GetEventName(std::string_view eventText)
{
    if (eventText.ends_with(joinMarker)) eventText.remove_suffix(joinMarker.size());
    if (eventText.starts_with(joinMarker)) eventText.remove_prefix(joinMarker.size());
    return std::string(eventText);
}

void Timeline::Init(const TimelineSheet& source)
{
    sheet = std::make_shared<const TimelineSheet>(source.Clone());
    Build();
}

void Timeline::Build()
{
    // One block exists from the outset, so blocks.back() and blocks[currentBlock] are valid even
    // when no row makes an event.
    blocks.assign(1, {});
    currentBlock = 0;
    existsEndlevel = false;
    tutorialEvent = tutorialEndEvent = nullptr;
    tutorialEndIndex = 0;

    continueBlock = true;
    for (currentEventIndex = 0; currentEventIndex < Count(sheet->data); ++currentEventIndex) {
        BlockType blockType = BlockType::CurrentBlock;
        const std::vector<Ref<TimelineEvent>> events =
            CreateEvent(sheet->data[currentEventIndex], blockType, currentEventIndex);
        if (events.empty()) continue;
        // While no row has made an event yet, the first one that does fills the initial block
        // instead of leaving it empty.
        if (blockType == BlockType::NewBlock && !blocks.back().events.empty()) blocks.emplace_back();
        for (const Ref<TimelineEvent>& event : events) blocks.back().events.push_back(event);
    }

    currentEventIndex = 0;
    // Has to follow the loop: the measurement leaves out the rows before tutorialEndIndex, which
    // CreateEvent sets.
    wholeTime = MeasureWholeTime();
    // Steps count from 1, so a lastSkippedStep of 0 matches no step until something is skipped.
    currentStepNumber = 1;
    lastSkippedStep = 0;
}

/// `continueBlock` comes in as the last row left it, and goes out for the next.
std::vector<Ref<TimelineEvent>> Timeline::CreateEvent(const TimelineSheet::Row& row, BlockType& blockType, int rowIndex)
{
    const std::string name = GetEventName(row.ev);
    // A row joins the current block if the row before asked for it or if its own text begins with
    // the marker. Rows "A...", "B" and "C" can thus give one block with A and B and another with
    // C. This must be read before the next line overwrites continueBlock with this row's own wish.
    blockType = continueBlock || row.ev.starts_with(joinMarker) ? BlockType::CurrentBlock : BlockType::NewBlock;
    continueBlock = row.ev.ends_with(joinMarker) || AlwaysContinuesBlock(name);

    if (name == "BREAK") {
        // Rows arrive in ascending order, so PassBreak and SkipToBreak need to look only at the
        // front of the list.
        breaks.push_back(rowIndex);
        return {};
    }
    if (name == "ENDLEVEL" && std::exchange(existsEndlevel, true))
        M::DM()->LogTimelineWarning("Duplicated ENDLEVEL Event");

    const std::vector<Ref<TimelineEvent>> events = CreateEvents(Object(), name, row);
    if (events.empty()) return events;
    for (const Ref<TimelineEvent>& event : events) {
        event->delay = row.delay;
        event->sourceRow = rowIndex;
    }

    if (const Ref<TimelineEventTUTORIAL> tutorial = events.back().As<TimelineEventTUTORIAL>()) {
        tutorial->timeline = this;
        tutorialEvent = tutorial;
        // The count includes the tutorial's own row: at row 5 with skipLines 4, the last tutorial
        // row is 8.
        tutorialEndIndex = rowIndex + tutorial->skipLines - 1;
    }
    // Without the first test, row 0 would match the tutorialEndIndex of 0 that stands until a
    // tutorial is found.
    if (tutorialEvent && rowIndex == tutorialEndIndex) tutorialEndEvent = events.back();
    return events;
}

// Adds up delays, not the running time of events, and counts them only once an ORDER or ENDLEVEL
// follows. Delays of 2, 3 (ORDER), 4 and 1 (ENDLEVEL) give 5 and then 10; without the ENDLEVEL the
// last two would be left out.
float Timeline::MeasureWholeTime() const
{
    float length = 0, pending = 0;
    for (int index = 0; index < Count(sheet->data); ++index) {
        const std::string name = GetEventName(sheet->data[index].ev);
        // The clock stands still until a tutorial's last row.
        if (index >= tutorialEndIndex) {
            pending += sheet->data[index].delay;
            if (name == "ORDER" || name == "ENDLEVEL") length += std::exchange(pending, 0.0f);
        }
        if (name == "ENDLEVEL") break;
    }
    return length;
}

void Timeline::Play()
{
    if (finished) M::LM()->StartNextTimeline(false);
    started = true;
    if (type != TimelineType::Gameplay) return;
    if (const Ref<Clock> clock = HudClock()) clock->Init();
}

void Timeline::LateUpdate()
{
    if (!started || finished) return;
    blockTimer += Time::Delta();

    // The frame that starts the last event of a block returns here too, so a block is judged
    // finished in a later frame at the earliest.
    if (!blocks[currentBlock].AllStarted()) {
        if (!PlayCurrentBlock()) InitialActions();
        return;
    }

    const bool blockFinished = blocks[currentBlock].Finished();
    if (!blockFinished) InitialActions();
    if (IsLastBlock()) {
        LingerOrEnd();
    } else if (blockFinished) {
        ++currentBlock;
        blockTimer = 0;
    }
}

/// Starts the events whose delays are over, and tells whether there were any.
bool Timeline::PlayCurrentBlock()
{
    const int block = currentBlock;
    bool startedAny = false;
    // By index: an event may jump over a tutorial, or end the level.
    for (int index = 0; currentBlock == block && !finished && index < Count(blocks[block].events); ++index) {
        const Ref<TimelineEvent> event = blocks[block].events[index];
        if (event->started) continue;
        // Delays run from the start of the event before, not from the start of the block: with
        // delays 0, 0 and 2, two events start in the same frame and the third two seconds later.
        // Stopping at the first event that must wait keeps the sheet's order.
        if (blockTimer < event->delay) break;

        blockTimer = 0;
        currentEventIndex = event->sourceRow;
        event->Play();
        PassBreak();
        UpdateTutorialSetup(event);
        startedAny = true;
    }
    return startedAny;
}

/// Waits for the first frame in which the script has nothing to start, so that the stage is set before it is seen.
void Timeline::InitialActions()
{
    if (!std::exchange(initialFadeInDone, true)) M::UI()->FadeIn(openingFadeTime);
    if (!std::exchange(M::LM()->themeChanged, true)) M::TM()->SetCurrentTheme(openingFadeTime);
}

void Timeline::LingerOrEnd()
{
    const bool blockFinished = blocks[currentBlock].Finished();
    // The first frame with everything finished only sets the flag; customers are looked at from
    // the next frame on. While events are still running, the code goes on at once, because frozen
    // customers may need releasing before the block can finish.
    if (blockFinished && !std::exchange(allEventsFinished, true)) return;

    std::erase(activeCustomers, nullptr);
    if (!activeCustomers.empty()) ReleaseFrozenCustomers();
    else if (blockFinished) End();
}

/// Customers who never lose patience would hold the level open for ever, once they are all that is left.
void Timeline::ReleaseFrozenCustomers()
{
    if (!std::ranges::all_of(activeCustomers, IsFrozen)) return;
    // Walks a copy, as finishing an order may take customers out of activeCustomers.
    for (const Ref<Customer>& customer : std::vector(activeCustomers)) {
        if (customer->orderEvent) customer->orderEvent->FinishOrder();
    }
}

void Timeline::End()
{
    SetCutsceneAsWatched(skippedEvents);
    finished = true;
    DestroyEvents();
    Destroy(Ref<Component>(this));
    M::EM()->OnTimelineFinished(type, this, currentStepNumber == lastSkippedStep);
    M::LM()->StartNextTimeline(false);
}

// The recorded state only rises: 1 for skipped, 2 for watched to the end. A scene on record as 1
// is written again when watched in full, but not when skipped once more. Levels "0_1" and "0_2"
// are also checked against the slot's own fields, whatever the timeline's type.
void Timeline::SetCutsceneAsWatched(bool skipped)
{
    const int state = skipped ? 1 : 2;
    const std::string& level = M::LM()->LevelID();
    const LevelData* record = M::PP()->GetLevelData(level);
    const ProfileSlot& slot = M::PP()->GetSelectedSlot();

    const bool isNews = (record && type == TimelineType::Intro && record->introWatched < state) ||
                        (record && type == TimelineType::Outro && record->outroWatched < state) ||
                        (level == "0_1" && slot.introIsWatched < state) ||
                        (level == "0_2" && slot.outroIsWatched < state);
    if (!isNews) return;
    if (!skipped) M::EM()->OnCutsceneWatchedFirstTime(level, type, M::LM()->levelData.type);
    M::PP()->SetCutsceneAsWatched(level, type, state, currentStepNumber);
}

// Passes at most one break per call. With a BREAK at row 3, playing row 2 leaves the step as it
// is, and playing row 4 raises it.
void Timeline::PassBreak()
{
    if (breaks.empty() || currentEventIndex < breaks.front()) return;
    breaks.erase(breaks.begin());
    ++currentStepNumber;
}

void Timeline::UpdateTutorialSetup(Ref<TimelineEvent> event)
{
    const Ref<Clock> clock = HudClock();
    if (event == tutorialEvent) {
        if (clock) clock->StopClock();
        M::IN()->SetTutorialBlockActive(true);
        return;
    }

    const bool accepted = M::LM()->GetCurrentShowTutorial().value_or(false);
    const bool endsTutorial = event == tutorialEndEvent || tutorialEndIndex == 0;
    // An accepted tutorial keeps the clock stopped and the block active until its last event has
    // started, and only a gameplay timeline lifts them then. If it was declined or not answered,
    // any event other than the question lifts them.
    if (accepted && (!endsTutorial || type != TimelineType::Gameplay)) return;

    if (clock) clock->StartClock();
    M::IN()->SetTutorialBlockActive(false);
    if (accepted) M::EM()->OnTutorialFinished(false);
}

// Moves to the first block that has an event at or after the resume row. From row 5 with a count
// of 4 that row is 9, so blocks ending at rows 6 and 8 are passed over, and one ending at 9 is
// played.
void Timeline::TutorialSkip(int tutorialRow, int rowCount)
{
    const int resumeRow = tutorialRow + rowCount;
    currentEventIndex = resumeRow;
    const auto endsEarlier = [&](const Block& block) {
        return !block.events.empty() && block.events.back()->sourceRow < resumeRow;
    };
    while (currentBlock < Count(blocks) && endsEarlier(blocks[currentBlock])) ++currentBlock;
    // A tutorial that reaches to the end of the sheet leaves nothing to play.
    if (currentBlock == Count(blocks)) blocks.emplace_back();
    M::EM()->OnTutorialFinished(true);
}

// The last block takes two calls: one skips its events, and the next finds it finished and ends
// the timeline.
void Timeline::Skip()
{
    const int block = currentBlock;
    if (!blocks[block].Finished()) SkipCurrentBlock();
    else if (IsLastBlock()) finished = true;

    // A skipped tutorial question has already chosen where to go on.
    if (currentBlock == block && !IsLastBlock()) ++currentBlock;
    RemoveBubbles();
    skippedEvents = true;
}

void Timeline::SkipCurrentBlock()
{
    // Walks a copy, because a skipped tutorial question can append a block and so move the event
    // lists in memory.
    for (const Ref<TimelineEvent>& event : std::vector(blocks[currentBlock].events)) {
        if (!event->Skipable()) continue;
        lastSkippedStep = currentStepNumber;
        // Two past the row: skipping the last row before a BREAK then passes it, which stops `SkipToBreak`. So does
        // skipping the sheet's last row, and the timeline ends in the usual way, on record as seen but skipped.
        currentEventIndex = event->sourceRow + 2;
        event->Skip();
        PassBreak();
    }
}

void Timeline::SkipToBreak(bool startNextTimeline, bool ignoreBreaks)
{
    // Fixed before the loop, since skipping removes breaks from the list as it passes them.
    const int bound = breaks.empty() ? Count(sheet->data) : breaks.front();
    while (!finished) {
        // Returning here leaves the timeline alive, and LateUpdate plays on from the block
        // reached. Only a timeline skipped to its finish goes on to the lines below the loop.
        if (!ignoreBreaks && currentEventIndex > bound) return;
        Skip();
    }
    if (startNextTimeline) M::LM()->StartNextTimeline(true);
    Destroy(Ref<Component>(this));
}

void Timeline::AddActiveCustomer(Ref<Customer> customer)
{
    // Each customer is listed once, so the single removal in RemoveActiveCustomer is enough.
    if (!Contains(activeCustomers, customer)) activeCustomers.push_back(customer);
}

void Timeline::RemoveActiveCustomer(Ref<Customer> customer) { RemoveFirst(activeCustomers, customer); }

void Timeline::DestroyEvents()
{
    for (const Block& block : blocks) {
        for (const Ref<TimelineEvent>& event : block.events) Destroy(event);
    }
}

void Timeline::Undo()
{
    // Orders, changing rooms and clickable figures ask whether the script is over; after a rewind it is not.
    started = finished = allEventsFinished = false;
    // Must come before the blocks are reset, as they hold the references through which the events
    // are found.
    DestroyEvents();
    blocks.assign(1, {});
    currentBlock = currentEventIndex = 0;
    blockTimer = 0;
    // CreateEvent only appends to this list, so a rebuild would otherwise note every break twice.
    breaks.clear();

    for (const Ref<Togglable>& togglable : std::exchange(usedTogglables, {})) {
        if (togglable) togglable->Init();
    }
    RemoveSpawnedActors();
    for (const Ref<SceneObject>& customer : std::exchange(spawnedCustomers, {})) Destroy(customer);
    activeCustomers.clear();
    RemoveBubbles();
    if (M::UI()->storyTextPopup->isOpen) M::UI()->storyTextPopup->Close();
}

void Timeline::Clear()
{
    Undo();
    Build();
}

void Timeline::RemoveSpawnedActors()
{
    const Ref<LevelManager> level = M::LM();
    for (const std::string& name : std::exchange(spawnedActors, {})) {
        const Ref<SceneObject> actor = level->SpawnedActor(name);
        // Erased before the null check, so that a name whose actor is already gone leaves the
        // registry as well.
        level->spawnedActors.erase(name);
        if (!actor) continue;

        // Its own slot: the last one taken may belong to an operative that stays on stage.
        if (const Ref<Operative> operative = actor->GetComponent<Operative>()) {
            std::ranges::replace(level->operatives, operative, Ref<Operative>());
        }
        // An actor with a Togglable is taken off the register but stays in the scene.
        if (actor->GetComponent<Togglable>()) continue;
        // It lasts to the end of the frame, and must not be taken for the actor of the next run.
        actor->SetName(name + "_BeingDestroyed");
        Destroy(actor);
    }
    // Otherwise ActorNamesValidate could take an actor of the next run for a duplicate of one
    // removed here.
    level->ClearAllActorsDictionary();
}

} // namespace qs
