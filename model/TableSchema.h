#pragma once
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "model/TableCheck.h"

// What a cell, or a piece of one, holds.
enum class CellKind : int {
    Int,     // a decimal integer within [min, max]
    Text,    // any text without a comma
    Enum,    // the number of a member of `enumeration`
    Fields,  // pieces split on `separator`, one per entry of `parts`, in order
    List,    // pieces split on `separator`, each laid out as `parts[0]`; an empty cell is an empty list
    ByKind,  // laid out as the part named after the member that column `selector` holds
};

// The layout of one cell or piece: its name, kind, range or enumeration, the catalogue an ID in it
// names, and for split cells the pieces.
struct CellSchema {
    std::string name;
    CellKind kind = CellKind::Int;
    int min = INT_MIN;
    int max = INT_MAX;
    std::string enumeration{};
    std::string refersTo{};
    std::string separator{};
    std::string selector{};
    std::vector<CellSchema> parts{};
};

// One table: its columns in file order, the header line naming them.
struct TableSchema {
    std::string table;
    std::vector<CellSchema> columns;

    // The column names joined by commas, as the first line of the file.
    std::string Header() const;
    // The 0-based position of a column; -1 when the table has none of that name.
    int Index(const std::string& column) const;
};

// One enumeration the tables store as numbers: member names with their values, ascending.
struct EnumerationSchema {
    std::string name;
    std::vector<std::pair<std::string, int>> members;
};

// Every table the game reads, in start-up order.
const std::vector<TableSchema>& TableSchemas();
// The schema of a table; null when none is declared.
const TableSchema* FindTableSchema(const std::string& table);
// Every enumeration a schema names.
const std::vector<EnumerationSchema>& SchemaEnumerations();
// The JSON description of the schemas and enumerations that the data generator reads: keys in a
// fixed order, two-space indent, a final newline.
std::string ExportTableSchemas();
// Compares the header line of a table text with the schema: one fault per column whose name
// differs, is missing or is extra (line 1, the column's 0-based index); none for an empty text,
// which the loader reports.
LoadErrors CheckHeader(const TableSchema& schema, const std::string& text);
// The same for every declared table that "Datas/Csv/<name>" gives through HoloUtils' loader;
// tables that are missing are left to their loaders.
LoadErrors CheckTableHeaders();
