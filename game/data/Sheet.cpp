#include "game/data/Sheet.h"

#include "game/data/SheetReader.h"

namespace qs {

Sheet::Sheet(SheetText text, std::string name) : SheetTarget(std::move(name))
{
    SheetReader::LoadSheet(text, *this);
    if (rows.empty()) LogWarning("Unable to read data from document");
}

void Sheet::SetColumnNames(const SheetRow& names)
{
    id.Locate(names);
    value.Locate(names);
}

void Sheet::AddRow(const SheetRow& row)
{
    ++rowNumber;
    if (!id.IsIn(row)) id.ReportMissing("Sheet", rowNumber, sheetName);
    else if (!value.IsFound()) value.ReportMissing("Sheet", rowNumber, sheetName);
    else rows[id.Cell(row)] = value.Cell(row);
}

MainSheet::MainSheet(SheetText text, std::string name) : SheetTarget(std::move(name))
{
    SheetReader::LoadSheet(text, *this);
}

void MainSheet::SetColumnNames(const SheetRow& names)
{
    id.Locate(names);
    value.Locate(names);
}

void MainSheet::AddRow(const SheetRow& row)
{
    ++rowNumber;
    if (!id.IsIn(row)) id.ReportMissing("MainSheet", rowNumber, sheetName);
    else if (!value.IsIn(row)) value.ReportMissing("MainSheet", rowNumber, sheetName);
    else if (id.Cell(row) == "BalanceSheetName") BalanceSheetName = value.Cell(row);
}

} // namespace qs
