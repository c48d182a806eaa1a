#pragma once

#include "game/data/JSONSerializationMethods.h"
#include "game/data/OrderedMap.h"

#include <set>
#include <vector>

namespace qs {

class Json;

/// A profile's record of one level. A star, the critter and the diamond hold the difficulty they were won at (0 easy,
/// 1 medium, 2 hard), or -1; a scene is 0 not seen, 1 skipped or 2 watched to its end.
struct LevelData : IJSONSerialized {
    static constexpr int notWon = -1;

    const std::vector<int>& GetStars() const { return stars; }
    std::string TranslateToJSON() const override;
    void Decode(const Json& record);

    int bestScore = 0;
    /// Always three.
    std::vector<int> stars{notWon, notWon, notWon};
    int critter = notWon;
    int diamond = notWon;
    bool completed = false;
    bool unlocked = false;
    bool unlockAnimationPlayed = false;
    std::vector<int> products, upgrades;
    int introWatched = 0, outroWatched = 0;
};

/// One player's settings and progress. Its stored text is described in docs/formats/profiles.md.
struct ProfileSlot {
    static constexpr char defaultLevel[] = "1_1";
    static constexpr int defaultDifficulty = 1;
    static constexpr int defaultCheapestPrice = 999;

    /// A new player at the first level of the level table. An empty name is the blank slot's.
    explicit ProfileSlot(const std::string& playerName = {});

    std::string Encode() const;
    /// The same text as `Encode`, braces included.
    std::string TranslateToJSON() const { return Encode(); }
    /// False, leaving the progress as it is, when the text is not a JSON object.
    bool Decode(std::string_view data);

    std::string name;
    std::string currentLevel;
    OrderedMap<int> achievements;
    std::vector<std::string> seenAchievements, unlockedAchievements;
    std::vector<int> trophies;
    OrderedMap<LevelData> levels;
    bool showHints = true;
    int difficulty = defaultDifficulty;
    std::vector<std::string> visitedOperativeTargets, seenUITutorials;
    std::set<std::string> discoveredLocations, purchasedCollectibles;
    int coins = 0;
    int cheapestCollectiblePrice = defaultCheapestPrice;
    int introIsWatched = 0, outroIsWatched = 0;

    // Not stored.
    bool showTutorialAnswered = false, showTutorial = false;
    std::string lastLevelName;

private:
    void DecodeFields(const Json& stored);
    void DecodeLevels(const Json& stored);
    void RebuildAchievements(const Json* stored);
};

} // namespace qs
