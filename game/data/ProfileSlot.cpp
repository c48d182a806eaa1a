/*
 * Turns a player's slot and its level records into JSON text and back. One visiting function for
 * each record type names the stored variables, and a writer or a reader is passed through it, so
 * both directions share the same keys. A new slot takes its level records from the level table,
 * and `Decode` then lays the stored values over it. The levels and achievements are left out of
 * that pass and rebuilt by functions of their own.
 */
#include "game/data/ProfileSlot.h"

#include "engine/base/Console.h"
#include "game/core/C.h"
#include "game/core/ConfigManager.h"
#include "game/core/JsonValues.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/menus/achievements/AchievementsConfig.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"

namespace qs {

namespace {

constexpr int starCount = 3;

// The stored variables in their order: one list for writing and for reading.
template <class Record, class Visit> void VisitRecord(Record& record, Visit&& visit)
{
    visit("bestScore", record.bestScore);
    visit("stars", record.stars);
    // The stored key differs from the field's name. Changing a key here would make the values in
    // existing profiles unreadable.
    visit("racoon", record.critter);
    visit("diamond", record.diamond);
    visit("completed", record.completed);
    visit("unlocked", record.unlocked);
    visit("unlockAnimationPlayed", record.unlockAnimationPlayed);
    visit("products", record.products);
    visit("upgrades", record.upgrades);
    visit("introWatched", record.introWatched);
    visit("outroWatched", record.outroWatched);
}

template <class Slot, class Visit> void VisitSlot(Slot& slot, Visit&& visit)
{
    visit("name", slot.name);
    visit("showHints", slot.showHints);
    visit("difficulty", slot.difficulty);
    visit("currentLevel", slot.currentLevel);
    visit("coins", slot.coins);
    visit("visitedOperativeTargets", slot.visitedOperativeTargets);
    visit("seenUITutorials", slot.seenUITutorials);
    visit("discoveredLocations", slot.discoveredLocations);
    visit("purchasedCollectibles", slot.purchasedCollectibles);
    visit("introIsWatched", slot.introIsWatched);
    visit("outroIsWatched", slot.outroIsWatched);
    visit("cheapestCollectiblePrice", slot.cheapestCollectiblePrice);
    visit("achievements", slot.achievements);
    visit("seenAchievements", slot.seenAchievements);
    visit("unlockedAchievements", slot.unlockedAchievements);
    visit("trophies", slot.trophies);
    visit("levels", slot.levels);
}

struct VariableWriter {
    template <class T> void operator()(const char* key, const T& value)
    {
        // Runs before each variable but the first. The flag works because one writer object serves
        // the whole visit.
        if (!std::exchange(first, false)) json.AppendContinue();
        json.AppendVariable(key, value);
    }

    JSONSerializationMethods& json;
    bool first = true;
};

/// A single value that is missing or unusable stays as it is, so the fields must hold their defaults beforehand.
struct VariableReader {
    template <class T> void operator()(const char* key, T& value) const { value = C::GetValue(stored, key, value); }
    template <class T> void operator()(const char* key, std::vector<T>& list) const
    {
        // Unlike a single value, a list is replaced by whatever the key gives, and its earlier
        // content is not kept.
        list = C::GetListWhithValuesOf<T>(stored, key);
    }
    void operator()(const char* key, std::set<std::string>& set) const
    {
        const std::vector<std::string> list = C::GetListWhithValuesOf<std::string>(stored, key);
        set = {list.begin(), list.end()};
    }
    /// The two dictionaries have rules of their own.
    template <class T> void operator()(const char*, OrderedMap<T>&) const {}

    const Json& stored;
};

} // namespace

std::string LevelData::TranslateToJSON() const
{
    JSONSerializationMethods json;
    // Writes the variables alone, without the begin and end of an object that
    // `ProfileSlot::Encode` adds.
    VisitRecord(*this, VariableWriter{json});
    return json.GetCurrentString();
}

void LevelData::Decode(const Json& record)
{
    *this = LevelData();
    VisitRecord(*this, VariableReader{record});
    // Keeps three stars whatever was stored: [2] becomes 2, -1, -1, and a longer list is cut. The
    // profile reads `stars[0]` without checking the size.
    stars.resize(starCount, notWon);
}

ProfileSlot::ProfileSlot(const std::string& playerName)
    : name(playerName.empty() ? C::DEFAULT_PLAYER_NAME : playerName), currentLevel(defaultLevel)
{
    const auto table = M::MM()->LevelSheet();
    if (!table) throw Fault("the player profile is used before the level table has been read");
    for (const auto& [id, row] : table->rows) {
        // Cutscenes get no record, and so the last id kept here is that of the last playable
        // level.
        if (row.type == "CS") continue;
        levels[id] = LevelData();
        lastLevelName = id;
    }
    // With no levels there is no first entry to fall back on, and `EntryAt(0)` would throw.
    if (levels.empty()) return;
    if (!levels.contains(currentLevel)) currentLevel = levels.EntryAt(0).first;
    levels[currentLevel].unlocked = true;
}

std::string ProfileSlot::Encode() const
{
    // Only the copy's name loses its escape characters; the slot in memory keeps the name as the
    // player typed it.
    ProfileSlot cleaned = *this;
    cleaned.name = JSONSerializationMethods::RemoveEscapeChars(name);

    JSONSerializationMethods json;
    json.AppendBeginObject();
    VisitSlot(cleaned, VariableWriter{json});
    json.AppendEndObject();
    return json.GetCurrentString();
}

bool ProfileSlot::Decode(std::string_view data)
{
    const std::optional<Json> stored = C::DeserializeJson(data);
    if (stored) {
        DecodeFields(*stored);
        DecodeLevels(*stored);
    }
    // Runs after a failed read as well, with null, so that the table of achievements has an entry
    // for each configured type.
    RebuildAchievements(stored ? C::GetObject(*stored, "achievements") : nullptr);
    return stored.has_value();
}

void ProfileSlot::DecodeFields(const Json& stored)
{
    // The reader keeps a field's present value when its key is missing. A slot is read again at
    // each selection, so without these defaults an unsaved number, such as 7 coins, would outlive
    // the reading.
    name = C::DEFAULT_PLAYER_NAME;
    currentLevel = defaultLevel;
    showHints = true;
    difficulty = defaultDifficulty;
    cheapestCollectiblePrice = defaultCheapestPrice;
    coins = introIsWatched = outroIsWatched = 0;
    VisitSlot(*this, VariableReader{stored});
}

void ProfileSlot::DecodeLevels(const Json& stored)
{
    const Json* records = C::GetObject(stored, "levels");
    // Without stored levels the present records stay, which for a new slot are those made from the
    // level table.
    if (!records) return;
    levels.clear();
    for (const Json& record : records->Items()) {
        // Records keep their stored order. A level of the table that the text lacks has no record
        // after this; `PlayerProfile::RecordToWrite` adds it when it is first needed.
        if (record.IsObject()) levels[record.Key()].Decode(record);
        else Console::Error("Error casting LevelData: the record of \"{}\" is not an object", record.Key());
    }
}

void ProfileSlot::RebuildAchievements(const Json* stored)
{
    const auto addAll = [&](const auto& configured) {
        for (const auto& achievement : configured) {
            // The configuration decides which types exist: a stored type it no longer has is
            // dropped, and one that is new to the profile starts at 0.
            achievements[achievement->Type()] = stored ? C::GetValue(*stored, achievement->Type(), 0) : 0;
        }
    };

    achievements.clear();
    if (const auto config = M::CFG()->achievementConfig) addAll(config->achievements);
    if (const auto config = M::CFG()->storyAchievementsConfig) addAll(config->storyAchievements);
}

} // namespace qs
