#pragma once

#include <string>

namespace qs {

struct LevelSheetData;

// How the map reads level ids ("3_2") and the level table.

/// "3" for the level "3_2" and for the marker "03_pavilion"; empty when the text begins with no number.
std::string LocationOf(const std::string& levelOrMarker);
/// "2" for "3_2".
std::string LevelNumberOf(const std::string& level);
std::string LevelOf(const std::string& location, int levelNumber);

/// Null for an id that is not in the table.
const LevelSheetData* FindLevelRow(const std::string& level);
/// A row without a type is a service level too.
bool IsServiceType(const std::string& levelType);
bool IsServiceLevel(const std::string& level);
bool IsMysteryLevel(const std::string& level);
/// False for a level that the profile has no record of.
bool HasCompleted(const std::string& level);

} // namespace qs
