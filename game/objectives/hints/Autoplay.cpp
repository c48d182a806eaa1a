// The hint manager's part in autoplay: getting from one gameplay to the next with nobody at the controls.

#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/PlayerProfile.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/level/events/TutorialEvents.h"
#include "game/menus/SummaryPopup.h"
#include "game/objectives/HintManager.h"
#include "game/objectives/hints/HintPointer.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

/// Seconds for which a story timeline or the summary is left alone.
constexpr float glanceTime = 1;

bool IsSummaryShown() { return M::UI()->summaryPopup->Object()->IsActiveInScene(); }

} // namespace

void HintManager::SubscribeAutoplay()
{
    M::EM()->TimelineStarted.Add(this, [this](TimelineType type, Ref<Timeline> timeline) {
        if (!M::DM()->autoplay || type == TimelineType::Gameplay) return;
        CallAfter(glanceTime, [this, timeline] { AutoplaySkipTimeline(timeline); });
    });
    M::EM()->PopupShow.Add(this, [this](Ref<Popup> popup) {
        if (!M::DM()->autoplay || popup != M::UI()->summaryPopup) return;
        popup->Close();
        StartRoutine(AutoplayLoadCurrentLevel());
    });
    M::EM()->ContentLoaded.Add(this, [this](ContentType content, ContentType, const std::string&) {
        // The load that reports this has not ended yet, and no other can begin before it has.
        if (M::DM()->autoplay && content != ContentType::GamePlay)
            M::MM()->AfterSwitch([this] { AutoplayLeaveMenu(); });
    });
}

void HintManager::Autoplay()
{
    autoplayLevel.clear();
    // Switched on twice, it must not take its own zeros for the delays to go back to.
    if (hintTimeCooldown != 0) {
        autoplayStoredCooldown = std::exchange(hintTimeCooldown, 0);
        hintCooldown.reset();
        request.reset();
    }
    if (hintSpawnDelay != 0) autoplayStoredSpawnDelay = std::exchange(hintSpawnDelay, 0);

    // Whatever is being loaded will be met by the handlers above.
    if (M::MM()->IsLoadingScene()) return;
    if (M::MM()->GetContentType() != ContentType::GamePlay) return M::MM()->PlayCurrentLevel();

    // This names the timeline that comes next: the outro while the gameplay runs, and none at the summary.
    const TimelineType& next = M::LM()->currentTimelineType;
    if (next != TimelineType::Outro && next != TimelineType::None) M::LM()->SkipCurrentTimeline(true, true);
    // A tutorial that asked before autoplay came on would wait for its answer for ever.
    for (const Ref<TimelineEventTUTORIAL>& question : FindAll<TimelineEventTUTORIAL>()) {
        if (question && question->started && !question->finished) question->Finish(false);
    }
    if (next == TimelineType::None && IsSummaryShown()) M::MM()->PlayCurrentLevel();
    else if (initialized) hintPointer->Autoplay();
}

void HintManager::AutoplayOff()
{
    hintTimeCooldown = autoplayStoredCooldown;
    hintSpawnDelay = autoplayStoredSpawnDelay;
}

void HintManager::AutoplaySkipTimeline(Ref<Timeline> timeline)
{
    // If it has ended by itself, the one that runs now may be the gameplay, and skipping that would win the level.
    if (M::DM()->autoplay && timeline && !timeline->Finished()) M::LM()->SkipCurrentTimeline(true, true);
}

Routine HintManager::AutoplayLoadCurrentLevel()
{
    // Real time, since the summary pauses the game.
    co_await RealSeconds(glanceTime);
    if (M::PP()->GetCurrentLevel().empty()) M::MM()->PlayContentAfterLevel();
    else M::MM()->PlayCurrentLevel();
}

void HintManager::AutoplayLeaveMenu()
{
    const std::string level = M::PP()->GetCurrentLevel();
    if (level.empty() || level == autoplayLevel) return;
    autoplayLevel = level;
    M::MM()->PlayLevel(level, TimelineType::Summary);
}

} // namespace qs
