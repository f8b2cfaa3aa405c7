#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EnumRange.h"
#include "core/GameError.h"
#include "core/Singleton.h"

// One fault of the configuration tables: where it is and what was expected.
// `line` is the file line (the header is line 1, 0 = the table as a whole); `column` is the
// 0-based cell index (-1 = the row as a whole).
struct LoadError {
    std::string table;
    int line = 0;
    int column = -1;
    std::string message;
    // The header's name of the column ("" when unknown); the loaders fill it from the table read.
    std::string columnName{};

    // "Area line 17, column 6 (Param): expected 9 '#'-fields in a dungeon cell, found 8": columns
    // counted from 1, named when the name is known.
    std::string ToString() const;
};

using LoadErrors = std::vector<LoadError>;

// Raised by a table loader; carries every fault it found. what() is all of them, one per line.
class TableLoadError : public GameError {
public:
    explicit TableLoadError(LoadErrors errors);
    const LoadErrors& Errors() const { return _errors; }

private:
    LoadErrors _errors;
};

// Raised by ReadTable for a table without a single row: every other fault would follow from it,
// so the registry reports it alone and loads nothing further.
class EmptyTableError : public TableLoadError {
public:
    explicit EmptyTableError(const std::string& table);
};

// One row of a table text with its file line number.
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
};

// The raw text of "Datas/Csv/<name>" through HoloUtils' loader, split like HoloUtils::ParseCsv
// but keeping line numbers, and its header kept for the column names of LoadError. Throws
// TableLoadError when the resource is missing, a cell is not UTF-8 text or a row has more cells
// than the header, and EmptyTableError when no row is left.
std::vector<TableRow> ReadTable(const std::string& name);
// The name of a column (0-based): the schema's for a declared table, else the header's of a table
// ReadTable has read; "" when unknown.
std::string TableColumnName(const std::string& table, int column);
// Gives each fault without a column name the name from its table's header, where ReadTable read it.
void NameColumns(LoadErrors& errors);
// The same split of a given text.
std::vector<TableRow> SplitTable(const std::string& text);

// A fault inside one cell, raised by the cell parsers and turned into a LoadError by TableReader.
class CellError : public std::runtime_error {
public:
    explicit CellError(const std::string& message) : std::runtime_error(message) {}
};

// Cell helpers shared by every table loader.
namespace TableCell {
// Splits on a single-byte or multi-byte separator; an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator);
// An optional sign and decimal digits, white space around allowed; throws CellError otherwise.
int ToInt(const std::string& text, const std::string& what = "an integer");
// Split and require exactly `count` pieces; throws CellError naming `what`.
std::vector<std::string> SplitExactly(const std::string& text, const std::string& separator,
                                      std::size_t count, const std::string& what);
// Split and require at least `count` pieces.
std::vector<std::string> SplitAtLeast(const std::string& text, const std::string& separator,
                                      std::size_t count, const std::string& what);
// An integer of at least `min`; throws CellError naming `what` otherwise.
int ToIntAtLeast(const std::string& text, int min, const std::string& what);
// "#"-separated integers; an empty text gives an empty list.
std::vector<int> IntList(const std::string& text, const std::string& separator);
// The member of E (whose members run without gaps) that the cell numbers; throws CellError naming the
// `kind` and, after it, `where` (" in a shop offer"): "expected a reach 0-4, found 7", the bounds
// read from E's own.
template <typename E>
E ToEnumCell(const std::string& text, const std::string& kind, const std::string& where = "") {
    const std::string article = std::string("aeiou").find(kind.empty() ? 'x' : kind[0]) != std::string::npos ? "an " : "a ";
    const int value = ToInt(text, "an integer " + kind + where);
    if (!IsEnumValue<E>(value))
        throw CellError("expected " + article + kind + " " + std::to_string(static_cast<int>(EnumBounds<E>::first)) + "-" +
                        std::to_string(static_cast<int>(EnumBounds<E>::last)) + where + ", found " + std::to_string(value));
    return static_cast<E>(value);
}
}  // namespace TableCell

// A table's columns are declared once, as an enumeration in file order whose enumerators are named
// as the header names the columns; loaders read cells by it instead of by bare numbers.
template <typename Column>
concept TableColumnEnum = std::is_enum_v<Column>;

// The 0-based cell index of a declared column.
template <TableColumnEnum Column>
constexpr int ColumnIndex(Column column) {
    return static_cast<int>(column);
}

// Walks the rows of one table and collects their faults with table, line and column.
class TableReader {
public:
    explicit TableReader(std::string table);

    const std::string& Table() const { return _table; }
    // Runs `parse` on each row; a CellError or GameError of a row becomes a LoadError and the walk
    // goes on with the next row.
    void ForEachRow(const std::vector<TableRow>& rows, const std::function<void(const TableRow&)>& parse);
    // Sets the column that the next CellError refers to.
    void At(int column) { _column = column; }
    // A cell of the current row; a missing cell is a fault "expected at least N cells".
    const std::string& Cell(const TableRow& row, int column, const std::string& what);
    // The same by a declared column.
    template <TableColumnEnum Column>
    const std::string& Cell(const TableRow& row, Column column, const std::string& what) {
        return Cell(row, ColumnIndex(column), what);
    }
    // Sets the declared column that the next CellError refers to.
    template <TableColumnEnum Column>
    void At(Column column) {
        At(ColumnIndex(column));
    }
    // Adds a fault at the current row and column.
    void Fail(const std::string& message);
    // Adds a fault at a given place.
    void Fail(int line, int column, const std::string& message);
    // The current row's line.
    int Line() const { return _line; }
    int Column() const { return _column; }
    // Throws TableLoadError when any fault was collected.
    void ThrowIfFailed() const;
    const LoadErrors& Errors() const { return _errors; }

private:
    std::string _table;
    int _line = 0;
    int _column = -1;
    LoadErrors _errors;
};

// An ID that one table names in another catalogue, with the cell it stands in.
struct TableRef {
    std::string catalogue;  // the named table: "Item", "Area", "Role", "Menpai", "Wuxue", ...
    int id = 0;
    std::string table;
    int line = 0;
    int column = -1;
    std::string what;  // e.g. "reward item"
};

// Counts and faults of a whole load.
struct TableReport {
    struct Count {
        std::string table;
        std::size_t records = 0;
    };
    std::vector<Count> counts;
    LoadErrors errors;

    bool Ok() const { return errors.empty(); }
    // "OK" and "<table>: <n>" lines, or every fault on its own line.
    std::string ToString() const;
};

// The tables of the game, their loading order, the catalogues that references are checked
// against and the extra checks. The game's start-up and the datacheck tool use the same one.
class TableRegistry : public Singleton<TableRegistry> {
public:
    struct Table {
        std::string name;
        // Position in the start-up order; lower loads first.
        int order = 0;
        // Tables that must have loaded for this one to be read.
        std::vector<std::string> needs;
        // Loads the table into its manager and returns the record count; throws on a fault.
        std::function<std::size_t()> load;
        // IDs the loaded table names in other catalogues (may be empty).
        std::function<std::vector<TableRef>()> references;
    };

    // Start-up order of the table managers.
    static constexpr int TalentOrder = 30;
    static constexpr int ItemOrder = 40;
    static constexpr int WuxueOrder = 50;
    static constexpr int PassiveOrder = 60;
    static constexpr int RoleOrder = 70;
    static constexpr int JianghuOrder = 80;
    static constexpr int DuanzaoOrder = 90;
    static constexpr int ExperienceOrder = 100;
    static constexpr int BuffOrder = 110;
    static constexpr int ZhenfaOrder = 120;
    static constexpr int VersionLogOrder = 130;

    // Adds or replaces a table by name.
    void AddTable(Table table);
    // Adds a table that the load of `partOf` reads as well: it only reports its count, right after
    // that entry, and is left out silently when that entry failed.
    void AddPart(const std::string& name, const std::string& partOf, std::function<std::size_t()> count);
    // Makes `catalogue` resolvable in references: `contains(id)` tells whether the ID exists.
    void AddCatalogue(const std::string& catalogue, std::function<bool(int)> contains);
    // Adds a check that runs after every table loaded and appends its faults.
    void AddCheck(const std::string& name, std::function<void(LoadErrors&)> check);
    // Registered table names in load order.
    std::vector<std::string> TableNames() const;

    // Loads every table in order (a table whose needs failed is left out and reported), then,
    // when all loaded, checks every reference and runs the extra checks. An empty table ends the
    // load at once, reported alone.
    TableReport LoadAll();
    // Checks references and extra checks only (tables already loaded).
    LoadErrors CheckReferences() const;
    // Forgets every table, catalogue and check (tests).
    void Clear();

private:
    friend class Singleton<TableRegistry>;
    TableRegistry() = default;

    struct Entry {
        Table table;
        std::string partOf;
    };
    void Insert(Entry entry);

    std::vector<Entry> _tables;
    std::vector<std::pair<std::string, std::function<bool(int)>>> _catalogues;
    std::vector<std::pair<std::string, std::function<void(LoadErrors&)>>> _checks;
    std::set<std::string> _failed;
};

// Registers the model's tables ("Item", "Jianghu"/"Area"/"Menpai"/"Chuanwen" and those of the
// other model managers) with the registry.
void RegisterModelTables(TableRegistry& registry);
