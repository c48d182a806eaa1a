/*
 * The constructor loads the text, and the reader's callbacks locate the columns and store a row
 * for each parameter.
 */
#include "game/data/BalanceSheet.h"

#include "game/data/SheetReader.h"

namespace qs {

BalanceSheet::BalanceSheet(SheetText text, std::string name) : SheetTarget(std::move(name))
{
    SheetReader::LoadSheet(text, *this);
}

void BalanceSheet::SetColumnNames(const SheetRow& names)
{
    for (SheetColumn* column : {&parameter, &easy, &medium, &hard}) column->Locate(names);
}

void BalanceSheet::AddRow(const SheetRow& row)
{
    ++rowNumber;
    for (const SheetColumn* column : {&parameter, &easy, &medium, &hard}) {
        // One missing cell rejects the whole row.
        if (!column->IsIn(row)) return column->ReportMissing("BalanceSheet", rowNumber, sheetName);
    }
    // A parameter listed twice keeps its last row.
    rows[parameter.Text(row)] = {parameter.Text(row), easy.Text(row), medium.Text(row), hard.Text(row)};
}

} // namespace qs
