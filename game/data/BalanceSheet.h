/*
 * Keeps the values for each difficulty as text; `BalanceManager` parses the one it needs.
 */
#pragma once

#include "game/data/SheetTarget.h"

#include <map>

namespace qs {

struct BalanceSheetData {
    std::string parameter, easy, medium, hard;
};

/// The tunables that differ by difficulty.
class BalanceSheet : public SheetTarget {
public:
    BalanceSheet(SheetText text, std::string name);

    std::map<std::string, BalanceSheetData> rows;

private:
    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) override;

    SheetColumn parameter{"#parameter"}, easy{"#easy"}, medium{"#medium"}, hard{"#hard"};
    // Raised before each row is checked, so the first row is reported as 2.
    int rowNumber = 1;
};

} // namespace qs
