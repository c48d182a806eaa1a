/*
 * Keeps one achievement's count, target stage and seen mark in step with the selected profile. An
 * event reaches Score, which raises the count here and in the profile, and UpdateState then
 * unlocks if the target's goal was reached. An unlock is recorded, queued as a toast if wanted and
 * announced, and it stays unseen until MarkSeen. Init must come first, since it builds the key
 * that the profile calls use.
 */
#include "game/menus/achievements/Achievement.h"

#include "engine/platform/Device.h"
#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/data/PlayerProfile.h"
#include "game/level/LevelManager.h"
#include "game/menus/achievements/AchievementsMessagePopup.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {
const Registration<Achievement> registration("Achievement");
}

void Achievement::AchievementStage::Describe(Schema<AchievementStage>& schema)
{
    schema.Field("icon", &AchievementStage::icon).Field("goal", &AchievementStage::goal);
}

void Achievement::Describe(Schema<Achievement>& schema)
{
    schema.Field("title", &Achievement::title)
        .Field("description", &Achievement::description)
        .Field("stages", &Achievement::stages);
}

void Achievement::Init()
{
    type = GetAchievementType();
    SubscribeToEvents();
}

void Achievement::UnsubscribeFromEvents()
{
    if (countedEvent) std::exchange(countedEvent, nullptr)->RemoveAll(this);
}

std::string Achievement::GetAchievementType() const
{
    std::string key = Device::applicationIdentifier + "_" + Class().name + "_" + title;
    for (const AchievementStage& stage : stages) key += "_" + std::to_string(stage.goal);
    return key;
}

void Achievement::LoadFromProfile()
{
    const int* stored = M::PP()->GetAchievements().Find(type);
    const bool everSeen = Contains(M::PP()->GetSelectedSlot().seenAchievements, type);
    // A later stage won before the last quit is still new, or the list would never show it and the badge would stay.
    LoadState(stored ? *stored : 0, everSeen && UnseenUnlocks() <= 0);
}

void Achievement::LoadState(int newCount, bool newSeen)
{
    // The count goes first, since the target is worked out from it. Goals that it has already
    // passed are skipped and do not unlock again.
    count = newCount;
    seen = newSeen;
    currentTargetStage = GetTargetStageByProgress();
}

void Achievement::Score(int score, bool showPopup)
{
    if (!CanScore()) return;
    count += score;
    M::PP()->AddAchievementScore(type, score);
    UpdateState(showPopup);
}

bool Achievement::CanScore() const { return !Complete() && !M::LM()->IsPreview(); }

void Achievement::ScoreIf(bool counts)
{
    if (counts) Score(1, true);
}

// Goes up by one so that each goal on the way unlocks by itself: with goals 5 and 10, a count of 3
// and 12 expected, it unlocks at 5 and at 10, then stops at 10 because the achievement is
// complete.
void Achievement::ScoreUntilFixed(int expectedValue)
{
    while (CanScore() && count < expectedValue) Score(1, false);
}

void Achievement::UpdateState(bool showPopup)
{
    // Compares with the target from before the score. With goals 10, 50 and 100, going from 8 to
    // 68 passes two goals but unlocks once, and the new target is 100.
    const Stage target = std::exchange(currentTargetStage, GetTargetStageByProgress());
    if (target && count >= target->goal) Unlock(showPopup);
}

void Achievement::Unlock(bool showPopup)
{
    // Recorded before the event goes out, so that its listeners can already find the unlock in the
    // profile.
    M::PP()->UnlockAchievement(type);
    if (const auto toast = M::UI()->achievementsMessagePopup; showPopup && toast) {
        toast->achievements.push_back(this);
        toast->Open();
    }
    seen = false;
    SendUnlockEvent();
}

void Achievement::SendUnlockEvent() { M::EM()->OnAchievementUnlocked(this); }

int Achievement::UnseenUnlocks() const
{
    const ProfileSlot& slot = M::PP()->GetSelectedSlot();
    return static_cast<int>(std::ranges::count(slot.unlockedAchievements, type) -
                            std::ranges::count(slot.seenAchievements, type));
}

void Achievement::MarkSeen()
{
    seen = true;
    // One entry for each unlock, since the map's badge compares the lengths of the two lists.
    while (UnseenUnlocks() > 0 || !Contains(M::PP()->GetSelectedSlot().seenAchievements, type)) {
        M::PP()->OnAchievementSeen(type);
    }
}

Achievement::Stage Achievement::GetTargetStageByProgress() const
{
    const auto found = std::ranges::find_if(stages, [this](const auto& stage) { return stage.goal > count; });
    return found == stages.end() ? nullptr : &*found;
}

// With goals 10 and 50, a count of 60 gives the stage of 10; a count of 12 gives null, as nothing
// lies below the first goal.
Achievement::Stage Achievement::GetPreviousUnlockedStage() const
{
    const Stage highest = GetHighestUnlockedStageByProgress();
    return highest ? HighestStageUpTo(highest->goal - 1) : nullptr;
}

Achievement::Stage Achievement::HighestStageUpTo(int goal) const
{
    Stage highest = nullptr;
    for (const AchievementStage& stage : stages) {
        if (stage.goal <= goal && (!highest || stage.goal > highest->goal)) highest = &stage;
    }
    return highest;
}

} // namespace qs
