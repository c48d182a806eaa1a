// The kinds of achievement that count the player's way through the game: levels, rewards, scenes and collections.
// Only the "config" scene names them. Those that follow from the level records can be put right from these.

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"

namespace qs {
namespace {

using Rewards = PlayerProfile::RewardFlags;
// Indices into the reward flags of a finished level: 0 to 2 are the stars, then come the critter
// and the diamond.
constexpr int starCount = 3, critterReward = 3, diamondReward = 4;
constexpr int watchedToTheEnd = 2;

/// Adds up `value(row, record)` over the levels of the table that the profile has a record of.
template <class F> int SumOverRecords(F value)
{
    // A level without a record adds nothing, and a `value` that returns a condition adds one for
    // true.
    int sum = 0;
    for (const auto& [id, row] : M::MM()->LevelSheet()->rows) {
        if (const LevelData* record = M::PP()->GetLevelData(id)) sum += value(row, *record);
    }
    return sum;
}

/// The levels in which that reward was ever won. Mystery levels give none.
int LevelsWithReward(int reward)
{
    return SumOverRecords([reward](const LevelSheetData& row, const LevelData& record) {
        // Negative stands for never won, so a value of 0 still counts. The star list is read only
        // for rewards other than the critter and the diamond.
        const int wonAt = reward == critterReward   ? record.critter
                          : reward == diamondReward ? record.diamond
                                                    : record.stars.at(reward);
        return row.type != "ML" && wonAt >= 0;
    });
}

// Counts completed levels, picked by name or by type, on the first completion, on replays or on
// both.
class AchievementCompleteLevel : public Achievement {
public:
    enum class CompleteCondition { First, Replay, Any };

    static void Describe(Schema<AchievementCompleteLevel>& schema)
    {
        schema.Field("levelNames", &AchievementCompleteLevel::levelNames)
            .Field("levelTypes", &AchievementCompleteLevel::levelTypes)
            .Field("completeCondition", &AchievementCompleteLevel::completeCondition);
    }

private:
    void SubscribeToEvents() override
    {
        Listen(M::EM()->LevelComplete, [this](const std::string& level, bool firstComplete, const Rewards&) {
            // A first completion rules out only Replay, and a later one only First, so Any passes
            // in both cases.
            const auto unwanted = firstComplete ? CompleteCondition::Replay : CompleteCondition::First;
            ScoreIf(Considers(level) && completeCondition != unwanted);
        });
    }

    // The level types and the enumerator's name are part of the key, so changing either starts a
    // new count. The level names are not: two achievements that differ only in these share one
    // stored count.
    std::string GetAchievementType() const override
    {
        return Achievement::GetAchievementType() + "_" + Join(levelTypes, "") + "_" +
               std::string(EnumName(completeCondition));
    }

    int GetExpectedValue() const override
    {
        // The records tell that a level was completed, not how often, so replays cannot be worked
        // out from them. The 0 leaves the count as it is.
        if (completeCondition == CompleteCondition::Replay) return 0;
        return SumOverRecords([this](auto& row, auto& record) { return record.completed && Considers(row.level); });
    }

    bool Considers(const std::string& level) const
    {
        // With both lists empty no level counts.
        return levelNames.empty() ? Contains(levelTypes, PlayerProfile::GetLevelType(level))
                                  : Contains(levelNames, level);
    }

    /// The types count only when no level is named.
    std::vector<std::string> levelNames, levelTypes;
    CompleteCondition completeCondition = CompleteCondition::First;
};

// A skipped tutorial scores nothing. There is no expected value here, so Fix leaves the count as
// it is.
class AchievementCompleteTutorial : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->TutorialFinished, [this](bool skipped) { ScoreIf(!skipped); });
    }
};

/// Counts the levels in which one of the five rewards is won for the first time.
class FirstRewardAchievement : public Achievement {
protected:
    // From 0 to 4, as it indexes the reward flags.
    virtual int Reward() const = 0;

private:
    void SubscribeToEvents() override
    {
        Listen(M::EM()->LevelComplete, [this](auto&, bool, const Rewards& won) { ScoreIf(won.at(Reward())); });
    }
};

// Counts from the event alone: unlike the two kinds below, it gives no expected value for Fix to
// raise it to.
class AchievementCrittersOnAllLevels : public FirstRewardAchievement {
    int Reward() const override { return critterReward; }
};

class AchievementUniqueSideObjectives : public FirstRewardAchievement {
    int Reward() const override { return diamondReward; }
    int GetExpectedValue() const override { return LevelsWithReward(Reward()); }
};

class AchievementGetStars : public FirstRewardAchievement {
public:
    static void Describe(Schema<AchievementGetStars>& schema)
    {
        schema.Field("requiredStars", &AchievementGetStars::requiredStars);
    }

private:
    // Star 1 has index 0, so a setting of 3 gives 2. Settings out of range are pulled in: 0 gives
    // 0 and 5 gives 2.
    int Reward() const override { return std::clamp(requiredStars, 1, starCount) - 1; }
    int GetExpectedValue() const override { return LevelsWithReward(Reward()); }
    std::string GetAchievementType() const override
    {
        // The setting goes in without the clamp, so 3 and 5 count the same star under different
        // keys.
        return Achievement::GetAchievementType() + "_" + std::to_string(requiredStars);
    }

    int requiredStars = starCount;
};

/// Counts every reward won for the first time, which is every coin earned.
class AchievementEarnDiamonds : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->LevelComplete, [this](auto&, bool, const Rewards& won) {
            // Two stars and the diamond score 3 in one call, which unlocks once at most. A play
            // without a new reward scores nothing.
            if (const auto coins = std::ranges::count(won, true)) Score(static_cast<int>(coins), true);
        });
    }

    int GetExpectedValue() const override
    {
        int sum = 0;
        // Covers the same rewards as the event's flags, so that both ways of counting agree.
        for (int reward = 0; reward <= diamondReward; ++reward) sum += LevelsWithReward(reward);
        return sum;
    }
};

// Scores on the event of the find, not on the level's completion. Fix raises it to the number of
// levels whose record has the critter.
class AchievementGetCritters : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->CritterFound, [this] { Score(1, true); });
    }
    int GetExpectedValue() const override { return LevelsWithReward(critterReward); }
};

// Scores on its own event as well, but has no expected value, so Fix does not change it.
class AchievementGetDiamonds : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->DiamondEarned, [this] { Score(1, true); });
    }
};

class AchievementWatchCutscenes : public Achievement {
public:
    static void Describe(Schema<AchievementWatchCutscenes>& schema)
    {
        schema.Field("levelTypes", &AchievementWatchCutscenes::levelTypes);
    }

private:
    void SubscribeToEvents() override
    {
        Listen(M::EM()->CutsceneWatchedFirstTime,
               [this](auto&, TimelineType, const std::string& levelType) { ScoreIf(Contains(levelTypes, levelType)); });
    }

    // The slot's own intro and outro count as the type "CS", beside those of each recorded level.
    int GetExpectedValue() const override
    {
        const ProfileSlot& slot = M::PP()->GetSelectedSlot();
        return Watched("CS", slot.introIsWatched, slot.outroIsWatched) +
               SumOverRecords([this](auto& row, auto& record) {
                   return Watched(row.type, record.introWatched, record.outroWatched);
               });
    }

    // Gives 0 to 2. A cutscene counts only when its value is exactly 2, so an intro of 2 and an
    // outro of 1 give 1.
    int Watched(const std::string& levelType, int intro, int outro) const
    {
        return Contains(levelTypes, levelType) ? (intro == watchedToTheEnd) + (outro == watchedToTheEnd) : 0;
    }

    std::vector<std::string> levelTypes;
};

// A purchase that leaves something to buy comes with a false flag and scores nothing.
class AchievementPurchaseAllCollectibles : public Achievement {
    void SubscribeToEvents() override
    {
        Listen(M::EM()->CollectiblePurchased, [this](Ref<Collectible>, bool allPurchased) { ScoreIf(allPurchased); });
    }
};

class AchievementUnlockAllStoryAchievements : public Achievement {
    void SubscribeToEvents() override
    {
        // Asked while the event is running, so the unlock must already be recorded where the
        // config looks, or the last one would not count.
        Listen(M::EM()->StoryAchievementUnlocked,
               [this] { ScoreIf(M::CFG()->storyAchievementsConfig->AllStoryAchievementsUnlocked()); });
    }
};

template <class T> using Kind = Registration<T, Achievement>;
const Kind<AchievementCompleteLevel> completeLevel("AchievementCompleteLevel");
const Kind<AchievementCompleteTutorial> completeTutorial("AchievementCompleteTutorial");
const Kind<AchievementCrittersOnAllLevels> crittersOnAllLevels("AchievementCrittersOnAllLevels");
const Kind<AchievementUniqueSideObjectives> uniqueSideObjectives("AchievementUniqueSideObjectives");
const Kind<AchievementGetStars> getStars("AchievementGetStars");
const Kind<AchievementEarnDiamonds> earnDiamonds("AchievementEarnDiamonds");
const Kind<AchievementGetCritters> getCritters("AchievementGetCritters");
const Kind<AchievementGetDiamonds> getDiamonds("AchievementGetDiamonds");
const Kind<AchievementWatchCutscenes> watchCutscenes("AchievementWatchCutscenes");
const Kind<AchievementPurchaseAllCollectibles> purchaseAllCollectibles("AchievementPurchaseAllCollectibles");
const Kind<AchievementUnlockAllStoryAchievements> unlockAllStory("AchievementUnlockAllStoryAchievements");

} // namespace
} // namespace qs
