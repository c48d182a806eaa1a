/*
 * Turns each row of the level list into a `LevelSheetData`, driven by a table that ties column
 * names to fields. `SetColumnNames` has to run before `AddRow`, since it fills `columns` in the
 * table's order. A row is stored only when its text columns are present, and it is numbered among
 * the levels of its type.
 */
#include "game/data/LevelSheet.h"

#include "engine/base/Strings.h"
#include "game/data/SheetReader.h"

namespace qs {

namespace {

/// A column fills either a text, whose cell must exist, or a list of words.
struct LevelColumn {
    const char* name;
    std::string LevelSheetData::*text = nullptr;
    std::vector<std::string> LevelSheetData::*words = nullptr;
};

constexpr LevelColumn levelColumns[] = {
    {"#level", &LevelSheetData::level},
    {"#locations", nullptr, &LevelSheetData::locations},
    {"#chapter", &LevelSheetData::chapter},
    {"#enviroBefore", &LevelSheetData::enviroBefore},
    {"#enviroAfter", &LevelSheetData::enviroAfter},
    {"#actors", nullptr, &LevelSheetData::actors},
    {"#themes", nullptr, &LevelSheetData::themes},
    {"#storyDocument", &LevelSheetData::storyDoc},
    {"#gameplayDocument", &LevelSheetData::gameplayDoc},
    {"#S1E", &LevelSheetData::star1Easy},
    {"#S1M", &LevelSheetData::star1Medium},
    {"#S1H", &LevelSheetData::star1Hard},
    {"#S2E", &LevelSheetData::star2Easy},
    {"#S2M", &LevelSheetData::star2Medium},
    {"#S2H", &LevelSheetData::star2Hard},
    {"#S3E", &LevelSheetData::star3Easy},
    {"#S3M", &LevelSheetData::star3Medium},
    {"#S3H", &LevelSheetData::star3Hard},
};

} // namespace

// The first index is the star, the second the difficulty: `star()[1][2]` is `star2Hard`.
std::array<std::array<std::string, 3>, 3> LevelSheetData::star() const
{
    return {{{star1Easy, star1Medium, star1Hard},
             {star2Easy, star2Medium, star2Hard},
             {star3Easy, star3Medium, star3Hard}}};
}

LevelSheet::LevelSheet(SheetText text, std::string name) : SheetTarget(std::move(name))
{
    SheetReader::LoadSheet(text, *this);
    if (rows.empty()) LogSheetError("Unable to read data from document", "");
}

void LevelSheet::SetColumnNames(const SheetRow& names)
{
    type.Locate(names);
    debug.Locate(names);
    for (const LevelColumn& wanted : levelColumns) {
        // Added even when not found, so that the indexes stay in step with `levelColumns`.
        columns.push_back({wanted.name});
        columns.back().Locate(names);
        if (!columns.back().IsFound()) LogSheetError("Missing column", wanted.name);
    }
}

void LevelSheet::AddRow(const SheetRow& row)
{
    ++rowNumber;
    // Text in this column drops the row, but the row has been counted, so later row numbers in
    // reports still fit the sheet.
    if (!Trim(debug.Cell(row)).empty()) return;
    if (!type.IsFound()) return type.ReportMissing("LevelSheet", rowNumber, sheetName);

    LevelSheetData data;
    data.type = type.Text(row);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A list column is not checked for presence, so it cannot reject the row.
        if (levelColumns[i].words) data.*levelColumns[i].words = columns[i].Words(row);
        else if (columns[i].IsIn(row)) data.*levelColumns[i].text = columns[i].Text(row);
        else return columns[i].ReportMissing("LevelSheet", rowNumber, sheetName);
    }
    // Comes after the checks, so dropped rows use up no number.
    Number(data);
    rows[data.level] = data;
}

void LevelSheet::Number(LevelSheetData& data)
{
    if (data.type.empty()) data.type = "TM";
    // Each of the two types counts alone: TM, ML, TM get 1, 1, 2. Other types keep the default
    // `levelOrder`.
    if (data.type == "TM") data.levelOrder = ++timeManagementCount;
    if (data.type == "ML") data.levelOrder = ++mysteryCount;
}

} // namespace qs
