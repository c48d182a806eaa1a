#pragma once

#include "game/data/RandomExpr.h"
#include "game/data/SheetTarget.h"

#include <map>
#include <set>

// The worksheets of a gameplay document that hold all its levels side by side: one row for each object, and one column
// for each level, named "#" and the level's number. Each sheet reads the column of one level.
namespace qs {

class LevelColumnSheet : public SheetTarget {
protected:
    LevelColumnSheet(std::string objectColumn, const std::string& levelId, std::string sheetName = {});

    void SetColumnNames(const SheetRow& names) override;
    void AddRow(const SheetRow& row) final;

    virtual void ReportNoLevelColumn() const = 0;
    /// `cell` is the trimmed cell of the level.
    virtual void AddObject(const std::string& name, const std::string& cell, const SheetRow& row) = 0;

    SheetColumn object, level;
};

/// "Orders" and "Customers": weighted random groups of items or of actors.
class ChanceSheet : public LevelColumnSheet {
public:
    /// One token of a cell, such as "3*sweets".
    struct Macro {
        std::string group;
        float weight = 1;
    };

    ChanceSheet(SheetText text, const std::string& levelId, std::string sheetName);

    static Macro ParseMacro(std::string_view macro);

    /// A member of that group, or the text itself when it names no group.
    std::string GetRandom(const std::string& group) const;
    std::string ToString() const;

    std::set<std::string> Disabled;
    /// Listed in this level and not in the one before.
    std::set<std::string> NewItems;
    std::map<std::string, RandomExpr> macros;

private:
    void SetColumnNames(const SheetRow& names) override;
    void ReportNoLevelColumn() const override;
    void AddObject(const std::string& name, const std::string& cell, const SheetRow& row) override;

    SheetColumn arg{"#arg"};
};

/// "OrderTargets": which places for customers are switched off or locked.
class OrderTargetsSheet : public LevelColumnSheet {
public:
    OrderTargetsSheet(SheetText text, const std::string& levelId);

    std::set<std::string> Disabled, Locked;

private:
    void ReportNoLevelColumn() const override;
    void AddObject(const std::string& name, const std::string& cell, const SheetRow&) override;
};

/// "Critter": where the critter may appear.
class CritterSheet : public LevelColumnSheet {
public:
    CritterSheet(SheetText text, const std::string& levelId);

    std::set<std::string> Enabled;

private:
    void ReportNoLevelColumn() const override;
    void AddObject(const std::string& name, const std::string& cell, const SheetRow&) override;
};

/// "LevelModifiers": offsets to the tunables of `BalanceManager`.
class LevelModifiersSheet : public LevelColumnSheet {
public:
    LevelModifiersSheet(SheetText text, const std::string& levelId);

    std::map<std::string, float> levelModifiers;

private:
    void ReportNoLevelColumn() const override;
    void AddObject(const std::string& name, const std::string& cell, const SheetRow&) override;
};

/// An orders worksheet of the layout "#order", "#pc", levels; its weights are kept as written.
class OrderSheet : public LevelColumnSheet {
public:
    struct Member {
        std::string item;
        float weight = 1;
    };
    /// One row as this layout holds it. Nothing reads a sheet into these.
    struct OrderSheetDataRow {
        std::string order, pc;
        std::vector<ChanceSheet::Macro> macros;
    };

    OrderSheet(SheetText text, const std::string& levelId);

    /// Its cells use the tokens of the "Orders" worksheet.
    static ChanceSheet::Macro ParseMacro(std::string_view macro) { return ChanceSheet::ParseMacro(macro); }
    std::string ToString() const;

    std::set<std::string> disabled;
    std::map<std::string, std::vector<Member>> macros;

private:
    void SetColumnNames(const SheetRow& names) override;
    void ReportNoLevelColumn() const override;
    void AddObject(const std::string& name, const std::string& cell, const SheetRow& row) override;

    SheetColumn pc{"#pc"};
};

/// A customers worksheet of its own layout, which takes nothing from what it is given: the level's customer groups are
/// read by a `ChanceSheet`.
class CustomerSheet : public SheetTarget {
public:
    void SetColumnNames(const SheetRow&) override {}
    void AddRow(const SheetRow&) override {}
};

} // namespace qs
