#pragma once

#include "game/data/OrderedMap.h"
#include "game/data/SheetTarget.h"

#include <array>

namespace qs {

/// One level or cutscene of the level table.
struct LevelSheetData {
    /// The thresholds by star and difficulty, both from 0.
    std::array<std::array<std::string, 3>, 3> star() const;

    /// The number shown to the player: service levels count from 1, as do mystery levels; any other has 0.
    int levelOrder = 0;
    std::string level;
    /// "TM" (service), "ML" (mystery), "CS" (cutscene) or "HnS" (hack and slash).
    std::string type;
    std::vector<std::string> locations;
    std::string chapter, enviroBefore, enviroAfter;
    std::string storyDoc, gameplayDoc;
    std::vector<std::string> actors, themes;
    std::string star1Easy, star2Easy, star3Easy;
    std::string star1Medium, star2Medium, star3Medium;
    std::string star1Hard, star2Hard, star3Hard;
};

/// Every level and cutscene of the game, in play order.
class LevelSheet : public SheetTarget {
public:
    using LevelSheetData = qs::LevelSheetData;

    LevelSheet(SheetText text, std::string name);

    OrderedMap<LevelSheetData> rows;

private:
    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) override;
    void Number(LevelSheetData& data);

    /// One for each entry of the table of columns.
    std::vector<SheetColumn> columns;
    SheetColumn type{"#type"}, debug{"#debug"};
    int rowNumber = 1;
    int timeManagementCount = 0, mysteryCount = 0;
};

} // namespace qs
