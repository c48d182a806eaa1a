/*
 * Keeps the players' progress in memory and carries it to and from the preference store, one text
 * for each slot. The constructor reads the slots, and `SelectStoredSlot` must follow to pick one
 * and load its achievements. Changes go to the selected slot; some save at once, and as a save
 * writes all the slots, it also stores changes that were waiting. After a play, `HandleScore`
 * records stars and pays coins, then `CompleteLevel` marks the level, opens the next and tells the
 * event manager. Play order, types and numbers come from the level table, which must be read
 * before a slot is made.
 */
#include "game/data/PlayerProfile.h"

#include "engine/platform/Preferences.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventManager.h"
#include "game/core/M.h"
#include "game/core/MainConfig.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/devtools/DebugManager.h"
#include "game/level/TimelineType.h"
#include "game/menus/achievements/AchievementsConfig.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/menus/title/ChangeProfilePopup.h"
#include "game/menus/title/NewProfilePopup.h"
#include "game/objectives/SideObjective.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"

namespace qs {

namespace {

constexpr char selectedSlotKey[] = "selectedSlot";
// Places in `RewardFlags`, after the three stars at 0 to 2.
constexpr int critterReward = 3, sideObjectiveReward = 4;
constexpr int medium = 1;

std::string SlotKey(int slotIndex) { return "PlayerProfile" + std::to_string(slotIndex); }

const OrderedMap<LevelSheetData>& LevelTable() { return M::MM()->LevelSheet()->rows; }

// "1_2" gives "1"; an id without an underscore gives the whole id. The result points into the
// argument, so the argument must outlive it.
std::string_view LocationOf(std::string_view level) { return level.substr(0, level.find('_')); }

/// The level table's ids, without the cutscenes of location 0.
std::vector<std::string> NumberedLevels()
{
    std::vector<std::string> ids;
    for (const auto& [id, row] : LevelTable()) {
        // The id decides, not the type: a cutscene outside location 0 still takes a number, and
        // "10_1" stays in.
        if (!id.starts_with("0_")) ids.push_back(id);
    }
    return ids;
}

// Works on its own copy of the list, so the list in the slot keeps its story achievements.
std::vector<std::string> Filtered(std::vector<std::string> types, bool includeStory)
{
    if (!includeStory)
        std::erase_if(types, [](const std::string& type) { return type.starts_with("StoryAchievement"); });
    return types;
}

void RaiseTo(int& state, int value) { state = std::max(state, value); }

} // namespace

// Slot 0 is made even when nothing is stored, so there is at least one player to select. A missing
// first launch key counts as a first launch.
PlayerProfile::PlayerProfile() : firstLaunch(Preferences::GetInt(C::FIRST_LAUNCH_KEY, 1) == 1)
{
    for (int i = 0; i < maxSlots; ++i) {
        if (i == 0 || !Preferences::GetText(SlotKey(i)).empty()) ReadSlot(slots.emplace_back(), i);
    }
}

void PlayerProfile::ReadSlot(Slot& slot, int slotIndex)
{
    const std::string key = SlotKey(slotIndex);
    const std::string text = Preferences::GetText(key);
    // An empty text is a new player, not damage, so it gets no spare copy and no warning.
    if (slot.Decode(text) || text.empty()) return;

    // The next save writes over it, and someone may yet want to repair it by hand.
    const std::string spareKey = key + ".damaged";
    // The slot is read again at each selection. The same damaged text is kept and reported only
    // once.
    if (Preferences::GetText(spareKey) == text) return;
    Preferences::SetText(spareKey, text);
    M::DM()->LogWarning("The saved profile \"" + key + "\" is damaged. It starts afresh; its text is kept as \"" +
                        spareKey + "\"");
}

void PlayerProfile::SelectStoredSlot()
{
    const int stored = Preferences::GetInt(selectedSlotKey);
    SelectSlot(stored >= 0 && stored < GetSlotsCount() ? stored : 0);
}

void PlayerProfile::InitSlots()
{
    slots = {Slot()};
    // The one slot left must be the selected one: a save would otherwise store an index that points at no player.
    selectedSlot = 0;
}

void PlayerProfile::AddSlot(const std::string& name)
{
    // With all four slots taken, the name is dropped without a word.
    if (AvailableSlots()) slots.emplace_back(name);
}

void PlayerProfile::DeleteSlot(int slotIndex)
{
    // The last player is replaced rather than removed, whatever index was given. The blank slot is
    // added first, so the inner call finds two slots and takes the ordinary path below, and the
    // list is never left empty.
    if (GetSlotsCount() == 1) {
        AddSlot(C::DEFAULT_PLAYER_NAME);
        DeleteSlot(0);
        if (const auto popup = M::UI()->changeProfilePopup) popup->Close();
        if (const auto popup = M::UI()->newProfilePopup) popup->Open();
        return;
    }
    if (slotIndex < 0 || slotIndex >= GetSlotsCount()) return;

    slots.erase(slots.begin() + slotIndex);
    // Keeps the same player selected when an earlier slot goes: with 2 selected, deleting 0 makes
    // it 1. If the selected player was the last in the list, the one before takes over; otherwise
    // the next one moves into its index.
    if (selectedSlot > slotIndex || selectedSlot == GetSlotsCount()) --selectedSlot;
    // The players behind the deleted one move down by one key, so the last key is the one left
    // over. Of three players, "PlayerProfile2" goes; if it stayed, the constructor would bring
    // that player back as a duplicate.
    Preferences::Delete(SlotKey(GetSlotsCount()));
    // Must come before the selection, which reads the slot back from the store and would find the
    // old text under a key that now belongs to another player.
    Save();
    // Anew, so that the achievements do not go on counting from the deleted player's numbers.
    SelectSlot(selectedSlot);
}

void PlayerProfile::SelectSlot(int slotIndex)
{
    if (slotIndex < 0 || slotIndex >= GetSlotsCount()) return;
    ReadSlot(slots[slotIndex], slotIndex);
    // Set before the lines below, since the current level and the current name are those of the
    // selected slot.
    selectedSlot = slotIndex;
    // A profile that is older than the level table would have no way into its own current level.
    if (!GetLevelData(GetCurrentLevel())) SetCurrentLevel(GetCurrentLevel());

    const auto reload = [](auto config) {
        if (config && config->Initialized()) config->LoadAchievements();
    };
    reload(M::CFG()->achievementConfig);
    reload(M::CFG()->storyAchievementsConfig);
    M::EM()->OnPlayerProfileSelected(GetCurrentName());
}

void PlayerProfile::ResetAll()
{
    InitSlots();
    // Emptying the store also removes the texts of the other slots, which the next start would
    // otherwise read as players. The first launch flag is written back from memory and so
    // survives.
    Save(true);
    // Anew, so that the achievements do not go on counting from the removed players' numbers.
    SelectSlot(0);
}

void PlayerProfile::Save(bool cleanFirst)
{
    // Has to come first, or it would delete what the lines below store. The spare copies of
    // damaged profiles go with it.
    if (cleanFirst) Preferences::DeleteAll();
    Preferences::SetText("version", "1");
    Preferences::SetInt(selectedSlotKey, selectedSlot);
    Preferences::SetInt(C::FIRST_LAUNCH_KEY, firstLaunch);
    for (int i = 0; i < GetSlotsCount(); ++i) Preferences::SetText(SlotKey(i), slots[i].Encode());
    Preferences::Flush();
}

std::vector<std::string> PlayerProfile::GetSlotsNames() const
{
    std::vector<std::string> names;
    for (const Slot& slot : slots) names.push_back(slot.name);
    return names;
}

/// A level that joined the table after the profile was made gets its record here. Null for what is no level.
LevelData* PlayerProfile::RecordToWrite(const std::string& levelName)
{
    // Cutscenes get no new record. An id that has left the table still gives its old record, if
    // the slot holds one.
    const LevelSheetData* row = LevelTable().Find(levelName);
    return row && row->type != "CS" ? &AddLevelData(levelName) : GetLevelData(levelName);
}

void PlayerProfile::SetCurrentLevel(const std::string& nextLevel)
{
    // An id without a record, such as a cutscene's or the empty one after the last level, still
    // becomes the current level; there is just nothing to unlock.
    GetSelectedSlot().currentLevel = nextLevel;
    if (LevelData* record = RecordToWrite(nextLevel)) record->unlocked = true;
}

void PlayerProfile::VisitOperativeTarget(const std::string& otName)
{
    std::vector<std::string>& visited = GetSelectedSlot().visitedOperativeTargets;
    if (!Contains(visited, otName)) visited.push_back(otName);
}

void PlayerProfile::SetCurrentShowHints(bool value)
{
    GetSelectedSlot().showHints = value;
    Save();
}

void PlayerProfile::SetUnlockAnimationPlayed(const std::string& levelName)
{
    if (LevelData* record = RecordToWrite(levelName)) record->unlockAnimationPlayed = true;
    Save();
}

PlayerProfile::RewardFlags PlayerProfile::HandleScore(const std::string& levelName, int& coinsCount)
{
    RewardFlags isNew{};
    coinsCount = 0;
    LevelData* record = RecordToWrite(levelName);
    if (!record) return isNew;

    for (int star = 0; star < Count(record->stars); ++star) {
        // Read before `TrySetStar` overwrites it. A star won at medium and now at hard goes from 1
        // to 2 but pays no coin, as it was won before.
        const bool wonBefore = record->stars[star] >= 0;
        isNew[star] = TrySetStar(*record, star) && !wonBefore;
        coinsCount += isNew[star];
    }

    // Unlike a star, these two pay on every play.
    const auto win = [&](int& wonAt, int reward) {
        // Stores the difficulty of this play even when it is lower than the last. A critter found
        // first at hard and then at easy goes from -1 to 2 to 0; the flag is set only the first
        // time, and the coin is paid both times.
        isNew[reward] = std::exchange(wonAt, GetCurrentDifficulty()) == LevelData::notWon;
        ++coinsCount;
    };
    const Ref<SideObjective> objective = M::GM()->currentSideObjective;
    const bool wonDiamond = objective && objective->Success();
    if (M::GM()->CritterFound()) win(record->critter, critterReward);
    if (wonDiamond) win(record->diamond, sideObjectiveReward);

    // Called even for 0 coins, because its save is what stores the stars and other wins recorded
    // above.
    AddCoins(coinsCount);
    if (wonDiamond) M::EM()->OnDiamondEarned(levelName);
    return isNew;
}

bool PlayerProfile::TrySetStar(LevelData& record, int starIndex) const
{
    // With two stars reached, indices 0 and 1 pass. A star only ever rises in difficulty; an unwon
    // one holds -1, so even easy, 0, beats it.
    if (starIndex >= M::GM()->starsReached || record.stars[starIndex] >= GetCurrentDifficulty()) return false;
    record.stars[starIndex] = GetCurrentDifficulty();
    return true;
}

void PlayerProfile::CompleteLevel(const std::string& levelName, bool forceComplete)
{
    LevelData* record = RecordToWrite(levelName);
    if (!record) return;

    // True at most once for a record, as a completed level is never reset here. Without
    // `forceComplete` the first star is needed, so `HandleScore` must have run before.
    const bool firstComplete = !record->completed && (forceComplete || record->stars[0] >= 0);
    if (firstComplete) {
        record->completed = true;
        if (record->stars[0] <= 0) record->stars[0] = medium;
    }
    // Done on replays too, so a completed level whose next one is still locked can open it.
    if (record->completed) AdvancePast(levelName);
    RaiseTo(record->bestScore, M::GM()->score);
    HandleHintAutoDisable(levelName, firstComplete);
    Save();
    M::EM()->OnLevelComplete(levelName, firstComplete, M::GM()->CoinsEarned());
}

void PlayerProfile::AdvancePast(const std::string& levelName)
{
    const std::string next = GetNextLevel(levelName);
    // Once 1_2 is unlocked, replaying 1_1 changes neither the current level nor the transition.
    if (IsLevelUnlocked(next)) return;
    SetCurrentLevel(next);
    if (LocationOf(levelName) != LocationOf(next)) transition = {levelName, next};
}

void PlayerProfile::HandleHintAutoDisable(const std::string& levelName, bool firstComplete)
{
    const Ref<MainConfig> config = MainManager::Config();
    if (firstComplete && config->DisableHintsAfterCertainLevel() && config->LastLevelWithHints() == levelName) {
        SetCurrentShowHints(false);
    }
}

void PlayerProfile::SetCutsceneAsWatched(const std::string& levelName, TimelineType timelineType, int state,
                                         int lastStepNumber)
{
    // The opening and closing cutscenes have no level record, so their state lives in the slot
    // itself. `RaiseTo` keeps a scene watched to the end, 2, from falling back to 1 when it is
    // skipped later.
    if (levelName == "0_1") RaiseTo(GetSelectedSlot().introIsWatched, state);
    if (levelName == "0_2") RaiseTo(GetSelectedSlot().outroIsWatched, state);
    if (LevelData* record = GetLevelData(levelName)) {
        if (timelineType == TimelineType::Intro) RaiseTo(record->introWatched, state);
        if (timelineType == TimelineType::Outro) RaiseTo(record->outroWatched, state);
    }
    Save();
    M::EM()->OnCutsceneWatched(levelName, timelineType, state, lastStepNumber);
}

void PlayerProfile::AddCoins(int amount)
{
    // A negative amount spends, and nothing here stops the balance from going below zero.
    GetSelectedSlot().coins += amount;
    Save();
}

void PlayerProfile::ResetCoins() { SpendCoins(GetCoins()); }

void PlayerProfile::PurchaseCollectible(const std::string& collectibleName)
{
    GetSelectedSlot().purchasedCollectibles.insert(collectibleName);
    Save();
}

void PlayerProfile::SetCheapestCollectiblePrice(int value)
{
    GetSelectedSlot().cheapestCollectiblePrice = value;
    Save();
}

void PlayerProfile::UnlockAchievement(const std::string& type)
{
    GetSelectedSlot().unlockedAchievements.push_back(type);
    Save();
}

void PlayerProfile::OnAchievementSeen(const std::string& type)
{
    GetSelectedSlot().seenAchievements.push_back(type);
    Save();
}

void PlayerProfile::DiscoverLocation(const std::string& locationName)
{
    GetSelectedSlot().discoveredLocations.insert(locationName);
    Save();
}

void PlayerProfile::SetSeenUITutorial(const std::string& tutorialID)
{
    // Leaves before the save, so a tutorial that was already seen costs no write.
    if (Contains(GetSeenUITutorials(), tutorialID)) return;
    GetSelectedSlot().seenUITutorials.push_back(tutorialID);
    Save();
}

std::optional<bool> PlayerProfile::GetCurrentShowTutorial() const
{
    const Slot& slot = GetSelectedSlot();
    // The answer is not stored, so it is asked for again in each run of the game.
    return slot.showTutorialAnswered ? std::optional(slot.showTutorial) : std::nullopt;
}

void PlayerProfile::SetCurrentShowTutorial(bool showTutorial)
{
    GetSelectedSlot().showTutorial = showTutorial;
    GetSelectedSlot().showTutorialAnswered = true;
}

bool PlayerProfile::IsLevelUnlocked(const std::string& levelName) const
{
    const LevelData* record = GetSelectedSlot().levels.Find(levelName);
    return record && record->unlocked;
}

bool PlayerProfile::IsLevelCompleted(const std::string& levelName) const
{
    const LevelData* record = GetSelectedSlot().levels.Find(levelName);
    return record && record->completed;
}

std::vector<std::string> PlayerProfile::GetUnlockedAchievements(bool includeStory) const
{
    return Filtered(GetSelectedSlot().unlockedAchievements, includeStory);
}

std::vector<std::string> PlayerProfile::GetSeenAchievements(bool includeStory) const
{
    return Filtered(GetSelectedSlot().seenAchievements, includeStory);
}

const std::vector<std::string>& PlayerProfile::GetVisitedOperativeTargetNames() const
{
    return GetSelectedSlot().visitedOperativeTargets;
}

bool PlayerProfile::IsLocationDiscovered(const std::string& locationName) const
{
    return GetSelectedSlot().discoveredLocations.contains(locationName);
}

std::string PlayerProfile::GetLevelType(const std::string& levelName)
{
    const LevelSheetData* row = LevelTable().Find(levelName);
    return row ? row->type : "";
}

std::string PlayerProfile::GetOffsetLevel(const std::string& currentLevelName, int offset)
{
    // An unknown id has index -1, so an offset of 1 gives the first row. Past either end the
    // result is empty: in a table of 10 rows, the last one plus 1 is 10, which is no row.
    const int index = LevelTable().IndexOfKey(currentLevelName) + offset;
    return index >= 0 && index < Count(LevelTable()) ? LevelTable().EntryAt(index).first : "";
}

int PlayerProfile::GetLevelNumber(const std::string& levelName)
{
    // The list is built anew on each call. With rows 0_1, 1_1 and 1_2, the level 1_2 has index 1
    // and so number 2; `GetLevelByNumber` turns 2 back into 1_2.
    const int index = IndexOf(NumberedLevels(), levelName);
    return index < 0 ? -1 : index + 1;
}

std::string PlayerProfile::GetLevelByNumber(int levelNumber)
{
    const std::vector<std::string> ids = NumberedLevels();
    return levelNumber >= 1 && levelNumber <= Count(ids) ? ids[levelNumber - 1] : "";
}

} // namespace qs
