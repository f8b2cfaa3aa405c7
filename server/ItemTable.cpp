/*
 * Loads the item table into a map from item ID to item type, and picks the folder it is read from.
 * ReadItemTypes takes the whole file into one string, walks it line by line and has Cells split
 * each line into views of that string. The first line fixes which two columns matter; each later
 * row adds one entry, is skipped as blank, or ends the load with an exception, so a caller never
 * gets a partial map.
 */
#include "server/ItemTable.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace server {

namespace {

// Quotes have no special meaning here, so a comma inside them still splits. Empty cells are kept:
// "7,,3" gives three cells and an empty line gives one. The views are valid only while the text
// behind `line` lives.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

}  // namespace

std::map<int, int> ReadItemTypes(const std::filesystem::path& tables) {
    const std::filesystem::path file = tables / "Item.csv";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // `column` counts from 0 as in the cell vectors, while the message counts from 1, so index 2
    // is reported as column 3.
    auto fault = [&file](int line, std::size_t column, const std::string& what) {
        return std::runtime_error(file.string() + ":" + std::to_string(line) + ":" + std::to_string(column + 1) +
                                  ": " + what);
    };
    std::map<int, int> types;
    std::size_t idColumn = std::string::npos;
    std::size_t typeColumn = std::string::npos;
    std::size_t start = 0;
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> cells = Cells(line);
        if (lineNumber == 1) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "ItemId") idColumn = i;
                if (cells[i] == "ItemType") typeColumn = i;
            }
            if (idColumn == std::string::npos || typeColumn == std::string::npos)
                throw fault(1, 0, "the header has no ItemId or no ItemType column");
            continue;
        }
        if (cells.size() <= 1) continue;  // a blank line
        int values[2] = {0, 0};
        const std::size_t columns[2] = {idColumn, typeColumn};
        for (int k = 0; k < 2; ++k) {
            const std::size_t column = columns[k];
            if (column >= cells.size()) throw fault(lineNumber, column, "the row ends before this column");
            const std::string_view cell = cells[column];
            const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), values[k]);
            // from_chars stops at the first character it cannot use: "12x" yields 12 with no
            // error, and only the `ptr` check rejects it.
            if (cell.empty() || ec != std::errc() || ptr != cell.data() + cell.size())
                throw fault(lineNumber, column, "\"" + std::string(cell) + "\" is not a whole number");
        }
        if (!types.emplace(values[0], values[1]).second)
            throw fault(lineNumber, idColumn, "item " + std::to_string(values[0]) + " is listed twice");
    }
    // Reached without the columns only when the file has no bytes, since a header lacking them has
    // already thrown.
    if (idColumn == std::string::npos) throw fault(1, 0, "the table is empty");
    return types;
}

std::filesystem::path DefaultTablesFolder() {
    if (const char* env = std::getenv("JH_RESOURCES"); env && *env) return std::filesystem::path(env) / "Datas/Csv";
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A program at /opt/jh/bin/server gives /opt/jh after two parent steps.
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share/jianghu/Resources/Datas/Csv";
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return std::filesystem::path(JH_RESOURCES_DIR) / "Datas/Csv";
}

}  // namespace server
