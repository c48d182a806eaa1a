// The debug manager's ways of moving about in a level's scripts, and in the campaign.

#include "engine/base/Strings.h"
#include "game/core/C.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/BalanceManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/bubbles/BubbleCanvas.h"

namespace qs {

namespace {

/// During a switch the timeline on stage belongs to the content being left: a reload of it would skip blocks of the
/// next.
bool CanControl(Ref<Timeline> timeline) { return timeline && !M::MM()->IsLoadingScene(); }

/// A mixture of difficulties, so that every picture of a reward can be seen on the map.
void GiveAllRewards(LevelData& record)
{
    record.stars = {2, 1, 0};
    record.critter = record.diamond = 1;
    M::PP()->AddCoins(std::tuple_size_v<PlayerProfile::RewardFlags>);
}

} // namespace

void DebugManager::MultiSkip(int steps, Ref<Timeline> timeline, bool pause)
{
    if (!timeline) return;
    for (int i = 0; i < steps; ++i) timeline->Skip();
    if (pause) timeline->Pause();
    else timeline->Play();
}

void DebugManager::SkipToEnd(Ref<Timeline> timeline)
{
    while (timeline && !timeline->Finished()) timeline->Skip();
}

void DebugManager::Rewind(int steps, Ref<Timeline> timeline)
{
    if (!CanControl(timeline)) return;
    M::UI()->SheetFadeIn(0);
    resume = {.target = timeline->type,
              .autoSkip = std::max(0, timeline->CurrentBlockIndex() - steps),
              .reloading = true,
              .pause = true};
    timeline->Clear();
    M::LM()->SoftRestart(resume.target);
}

void DebugManager::Reload()
{
    // A sheet that could not be read is retried through here, and may have kept the timeline from being made.
    if (const Ref<Timeline> timeline = Find<Timeline>()) Reload(timeline, 0, false, TimelineType::None, false);
    else Replay();
}

void DebugManager::RestartAt(TimelineType type)
{
    Reload(Find<Timeline>(), 0, true, type, type == TimelineType::Outro);
}

void DebugManager::Reload(Ref<Timeline> timeline, int offset, bool restart, TimelineType timelineType,
                          bool forceComplete)
{
    if (!CanControl(timeline)) return;
    resume = {.target = restart || timelineType != TimelineType::None ? timelineType : timeline->type,
              .autoSkip = restart ? 0 : std::max(0, timeline->CurrentBlockIndex() - offset),
              .reloading = !restart,
              .forceComplete = forceComplete};
    M::LM()->targetTimelineType = resume.target;
    timeline->DestroyEvents();
    Destroy(timeline);
    Replay();
}

void DebugManager::Replay()
{
    Clean();
    if (const Ref<BubbleCanvas> bubbles = M::UI()->bubbleCanvas) bubbles->RemoveAllBubbles();
    M::MM()->ReplayContent();
}

void DebugManager::OnTimelineStarted(TimelineType type, Ref<Timeline> timeline)
{
    debugMode = C::IF_DEBUG_MODE();
    if (!debugMode || type != resume.target) return;
    if (resume.forceComplete) ForceComplete();
    const Resume due = std::exchange(resume, {});
    MultiSkip(due.autoSkip, timeline, due.pause);
}

void DebugManager::ResumeCurrentTimeline()
{
    const Ref<Timeline> timeline = M::LM()->currentTimeline;
    if (!CanControl(timeline) || timeline->type != resume.target) return;
    MultiSkip(std::exchange(resume, {}).autoSkip, timeline, true);
}

void DebugManager::OnTimelineSkipped(TimelineType type)
{
    if (type == TimelineType::Gameplay) ForceComplete();
}

void DebugManager::ForceComplete()
{
    const Ref<GameplayManager> gameplay = M::GM();
    gameplay->useVFX = false;
    gameplay->SetAsInterrupted();
    gameplay->AddScore(gameplay->star1Treshold, nullptr, true);
    resume.forceComplete = false;
}

void DebugManager::CompleteLevel()
{
    M::LM()->targetTimelineType = TimelineType::Summary;
    M::LM()->SkipCurrentTimeline(true, true);
}

void DebugManager::Level(const std::string& levelID) { M::MM()->PlayLevel(levelID, TimelineType::Summary); }

void DebugManager::CompleteLevels(const std::string& target)
{
    const Ref<PlayerProfile> profile = M::PP();
    profile->ResetCoins();
    if (!M::BM()->Initialized()) M::BM()->Init();

    const std::optional<int> targetNumber = ParseInt(target);
    for (auto& [id, record] : profile->GetLevels()) {
        const LevelSheetData* row = M::MM()->LevelSheet()->rows.Find(id);
        if (!row || id == target || row->levelOrder == targetNumber) break;
        record.completed = record.unlocked = true;
        if (row->type.empty() || row->type == "TM") GiveAllRewards(record);
        for (const TimelineType scene : {TimelineType::Intro, TimelineType::Outro}) {
            profile->SetCutsceneAsWatched(id, scene, 1, 1);
        }
        profile->SetCurrentLevel(id);
    }
    profile->Save();
}

} // namespace qs
