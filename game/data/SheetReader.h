#pragma once

#include "game/data/SheetTarget.h"

namespace qs {

class Json;

/// The text of a read-only file, which is empty when the file cannot be read. Sheets are small and local, so it is
/// read at once and a caller never has to wait.
class CustomWWW {
public:
    CustomWWW& Load(const std::string& path);

    bool isDone() const { return true; }
    float GetProgress() const { return 1; }
    const std::string& getData() const { return data; }
    void Dispose() { data = {}; }
    operator SheetText() const { return {data, file}; }

private:
    std::string file, data;
};

/// Reads worksheets: `<document>/<worksheet>.json`, whose first row names the columns. See docs/formats/sheets.md.
namespace SheetReader {

/// The worksheet's file among the read-only data. There are no online sheets in this build, and asking for them warns.
std::string WorksheetPath(const std::string& document, const std::string& worksheet, bool forceOffline = false);
CustomWWW GetWWW(const std::string& document, const std::string& worksheet, bool forceOffline = false);
/// A text that is no worksheet leaves the target empty, and is reported unless it is empty and from no file.
void LoadSheet(SheetText sheet, ISheetTarget& targetSheet);
void LoadSheetFromJSON(ISheetTarget& targetSheet, const Json& json);

/// Empty for an index outside the row.
const std::string& ValueOrNull(const SheetRow& row, int index);
/// Trimmed, with one space for each run of white space.
std::string ReduceWhiteSpaces(std::string_view text);
std::vector<std::string> BuildArrayOfStrings(const SheetRow& row, int columnIndex);

} // namespace SheetReader
} // namespace qs
