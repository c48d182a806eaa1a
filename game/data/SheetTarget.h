#pragma once

#include "engine/assets/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// The cells of a worksheet's row, as texts. Trailing empty cells may be left out.
using SheetRow = std::vector<std::string>;

/// A worksheet's JSON, and the file it came from, if any, for messages. When the text was parsed beforehand, away from
/// the main thread, `parsed` holds the outcome and `error` says why it is none.
struct SheetText {
    SheetText(const char* json) : json(json) {}
    SheetText(const std::string& json, std::string_view file = {}) : json(json), file(file) {}

    std::string_view json, file;
    const std::optional<Json>* parsed = nullptr;
    std::string_view error;
};

/// What `SheetReader` reads a worksheet into.
class ISheetTarget {
public:
    virtual ~ISheetTarget() = default;

    virtual void SetColumnNames(const SheetRow& names) = 0;
    virtual void AddRow(const SheetRow& row) = 0;
};

/// A sheet that has a name to report its problems under. Its constructor reads it, and it never changes afterwards.
class SheetTarget : public ISheetTarget {
protected:
    explicit SheetTarget(std::string sheetName = {}) : sheetName(std::move(sheetName)) {}

    void LogWarning(const std::string& msg) const;
    void LogSheetError(const std::string& text, const std::string& value) const;

    std::string sheetName;
};

/// A column that a sheet looks for by name.
struct SheetColumn {
    /// Of two columns of one name the last holds.
    void Locate(const SheetRow& names);
    bool IsFound() const { return index >= 0; }
    bool IsIn(const SheetRow& row) const { return index >= 0 && index < static_cast<int>(row.size()); }
    /// Empty when the column is missing or the row ends before it.
    const std::string& Cell(const SheetRow& row) const;
    /// The cell with its white space reduced.
    std::string Text(const SheetRow& row) const;
    std::vector<std::string> Words(const SheetRow& row) const;
    /// Says on the console that a row is skipped for lack of this cell.
    void ReportMissing(std::string_view sheetClass, int rowNumber, std::string_view sheetName) const;

    std::string name;
    int index = -1;
};

} // namespace qs
