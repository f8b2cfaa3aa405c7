/*
 * Turns table text into rows, reads cells as checked values, and runs the table loaders in order,
 * gathering their faults with table, line and column. ReadTable supplies the rows, a TableReader
 * walks them and turns thrown cell faults into located ones, and ThrowIfFailed raises them
 * together. The registry then catches what each loader throws, adds it to one report, and checks
 * the IDs that loaded tables name in each other. Header names are shared by the whole process
 * behind a mutex, so a table without a schema has column names only once ReadTable has read it.
 */
#include "model/TableCheck.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "core/HoloUtils.h"
#include "model/TableSchema.h"

namespace {

// The header cells of every table ReadTable has read, by table name.
struct Headers {
    // Guards byTable; hold it for every read or write of the map.
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> byTable;
};

Headers& KnownHeaders() {
    // Built on the first call, so it is ready even when another file's static initialiser asks for
    // a column name.
    static Headers headers;
    return headers;
}

}  // namespace

std::string TableColumnName(const std::string& table, int column) {
    // A declared schema wins outright: a column outside its range gives "" and the header read
    // from the file is not consulted.
    if (const TableSchema* schema = FindTableSchema(table)) {
        if (column < 0 || static_cast<std::size_t>(column) >= schema->columns.size()) return "";
        return schema->columns[static_cast<std::size_t>(column)].name;
    }
    Headers& headers = KnownHeaders();
    std::lock_guard lock(headers.mutex);
    auto it = headers.byTable.find(table);
    if (it == headers.byTable.end() || column < 0 || static_cast<std::size_t>(column) >= it->second.size()) return "";
    return it->second[static_cast<std::size_t>(column)];
}

void NameColumns(LoadErrors& errors) {
    for (LoadError& error : errors)
        if (error.columnName.empty() && error.line > 0) error.columnName = TableColumnName(error.table, error.column);
}

std::string LoadError::ToString() const {
    std::string text = table;
    if (line > 0) {
        text += " line " + std::to_string(line);
        if (column >= 0) {
            text += ", column " + std::to_string(column + 1);
            if (!columnName.empty()) text += " (" + columnName + ")";
        }
    }
    return text + ": " + message;
}

namespace {

std::string JoinErrors(const LoadErrors& errors) {
    std::string text;
    for (const auto& error : errors) {
        if (!text.empty()) text += "\n";
        text += error.ToString();
    }
    return text;
}

}  // namespace

namespace {

// The faults with their column names, named in place (the base is built before the member takes them).
const LoadErrors& Named(LoadErrors& errors) {
    NameColumns(errors);
    return errors;
}

}  // namespace

// The base is initialised first, so the text is joined while `errors` still holds the faults, and
// only then are they moved into the member. Named changes the parameter itself, so both what() and
// Errors() carry the column names.
TableLoadError::TableLoadError(LoadErrors errors) : GameError(JoinErrors(Named(errors))), _errors(std::move(errors)) {}

EmptyTableError::EmptyTableError(const std::string& table)
    : TableLoadError({{table, 0, -1, "the table has no rows (only a header, or nothing)"}}) {}

namespace {

// The header (line 1) and the rows of a table text.
std::vector<TableRow> SplitLines(const std::string& text, TableRow* header) {
    std::vector<TableRow> rows;
    std::size_t start = 0;
    int line = 0;
    // With <=, an empty text still yields one line, the header with a single empty cell. A text
    // ending in a newline yields a last empty line, which the cell count below drops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string content = text.substr(start, end - start);
        start = end + 1;
        // Blank and dropped lines are counted too, so the numbers match what an editor shows.
        ++line;
        if (!content.empty() && content.back() == '\r') content.pop_back();
        TableRow row;
        row.line = line;
        // A plain split: quotes have no meaning here, so a comma inside a cell always starts a new
        // one.
        row.cells = TableCell::Split(content, ",");
        if (line == 1) {
            if (header) *header = std::move(row);
            continue;
        }
        // A line without a comma has one cell and is skipped, which removes blank lines; a data
        // row therefore needs at least two cells.
        if (row.cells.size() > 1) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<TableRow> SplitTable(const std::string& text) { return SplitLines(text, nullptr); }

std::vector<TableRow> ReadTable(const std::string& name) {
    auto text = HoloUtils::LoadText("Datas/Csv/" + name);
    if (!text) throw TableLoadError({{name, 0, -1, "resource \"Datas/Csv/" + name + "\" not found"}});
    TableRow header;
    std::vector<TableRow> rows = SplitLines(*text, &header);
    {
        // The header is stored before the checks so that the faults thrown below can be given
        // column names. The block ends the lock first, because the TableLoadError constructor
        // looks those names up under the same non-recursive mutex and would otherwise deadlock.
        Headers& headers = KnownHeaders();
        std::lock_guard lock(headers.mutex);
        headers.byTable[name] = header.cells;
    }

    LoadErrors errors;
    const std::size_t width = header.cells.size();
    auto checkText = [&](const TableRow& row) {
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            if (!HoloUtils::IsUtf8(row.cells[c]))
                errors.push_back({name, row.line, static_cast<int>(c), "expected UTF-8 text, found malformed bytes"});
    };
    checkText(header);
    for (const TableRow& row : rows) {
        checkText(row);
        // Only surplus cells are a fault here; a short row passes and fails later if
        // TableReader::Cell asks for a missing cell. The fault points at the first surplus cell:
        // with 3 header cells and 5 in the row, index 3, shown as column 4.
        if (row.cells.size() > width)
            errors.push_back({name, row.line, static_cast<int>(width),
                              "expected " + std::to_string(width) + " cells as the header names, found " +
                                  std::to_string(row.cells.size())});
    }
    // Tested before emptiness, so a malformed header in a table without rows raises the plain
    // TableLoadError, which does not end the registry's load.
    if (!errors.empty()) throw TableLoadError(std::move(errors));
    if (rows.empty()) throw EmptyTableError(name);
    return rows;
}

namespace TableCell {

// N separators give N+1 pieces, empty ones included: "a##b" by "#" gives "a", "" and "b". The
// separator must not be empty, since find would then match at `start` forever.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

int ToInt(const std::string& text, const std::string& what) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    std::size_t digits = b;
    if (digits < e && (text[digits] == '+' || text[digits] == '-')) ++digits;
    // False for an empty cell, for white space alone and for a lone sign.
    bool ok = digits < e;
    // Every character is checked first because strtoll stops quietly at the first one it cannot
    // use: "12a" would read as 12.
    for (std::size_t i = digits; i < e && ok; ++i) ok = text[i] >= '0' && text[i] <= '9';
    if (ok) {
        // strtoll sets errno on overflow but never clears it, so an old value would make a good
        // number fail.
        errno = 0;
        const std::string number = text.substr(b, e - b);
        long long value = std::strtoll(number.c_str(), nullptr, 10);
        // Catches numbers that fit long long but not int, such as 2147483648 with a 32-bit int.
        if (errno == 0 && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    }
    throw CellError("expected " + what + ", found \"" + text + "\"");
}

int ToIntAtLeast(const std::string& text, int min, const std::string& what) {
    const int value = ToInt(text, "an integer " + what);
    if (value < min) throw CellError("expected " + what + " of at least " + std::to_string(min) + ", found " + text);
    return value;
}

std::vector<std::string> SplitExactly(const std::string& text, const std::string& separator, std::size_t count,
                                      const std::string& what) {
    auto pieces = Split(text, separator);
    if (pieces.size() != count)
        throw CellError("expected " + std::to_string(count) + " '" + separator + "'-fields in " + what + ", found " +
                        std::to_string(pieces.size()));
    return pieces;
}

std::vector<std::string> SplitAtLeast(const std::string& text, const std::string& separator, std::size_t count,
                                      const std::string& what) {
    auto pieces = Split(text, separator);
    if (pieces.size() < count)
        throw CellError("expected at least " + std::to_string(count) + " '" + separator + "'-fields in " + what +
                        ", found " + std::to_string(pieces.size()));
    return pieces;
}

std::vector<int> IntList(const std::string& text, const std::string& separator) {
    std::vector<int> values;
    // Split would give one empty piece here, which ToInt refuses. An empty piece inside a longer
    // text, as in "1##2", is still a fault.
    if (text.empty()) return values;
    for (const auto& piece : Split(text, separator)) values.push_back(ToInt(piece, "an integer ID"));
    return values;
}

}  // namespace TableCell

TableReader::TableReader(std::string table) : _table(std::move(table)) {}

// A row stops at its first thrown fault, but `parse` can record several by calling Fail itself.
// TableLoadError must be caught before its base GameError: its faults already carry their own
// places and are added unchanged. Other exception types leave the walk.
void TableReader::ForEachRow(const std::vector<TableRow>& rows, const std::function<void(const TableRow&)>& parse) {
    for (const auto& row : rows) {
        _line = row.line;
        // Without this, a fault raised before the row's first cell is read would point at the
        // previous row's last column.
        _column = -1;
        try {
            parse(row);
        } catch (const CellError& e) {
            Fail(e.what());
        } catch (const TableLoadError& e) {
            _errors.insert(_errors.end(), e.Errors().begin(), e.Errors().end());
        } catch (const GameError& e) {
            Fail(e.what());
        }
    }
    // A Fail after the walk now refers to the table as a whole.
    _line = 0;
    _column = -1;
}

const std::string& TableReader::Cell(const TableRow& row, int column, const std::string& what) {
    // Set before the range check, so a missing cell and a later parse fault of this cell both
    // point here. The returned reference lives only as long as `row`.
    _column = column;
    if (column < 0 || static_cast<std::size_t>(column) >= row.cells.size())
        throw CellError("expected at least " + std::to_string(column + 1) + " cells (" + what + "), found " +
                        std::to_string(row.cells.size()));
    return row.cells[static_cast<std::size_t>(column)];
}

void TableReader::Fail(const std::string& message) { Fail(_line, _column, message); }

void TableReader::Fail(int line, int column, const std::string& message) {
    _errors.push_back({_table, line, column, message, TableColumnName(_table, column)});
}

void TableReader::ThrowIfFailed() const {
    // Throws a copy; the reader keeps its faults, so a second call throws again.
    if (!_errors.empty()) throw TableLoadError(_errors);
}

std::string TableReport::ToString() const {
    std::string text;
    if (Ok()) {
        text = "OK\n";
        for (const auto& count : counts) text += count.table + ": " + std::to_string(count.records) + "\n";
        return text;
    }
    for (const auto& error : errors) text += error.ToString() + "\n";
    return text;
}

// Names are unique: a new entry replaces the old one. The stable sort keeps equal orders in the
// sequence they were added, which is what puts a part behind its owner, so the owner has to be
// added first.
void TableRegistry::Insert(Entry entry) {
    auto same = [&](const Entry& e) { return e.table.name == entry.table.name; };
    _tables.erase(std::remove_if(_tables.begin(), _tables.end(), same), _tables.end());
    _tables.push_back(std::move(entry));
    std::stable_sort(_tables.begin(), _tables.end(),
                     [](const Entry& a, const Entry& b) { return a.table.order < b.table.order; });
}

void TableRegistry::AddTable(Table table) { Insert({std::move(table), ""}); }

void TableRegistry::AddPart(const std::string& name, const std::string& partOf, std::function<std::size_t()> count) {
    // Stays 0 when `partOf` is not registered yet; the part then sorts by that order, and LoadAll
    // skips it if its owner has not loaded by then.
    int order = 0;
    for (const auto& entry : _tables)
        if (entry.table.name == partOf) order = entry.table.order;
    Table table;
    table.name = name;
    table.order = order;
    table.load = std::move(count);
    Insert({std::move(table), partOf});
}

void TableRegistry::AddCatalogue(const std::string& catalogue, std::function<bool(int)> contains) {
    for (auto& entry : _catalogues) {
        if (entry.first == catalogue) {
            // Replaced in place, so a catalogue name occurs once and the lookup in CheckReferences
            // is unambiguous.
            entry.second = std::move(contains);
            return;
        }
    }
    _catalogues.emplace_back(catalogue, std::move(contains));
}

void TableRegistry::AddCheck(const std::string& name, std::function<void(LoadErrors&)> check) {
    for (auto& entry : _checks) {
        if (entry.first == name) {
            // Keeps the position of the first registration, which is the order the checks run in.
            entry.second = std::move(check);
            return;
        }
    }
    _checks.emplace_back(name, std::move(check));
}

std::vector<std::string> TableRegistry::TableNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _tables) names.push_back(entry.table.name);
    return names;
}

TableReport TableRegistry::LoadAll() {
    TableReport report;
    _failed.clear();
    std::set<std::string> loaded;
    for (const auto& entry : _tables) {
        const Table& table = entry.table;
        // No fault is added, since the owner's own failure is already reported. The name still
        // goes into _failed so that references to this part are not checked.
        if (!entry.partOf.empty() && !loaded.count(entry.partOf)) {
            _failed.insert(table.name);
            continue;
        }
        std::string missing;
        for (const auto& need : table.needs) {
            // A need counts only if it loaded earlier in this loop, so it must sort before this
            // table. The first missing one is named and the rest are not looked at.
            if (!loaded.count(need)) {
                missing = need;
                break;
            }
        }
        if (!missing.empty()) {
            report.errors.push_back({table.name, 0, -1, "not loaded: it needs table " + missing + ", which did not load"});
            _failed.insert(table.name);
            continue;
        }
        try {
            // If load() throws, nothing is pushed, so the counts list just the tables that loaded.
            // The handlers run from the most derived type to the base; in another order the
            // empty-table case would not end the load.
            report.counts.push_back({table.name, table.load()});
            loaded.insert(table.name);
        } catch (const EmptyTableError& e) {
            // Everything after would only repeat what this one fault means.
            report.errors.insert(report.errors.end(), e.Errors().begin(), e.Errors().end());
            _failed.insert(table.name);
            // Leaves without checking references, as later tables have not been loaded; faults
            // found before this one stay in the report.
            return report;
        } catch (const TableLoadError& e) {
            report.errors.insert(report.errors.end(), e.Errors().begin(), e.Errors().end());
            _failed.insert(table.name);
        } catch (const std::exception& e) {
            report.errors.push_back({table.name, 0, -1, e.what()});
            _failed.insert(table.name);
        }
    }
    // Runs even after failures: tables that did load still have their references checked.
    auto references = CheckReferences();
    report.errors.insert(report.errors.end(), references.begin(), references.end());
    NameColumns(report.errors);
    return report;
}

LoadErrors TableRegistry::CheckReferences() const {
    LoadErrors errors;
    for (const auto& entry : _tables) {
        const Table& table = entry.table;
        if (_failed.count(table.name) || !table.references) continue;
        for (const auto& ref : table.references()) {
            // IDs of a failed table would all look unknown and bury the real fault. The match is
            // by name, so a catalogue must share its table's name to be skipped.
            if (_failed.count(ref.catalogue)) continue;
            auto catalogue = std::find_if(_catalogues.begin(), _catalogues.end(),
                                          [&](const auto& entry) { return entry.first == ref.catalogue; });
            if (catalogue == _catalogues.end()) {
                errors.push_back({ref.table, ref.line, ref.column,
                                  ref.what + " " + std::to_string(ref.id) + ": no table \"" + ref.catalogue +
                                      "\" is registered"});
            } else if (!catalogue->second(ref.id)) {
                errors.push_back({ref.table, ref.line, ref.column,
                                  ref.what + " " + std::to_string(ref.id) + " is not in table \"" + ref.catalogue +
                                      "\""});
            }
        }
    }
    // A check gets no list of failed tables, so none runs unless all of them loaded. Without an
    // earlier LoadAll the set is empty and the checks do run.
    if (_failed.empty()) {
        for (const auto& check : _checks) check.second(errors);
    }
    return errors;
}

void TableRegistry::Clear() {
    // The remembered header names are not part of the registry and survive this.
    _tables.clear();
    _catalogues.clear();
    _checks.clear();
    _failed.clear();
}
