#pragma once

#include "engine/scene/Component.h"
#include "game/data/TimelineSheet.h"
#include "game/level/TimelineType.h"

#include <memory>

namespace qs {

class Customer;
class TimelineEvent;
class Togglable;

/// Plays one timeline sheet. Its rows become events, grouped into blocks: the events of a block start one after another
/// by their delays, and all must finish before the next block begins. The rows between two BREAK rows are a step, which
/// is as far as the skip button goes. See docs/formats/timelines.md.
class Timeline : public Component {
public:
    enum class BlockType { CurrentBlock, NewBlock };

    struct Block {
        bool Finished() const;
        bool AllStarted() const;

        std::vector<Ref<TimelineEvent>> events;
    };

    /// The name without the "..." that joins its row to the one before or after.
    static std::string GetEventName(std::string_view eventText);

    void Init(const TimelineSheet& source);
    void Play();
    void Pause() { started = false; }
    /// Skips the current block.
    void Skip();
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks);
    /// Takes what the script put on stage off it again.
    void Undo();
    /// Undoes it and builds it again, not started.
    void Clear();
    void DestroyEvents();
    void ForceFinish() { finished = true; }
    /// Jumps over the `rowCount` rows of the tutorial whose question stands at `tutorialRow`.
    void TutorialSkip(int tutorialRow, int rowCount);

    /// An active customer keeps the timeline from ending.
    void AddActiveCustomer(Ref<Customer> customer);
    void RemoveActiveCustomer(Ref<Customer> customer);

    /// The scripted length in seconds, for the clock: the delays up to the last ORDER or the ENDLEVEL row.
    float GetWholeTime() const { return wholeTime; }
    bool Started() const { return started; }
    bool Finished() const { return finished; }
    bool AllEventsFinished() const { return allEventsFinished; }
    /// The row being built or started last; while skipping, that row plus 2.
    int CurrentEventIndex() const { return currentEventIndex; }
    int CurrentBlockIndex() const { return currentBlock; }
    int CurrentStepNumber() const { return currentStepNumber; }

    TimelineType type = TimelineType::None;
    std::vector<std::string> spawnedActors;
    std::vector<Ref<SceneObject>> spawnedCustomers;
    std::vector<Ref<Togglable>> usedTogglables;
    float blockTimer = 0;
    /// The next row joins the block of the row just built.
    bool continueBlock = true;

private:
    void LateUpdate() override;

    void Build();
    /// Turns one row into its events (none for a BREAK, or for a row with nothing to play), after reading its block
    /// markers into `blockType` and `continueBlock`.
    std::vector<Ref<TimelineEvent>> CreateEvent(const TimelineSheet::Row& row, BlockType& blockType, int rowIndex);
    float MeasureWholeTime() const;

    bool IsLastBlock() const { return currentBlock + 1 >= Count(blocks); }
    bool PlayCurrentBlock();
    void InitialActions();
    void LingerOrEnd();
    void ReleaseFrozenCustomers();
    void End();
    void SetCutsceneAsWatched(bool skipped);
    void PassBreak();
    void UpdateTutorialSetup(Ref<TimelineEvent> event);
    void RemoveSpawnedActors();
    void SkipCurrentBlock();

    std::shared_ptr<const TimelineSheet> sheet;
    /// Never empty: a sheet without events has one empty block.
    std::vector<Block> blocks{1};
    int currentBlock = 0;
    int currentEventIndex = 0;
    float wholeTime = 0;

    bool started = false;
    bool finished = false;
    bool allEventsFinished = false;
    bool initialFadeInDone = false;
    bool existsEndlevel = false;

    /// The rows of the BREAKs not yet passed.
    std::vector<int> breaks;
    int currentStepNumber = 1;
    int lastSkippedStep = 0;
    bool skippedEvents = false;

    std::vector<Ref<Customer>> activeCustomers;

    Ref<TimelineEvent> tutorialEvent, tutorialEndEvent;
    /// The last row of the tutorial; 0 without one.
    int tutorialEndIndex = 0;
};

} // namespace qs
