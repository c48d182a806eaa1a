#pragma once

#include "game/data/SheetTarget.h"

#include <unordered_map>

namespace qs {

/// A table of texts by id, such as one language's translations.
class Sheet : public SheetTarget {
public:
    using Rows = std::unordered_map<std::string, std::string>;

    Sheet(SheetText text, std::string name);

    Rows rows;

private:
    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) override;

    SheetColumn id{"#id"}, value{"#value"};
    int rowNumber = 1;
};

/// The worksheet of the main settings.
class MainSheet : public SheetTarget {
public:
    MainSheet(SheetText text, std::string name);

    std::string BalanceSheetName;

private:
    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) override;

    SheetColumn id{"#id"}, value{"#value"};
    int rowNumber = 1;
};

} // namespace qs
