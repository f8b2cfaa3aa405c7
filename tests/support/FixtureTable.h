#pragma once
// Table texts for tests: one base file per table in tests/support/tables, which each group of
// tests narrows and changes row by row. The header line always comes from the table's schema, and
// the base files are read by column name, so a column the schema gains is filled in everywhere.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/TableSchema.h"
#include "tests/support/ReadFile.h"

// The pieces of `text` between `separator`s, empty ones included.
inline std::vector<std::string> SplitFixtureText(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// The value a cell gets when a base file does not state its column: 0 (or the lowest allowed
// number), the first member of an enumeration, empty text and lists, and split cells made of the
// neutral values of their pieces.
inline std::string NeutralCell(const CellSchema& cell) {
    switch (cell.kind) {
        case CellKind::Int:
            return std::to_string(std::clamp(0, cell.min, cell.max));
        case CellKind::Enum:
            for (const EnumerationSchema& e : SchemaEnumerations())
                if (e.name == cell.enumeration && !e.members.empty()) return std::to_string(e.members.front().second);
            return "0";
        case CellKind::Fields: {
            std::string text;
            for (std::size_t i = 0; i < cell.parts.size(); ++i)
                text += (i ? cell.separator : std::string()) + NeutralCell(cell.parts[i]);
            return text;
        }
        case CellKind::Text:
        case CellKind::List:
        case CellKind::ByKind:
            break;
    }
    return "";
}

// One table's rows, keyed by the first column; every change names a row and a column that exist,
// and a wrong name throws, so a fixture never silently stops saying what a test relies on.
class FixtureTable {
public:
    // The base rows of `table`, from tests/support/tables/<table>.csv.
    explicit FixtureTable(const std::string& table) : FixtureTable(table, BaseText(table), BasePath(table)) {}

    // The rows of `text` (a header naming some of the table's columns, in any order, then rows),
    // read as the base rows of `table`; `where` names the text in errors.
    FixtureTable(const std::string& table, const std::string& text, const std::string& where = "the text")
        : _schema(FindTableSchema(table)) {
        if (!_schema) throw std::invalid_argument("no schema for fixture table " + table);
        std::vector<std::string> lines = SplitFixtureText(text, '\n');
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (lines.empty()) throw std::invalid_argument(where + " has no header line");
        for (const std::string& name : SplitFixtureText(lines[0], ',')) _columnOf.push_back(Column(name));
        for (std::size_t n = 1; n < lines.size(); ++n) {
            std::optional<std::vector<std::string>> row = RowOf(lines[n]);
            if (!row) throw std::invalid_argument(where + " line " + std::to_string(n + 1) + " does not match its header");
            _rows.push_back(std::move(*row));
        }
    }

    // Keeps only the rows with these keys, in this order.
    FixtureTable& Only(std::initializer_list<int> keys) {
        std::vector<std::vector<std::string>> kept;
        for (int key : keys) kept.push_back(_rows[Find(key)]);
        _rows = std::move(kept);
        return *this;
    }

    // Drops the rows with these keys.
    FixtureTable& Without(std::initializer_list<int> keys) {
        for (int key : keys) _rows.erase(_rows.begin() + static_cast<std::ptrdiff_t>(Find(key)));
        return *this;
    }

    // Changes one cell of the row with `key`.
    FixtureTable& Set(int key, const std::string& column, const std::string& value) {
        _rows[Find(key)][Column(column)] = value;
        return *this;
    }

    // A whole row laid out as the base text's header says: it replaces the row with the same key
    // in place, or comes last.
    FixtureTable& Put(const std::string& line) {
        std::optional<std::vector<std::string>> row = RowOf(line);
        if (!row) throw std::invalid_argument(_schema->table + " row \"" + line + "\" does not match the base header");
        const auto at = std::find_if(_rows.begin(), _rows.end(), [&](const auto& r) { return r[0] == (*row)[0]; });
        if (at == _rows.end())
            _rows.push_back(std::move(*row));
        else
            *at = std::move(*row);
        return *this;
    }

    // The table text: the schema's header, then one line per row.
    std::string Text() const {
        std::string text = _schema->Header() + "\n";
        for (const auto& row : _rows) {
            for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
            text += "\n";
        }
        return text;
    }

    // The table's name.
    const std::string& Name() const { return _schema->table; }

private:
    static std::string BasePath(const std::string& table) {
        return std::string(JH_SOURCE_DIR) + "/tests/support/tables/" + table + ".csv";
    }

    static std::string BaseText(const std::string& table) {
        const std::optional<std::string> text = ReadFile(BasePath(table));
        if (!text) throw std::invalid_argument("missing base fixture " + BasePath(table));
        return *text;
    }

    int Column(const std::string& name) const {
        const int index = _schema->Index(name);
        if (index < 0) throw std::invalid_argument(_schema->table + " has no column " + name);
        return index;
    }

    std::size_t Find(int key) const {
        const std::string text = std::to_string(key);
        for (std::size_t i = 0; i < _rows.size(); ++i)
            if (_rows[i][0] == text) return i;
        throw std::invalid_argument(_schema->table + " fixture has no row " + text);
    }

    // A line of the base text's layout in schema order, the columns it does not name neutral;
    // nothing when its cell count differs from the base header's.
    std::optional<std::vector<std::string>> RowOf(const std::string& line) const {
        const std::vector<std::string> cells = SplitFixtureText(line, ',');
        if (cells.size() != _columnOf.size()) return std::nullopt;
        std::vector<std::string> row;
        for (const CellSchema& column : _schema->columns) row.push_back(NeutralCell(column));
        for (std::size_t i = 0; i < cells.size(); ++i) row[static_cast<std::size_t>(_columnOf[i])] = cells[i];
        return row;
    }

    const TableSchema* _schema;
    std::vector<int> _columnOf;  // base text column -> schema column
    std::vector<std::vector<std::string>> _rows;
};

// The table texts one group of tests reads, by table name.
using FixtureTables = std::map<std::string, std::string>;

// The texts of these tables, by name.
inline FixtureTables TablesOf(std::initializer_list<FixtureTable> tables) {
    FixtureTables texts;
    for (const FixtureTable& table : tables) texts[table.Name()] = table.Text();
    return texts;
}
