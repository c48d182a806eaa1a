#include "game/data/SheetTarget.h"

#include "engine/base/Console.h"
#include "game/core/M.h"
#include "game/data/SheetReader.h"
#include "game/devtools/DebugManager.h"

namespace qs {

void SheetTarget::LogWarning(const std::string& msg) const { M::DM()->LogWarning(sheetName + " - " + msg); }

void SheetTarget::LogSheetError(const std::string& text, const std::string& value) const
{
    M::DM()->LogSheetError(sheetName, text, value);
}

void SheetColumn::Locate(const SheetRow& names)
{
    for (int i = 0; i < Count(names); ++i) {
        if (names[i] == name) index = i;
    }
}

const std::string& SheetColumn::Cell(const SheetRow& row) const { return SheetReader::ValueOrNull(row, index); }

std::string SheetColumn::Text(const SheetRow& row) const { return SheetReader::ReduceWhiteSpaces(Cell(row)); }

std::vector<std::string> SheetColumn::Words(const SheetRow& row) const
{
    return SheetReader::BuildArrayOfStrings(row, index);
}

void SheetColumn::ReportMissing(std::string_view sheetClass, int rowNumber, std::string_view sheetName) const
{
    Console::Warning("Couldn't read {} row ({}): no \"{}\" cell in {}", sheetClass, rowNumber, name, sheetName);
}

} // namespace qs
