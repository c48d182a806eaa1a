/*
 * Reads one level's column out of worksheets that list objects in rows. Each sheet's constructor
 * passes itself to `SheetReader::LoadSheet`, which has to happen there because virtual calls made
 * from the base constructor would not reach the derived overrides. The base class finds the
 * columns, skips rows without an object name and hands the trimmed level cell to `AddObject`,
 * where each sheet gives it its own meaning. Without a column for the level a warning is given and
 * no row is taken, so the results stay empty and act as the defaults.
 */
#include "game/data/LevelColumnSheets.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "game/core/JsonValues.h"
#include "game/core/M.h"
#include "game/data/SheetReader.h"
#include "game/devtools/DebugManager.h"

#include <algorithm>

namespace qs {

namespace {

/// A number as a British spreadsheet may show it: "1,000", "(2.5)", "£3" or "4-".
std::optional<float> ParseSpreadsheetNumber(const std::string& cell)
{
    std::string text = Trim(ReplaceAll(cell, "£", ""));
    // Thousands are grouped only before the decimal point: "0.5,5" is no number.
    const std::size_t fraction = std::min(text.find_first_of(".eE"), text.size());
    // "1,000.5" splits into "1,000" and ".5" and comes out as "1000.5".
    text = ReplaceAll(text.substr(0, fraction), ",", "") + text.substr(fraction);
    // "(2.5)" becomes "-2.5"; otherwise a trailing sign moves to the front, so "4-" becomes "-4".
    if (text.starts_with('(') && text.ends_with(')')) text = "-" + Trim(text.substr(1, text.size() - 2));
    else if (text.ends_with('-') || text.ends_with('+')) text = text.back() + text.substr(0, text.size() - 1);
    return ParseFloat(text);
}

} // namespace

LevelColumnSheet::LevelColumnSheet(std::string objectColumn, const std::string& levelId, std::string sheetName)
    : SheetTarget(std::move(sheetName)), object{std::move(objectColumn)}, level{"#" + levelId}
{
}

void LevelColumnSheet::SetColumnNames(const SheetRow& names)
{
    object.Locate(names);
    level.Locate(names);
    if (!level.IsFound()) ReportNoLevelColumn();
}

void LevelColumnSheet::AddRow(const SheetRow& row)
{
    if (level.IsFound() && !object.Cell(row).empty()) AddObject(object.Cell(row), Trim(level.Cell(row)), row);
}

ChanceSheet::ChanceSheet(SheetText text, const std::string& levelId, std::string sheetName)
    : LevelColumnSheet("#object", levelId, std::move(sheetName))
{
    SheetReader::LoadSheet(text, *this);
    // Waits until all rows are in, as a later row can still add a member to a group.
    for (auto& [name, group] : macros) group.Normalize(0);
}

// Splits a token into weight and group: "3*sweets" gives 3, "50%*sweets" gives 0.5, and "sweets"
// keeps the default of 1. The asterisk may be left out, so "2sweets" has weight 2.
ChanceSheet::Macro ChanceSheet::ParseMacro(std::string_view macro)
{
    const auto skipDigits = [&](std::size_t from) {
        // With digits to the very end the search gives `npos`, which is cut to the token's size.
        return std::min(macro.find_first_not_of("0123456789", from), macro.size());
    };
    std::size_t length = skipDigits(0);
    // Tested even when no digit came before, so ".5" works without a leading zero.
    if (macro.substr(length).starts_with('.')) length = skipDigits(length + 1);
    std::optional<float> weight = ParseFloat(macro.substr(0, length));
    if (!weight) return {std::string(macro)};

    macro.remove_prefix(length);
    if (macro.starts_with('%')) {
        *weight /= 100;
        macro.remove_prefix(1);
    }
    if (macro.starts_with('*')) macro.remove_prefix(1);
    return {std::string(macro), *weight};
}

std::string ChanceSheet::GetRandom(const std::string& group) const
{
    const auto found = macros.find(group);
    return found == macros.end() ? group : found->second.Random();
}

std::string ChanceSheet::ToString() const
{
    std::string text;
    for (const auto& [name, group] : macros) text += "Macro '" + name + "':\n";
    return text;
}

void ChanceSheet::SetColumnNames(const SheetRow& names)
{
    arg.Locate(names);
    LevelColumnSheet::SetColumnNames(names);
}

void ChanceSheet::ReportNoLevelColumn() const
{
    M::DM()->LogWarning("Could not read " + sheetName + ". Groups will not work, only direct names!");
}

void ChanceSheet::AddObject(const std::string& name, const std::string& cell, const SheetRow& row)
{
    if (cell.empty()) {
        Disabled.insert(name);
        return;
    }

    // The column to the left counts as the previous level. An index below 2 leaves none to
    // compare, and the object is then treated as known, not new.
    const bool isInPreviousLevel = level.index < 2 || !Trim(row[level.index - 1]).empty();
    // Text in the "#arg" column also keeps an object out of `NewItems`.
    if (!isInPreviousLevel && Trim(arg.Cell(row)).empty()) NewItems.insert(name);

    for (const std::string& token : SplitWords(cell)) {
        const Macro macro = ParseMacro(token);
        // Creates the group at its first mention. A cell "3*sweets drinks" puts the object into
        // both groups, with weights 3 and 1.
        macros.try_emplace(macro.group, RandomExpr::Group(), 1).first->second.Add({name, macro.weight});
    }
}

OrderTargetsSheet::OrderTargetsSheet(SheetText text, const std::string& levelId) : LevelColumnSheet("#object", levelId)
{
    SheetReader::LoadSheet(text, *this);
}

void OrderTargetsSheet::ReportNoLevelColumn() const
{
    M::DM()->LogWarning("Could not read Order Target data for level: " + level.name + ". Using default: all enabled.");
}

void OrderTargetsSheet::AddObject(const std::string& name, const std::string& cell, const SheetRow&)
{
    if (cell.empty()) Disabled.insert(name);
    // Either case of the letter locks the place; other text leaves it neither disabled nor locked.
    if (ToLower(cell) == "l") Locked.insert(name);
}

CritterSheet::CritterSheet(SheetText text, const std::string& levelId) : LevelColumnSheet("#object", levelId)
{
    SheetReader::LoadSheet(text, *this);
}

void CritterSheet::ReportNoLevelColumn() const
{
    M::DM()->LogWarning("Could not read Critter data for level: " + level.name + ". Using default: all disabled.");
}

void CritterSheet::AddObject(const std::string& name, const std::string& cell, const SheetRow&)
{
    if (!cell.empty()) Enabled.insert(name);
}

LevelModifiersSheet::LevelModifiersSheet(SheetText text, const std::string& levelId)
    : LevelColumnSheet("#modifier", levelId)
{
    SheetReader::LoadSheet(text, *this);
}

void LevelModifiersSheet::ReportNoLevelColumn() const
{
    M::DM()->LogWarning("Could not read Level Modifier data for level: " + level.name +
                        ". Using default: no modifiers.");
}

void LevelModifiersSheet::AddObject(const std::string& name, const std::string& cell, const SheetRow&)
{
    if (cell.empty()) return;
    // The last row wins when a name is repeated.
    if (const std::optional<float> offset = ParseSpreadsheetNumber(cell)) levelModifiers[name] = *offset;
    else M::DM()->LogWarning("Could not parse level modifier: " + cell + " for level: " + level.name);
}

OrderSheet::OrderSheet(SheetText text, const std::string& levelId) : LevelColumnSheet("#order", levelId)
{
    SheetReader::LoadSheet(text, *this);
}

std::string OrderSheet::ToString() const
{
    std::string text;
    for (const auto& [name, members] : macros) {
        text += "Macro '" + name + "':\n";
        for (const auto& [item, weight] : members) text += C::FloatText(weight) + "*" + item + "\n";
    }
    return text;
}

void OrderSheet::SetColumnNames(const SheetRow& names)
{
    pc.Locate(names);
    LevelColumnSheet::SetColumnNames(names);
}

void OrderSheet::ReportNoLevelColumn() const
{
    Console::Warning("Could not read Order data for level: {}. Item groups will not work, only direct item names!",
                     level.name);
}

void OrderSheet::AddObject(const std::string& name, const std::string& cell, const SheetRow& row)
{
    // A row that lacks either cell is skipped, so its item is not marked as disabled.
    if (!pc.IsIn(row) || !level.IsIn(row)) return;
    if (cell.empty()) disabled.insert(name);
    for (const std::string& token : SplitWords(cell)) {
        const ChanceSheet::Macro macro = ParseMacro(token);
        // Turns the sheet around: rows list items, while the map lists members by group, in row
        // order.
        macros[macro.group].push_back({name, macro.weight});
    }
}

} // namespace qs
