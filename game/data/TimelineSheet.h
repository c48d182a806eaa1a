#pragma once

#include "engine/base/Math.h"
#include "game/data/SheetTarget.h"

#include <deque>

namespace qs {

/// A level's intro, gameplay or outro script: one event a row.
class TimelineSheet : public ISheetTarget {
public:
    struct Row {
        std::string ev;
        float delay = 0;
        float duration = -1;
        std::vector<std::string> actors, places;
        /// A timeline consumes these, so it plays a `Clone`.
        std::deque<std::string> args;
        std::string text, textModifier;
    };

    /// The story grid has `gridSize` columns of square cells.
    static constexpr float cellSize = 1.2f;
    static constexpr int gridSize = 26;
    /// The grid's top left corner, from which places are measured.
    static constexpr float minX = -0.5f * cellSize * gridSize;
    static constexpr float maxY = 0.75f * cellSize * gridSize;

    static float ParseDelay(std::string_view delay);
    static float ParseDuration(std::string_view duration);

    /// Reads a place such as "B3" or "B3+(50:-20:0.5)" as a position local to the story grid. The position is set even
    /// when a part is not understood.
    static bool TryParseLocation(std::string_view place, Vec3& location);
    static bool TryParseAddress(std::string_view place, Vec3& position);
    static bool TryParseCoords(std::string_view place, Vec3& position);

    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) override;
    TimelineSheet Clone() const { return *this; }

    std::vector<Row> data;

private:
    SheetColumn event{"#event"}, delay{"#delay"}, duration{"#duration"}, actor{"#actor"}, place{"#place"}, arg{"#arg"},
        text{"#text"}, textModifier{"#textModifier"};
};

} // namespace qs
