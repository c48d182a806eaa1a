#include "game/data/SheetReader.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "game/core/C.h"
#include "game/core/JsonValues.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/localisation/LangManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConfirmationPopup.h"

#include <fmt/format.h>

namespace qs {

CustomWWW& CustomWWW::Load(const std::string& path)
{
    std::optional<std::string> read = Content::Read(path);
    // Only a file that is there is named: a missing sheet can be on purpose, an empty one never is.
    file = read ? path : "";
    data = std::move(read).value_or("");
    return *this;
}

namespace SheetReader {

namespace {

SheetRow CellsOf(const Json& row)
{
    SheetRow cells;
    cells.reserve(row.Items().size());
    for (const Json& cell : row.Items()) cells.push_back(C::TextOf(cell).value_or(""));
    return cells;
}

/// Sheets are read during a switch, so the answer may well come before that has ended.
void OfferRetry()
{
    const auto retry = [] { M::MM()->AfterSwitch([] { M::DM()->Reload(); }); };
    const auto giveUp = [] {
        M::MM()->AfterSwitch([] { M::MM()->PlayContent(ContentType::MainMenu, ContentType::GamePlay); });
    };
    M::UI()->confirmationPopup->Open(retry, giveUp, Translate("error_generic_title"), Translate("error_sheet"),
                                     Translate("try_again"), "CANCEL");
}

} // namespace

std::string WorksheetPath(const std::string& document, const std::string& worksheet, bool forceOffline)
{
    if (C::IF_ONLINE_MODE() && !forceOffline) {
        M::DM()->LogWarning("Online sheets are not allowed in this build. Using the offline sheets instead.");
    }
    return document + "/" + worksheet + ".json";
}

CustomWWW GetWWW(const std::string& document, const std::string& worksheet, bool forceOffline)
{
    return C::ReadFromFile(WorksheetPath(document, worksheet, forceOffline));
}

void LoadSheet(SheetText sheet, ISheetTarget& targetSheet)
{
    std::string error(sheet.error);
    const std::optional<Json> parsedHere = sheet.parsed ? std::nullopt : C::DeserializeJson(sheet.json, &error);
    if (const std::optional<Json>& json = sheet.parsed ? *sheet.parsed : parsedHere) {
        LoadSheetFromJSON(targetSheet, *json);
    } else if (!sheet.json.empty() || !sheet.file.empty()) {
        // A missing sheet can be on purpose; a damaged one never is.
        M::DM()->LogError(fmt::format("Could not read sheet: {}: {}", sheet.file, error));
    }
}

void LoadSheetFromJSON(ISheetTarget& targetSheet, const Json& json)
{
    if (json.Has("error")) {
        if (json["error"]["status"].Text() == "RESOURCE_EXHAUSTED") OfferRetry();
        return;
    }

    const std::vector<Json>& rows = json["values"].Items();
    if (rows.empty()) return;
    targetSheet.SetColumnNames(CellsOf(rows.front()));
    for (const Json& row : std::span(rows).subspan(1)) targetSheet.AddRow(CellsOf(row));
}

const std::string& ValueOrNull(const SheetRow& row, int index)
{
    static const std::string empty;
    return index >= 0 && index < Count(row) ? row[index] : empty;
}

std::string ReduceWhiteSpaces(std::string_view text) { return Join(SplitWords(text), " "); }

std::vector<std::string> BuildArrayOfStrings(const SheetRow& row, int columnIndex)
{
    return SplitWords(ValueOrNull(row, columnIndex));
}

} // namespace SheetReader
} // namespace qs
