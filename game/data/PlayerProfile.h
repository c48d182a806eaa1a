#pragma once

#include "engine/base/Ref.h"
#include "game/data/ProfileSlot.h"

#include <array>
#include <optional>

namespace qs {

enum class TimelineType;

/// The saved progress of up to four players, one of whom is selected; operations work on the selected slot unless they
/// take an index. Pointers and references into a slot last until a slot is selected, added or deleted.
class PlayerProfile : public Referent {
public:
    using Slot = ProfileSlot;
    using LevelData = qs::LevelData;
    /// What a play won for the first time: stars 1, 2 and 3, the critter, the side objective.
    using RewardFlags = std::array<bool, 5>;

    /// The two levels between which the map has yet to show the player moving; empty when there are none.
    struct LocationTransition {
        std::string from, to;
    };

    static constexpr int maxSlots = 4;

    /// Reads the saved slots; `SelectStoredSlot` completes it.
    PlayerProfile();
    void SelectStoredSlot();

    void InitSlots();
    /// Neither saves nor selects.
    void AddSlot(const std::string& name);
    void DeleteSlot(int slotIndex);
    /// Reads the slot from the store again, so its unsaved changes are lost.
    void SelectSlot(int slotIndex);
    void SelectLastSlot() { SelectSlot(GetSlotsCount() - 1); }
    /// Also deletes every other preference.
    void ResetAll();
    /// `cleanFirst` empties the whole preference store first.
    void Save(bool cleanFirst = false);

    std::vector<std::string> GetSlotsNames() const;
    int GetSlotsCount() const { return static_cast<int>(slots.size()); }
    bool AvailableSlots() const { return GetSlotsCount() < maxSlots; }
    int SelectedSlotIndex() const { return selectedSlot; }
    Slot& GetSelectedSlot() { return slots[selectedSlot]; }
    const Slot& GetSelectedSlot() const { return slots[selectedSlot]; }
    bool IsFirstLaunch() const { return firstLaunch; }

    // These changes wait for the next save.
    void NotFirstLaunch() { firstLaunch = false; }
    void SetCurrentName(const std::string& name) { GetSelectedSlot().name = name; }
    void SetCurrentDifficulty(int difficulty) { GetSelectedSlot().difficulty = difficulty; }
    /// Also unlocks it.
    void SetCurrentLevel(const std::string& nextLevel);
    /// Gives the record that is already there, if any.
    LevelData& AddLevelData(const std::string& level) { return GetSelectedSlot().levels[level]; }
    void AddAchievementScore(const std::string& type, int score) { GetSelectedSlot().achievements[type] += score; }
    void SetAchievementScore(const std::string& type, int score) { GetSelectedSlot().achievements[type] = score; }
    void VisitOperativeTarget(const std::string& otName);

    // These are saved at once.
    void SetCurrentShowHints(bool value);
    void SetUnlockAnimationPlayed(const std::string& levelName);
    /// Records the play that has just ended, and pays a coin for each reward.
    RewardFlags HandleScore(const std::string& levelName, int& coinsCount);
    /// After `HandleScore`, whether or not the play was won.
    void CompleteLevel(const std::string& levelName, bool forceComplete);
    void HandleHintAutoDisable(const std::string& levelName, bool firstComplete);
    /// `state` is 1 for skipped and 2 for watched to the end.
    void SetCutsceneAsWatched(const std::string& levelName, TimelineType timelineType, int state, int lastStepNumber);
    void AddCoins(int amount);
    /// The caller checks the balance.
    void SpendCoins(int amount) { AddCoins(-amount); }
    void ResetCoins();
    void PurchaseCollectible(const std::string& collectibleName);
    void SetCheapestCollectiblePrice(int value);
    void UnlockAchievement(const std::string& type);
    void OnAchievementSeen(const std::string& type);
    void DiscoverLocation(const std::string& locationName);
    void SetSeenUITutorial(const std::string& tutorialID);

    // These are never saved.
    /// None until the player has answered whether to see the tutorial.
    std::optional<bool> GetCurrentShowTutorial() const;
    void SetCurrentShowTutorial(bool showTutorial);
    const LocationTransition& GetLocationTransition() const { return transition; }
    void ResetLocationTransition() { transition = {}; }

    std::string GetCurrentName() const { return GetSelectedSlot().name; }
    bool GetCurrentShowHints() const { return GetSelectedSlot().showHints; }
    /// 0 easy, 1 medium, 2 hard.
    int GetCurrentDifficulty() const { return GetSelectedSlot().difficulty; }
    /// Empty once the last level is complete.
    std::string GetCurrentLevel() const { return GetSelectedSlot().currentLevel; }
    /// Null for a cutscene, and for a level the slot has no record of.
    LevelData* GetLevelData(const std::string& level) { return GetSelectedSlot().levels.Find(level); }
    OrderedMap<LevelData>& GetLevels() { return GetSelectedSlot().levels; }
    bool IsLevelUnlocked(const std::string& levelName) const;
    bool IsLevelCompleted(const std::string& levelName) const;
    int GetCoins() const { return GetSelectedSlot().coins; }
    const std::set<std::string>& GetPurchasedCollectibles() const { return GetSelectedSlot().purchasedCollectibles; }
    int GetCheapestCollectiblePrice() const { return GetSelectedSlot().cheapestCollectiblePrice; }
    const OrderedMap<int>& GetAchievements() const { return GetSelectedSlot().achievements; }
    std::vector<std::string> GetUnlockedAchievements(bool includeStory) const;
    std::vector<std::string> GetSeenAchievements(bool includeStory) const;
    const std::vector<std::string>& GetVisitedOperativeTargetNames() const;
    bool IsLocationDiscovered(const std::string& locationName) const;
    const std::vector<std::string>& GetSeenUITutorials() const { return GetSelectedSlot().seenUITutorials; }

    // The level table, as the player goes through it. Where there is no such level, the id or type is empty.
    static std::string GetDefaultLevelName() { return Slot::defaultLevel; }
    /// The last that is not a cutscene.
    std::string GetLastLevel() const { return GetSelectedSlot().lastLevelName; }
    static std::string GetLevelType(const std::string& levelName);
    /// Counts cutscenes too. An unknown id lies just before the first.
    static std::string GetOffsetLevel(const std::string& currentLevelName, int offset);
    static std::string GetNextLevel(const std::string& levelName) { return GetOffsetLevel(levelName, 1); }
    static std::string GetPreviousLevel(const std::string& levelName) { return GetOffsetLevel(levelName, -1); }
    /// From 1, leaving out location 0; -1 for an unknown id.
    static int GetLevelNumber(const std::string& levelName);
    static std::string GetLevelByNumber(int levelNumber);

private:
    static void ReadSlot(Slot& slot, int slotIndex);
    LevelData* RecordToWrite(const std::string& levelName);
    bool TrySetStar(LevelData& record, int starIndex) const;
    void AdvancePast(const std::string& levelName);

    std::vector<Slot> slots;
    int selectedSlot = 0;
    LocationTransition transition;
    bool firstLaunch = true;
};

} // namespace qs
