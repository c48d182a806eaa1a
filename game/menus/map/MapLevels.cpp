/*
 * Splits and joins level ids of the form location_number, and answers yes-or-no questions about a
 * level from the level table or the player's profile.
 */
#include "game/menus/map/MapLevels.h"

#include "engine/base/Strings.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/data/LevelSheet.h"
#include "game/data/PlayerProfile.h"

namespace qs {

std::string LocationOf(const std::string& levelOrMarker)
{
    // Without an underscore find gives npos, and substr then takes the whole text. Going through a
    // number drops leading zeros, so "03_pavilion" and "3_2" both give "3".
    const std::optional<int> number = ParseInt(levelOrMarker.substr(0, levelOrMarker.find('_')));
    return number ? std::to_string(*number) : "";
}

std::string LevelNumberOf(const std::string& level)
{
    const std::size_t separator = level.find('_');
    return separator == level.npos ? "" : level.substr(separator + 1);
}

std::string LevelOf(const std::string& location, int levelNumber)
{
    return location + "_" + std::to_string(levelNumber);
}

const LevelSheetData* FindLevelRow(const std::string& level) { return M::MM()->LevelSheet()->rows.Find(level); }

bool IsServiceType(const std::string& levelType) { return levelType.empty() || levelType == "TM"; }

bool IsServiceLevel(const std::string& level) { return IsServiceType(PlayerProfile::GetLevelType(level)); }

bool IsMysteryLevel(const std::string& level) { return PlayerProfile::GetLevelType(level) == "ML"; }

bool HasCompleted(const std::string& level)
{
    // GetLevelData can give null, so the record is tested before its flag is read.
    const LevelData* record = M::PP()->GetLevelData(level);
    return record && record->completed;
}

} // namespace qs
