/*
 * Reads the version table into a list and renders that list as rich text. Init checks every row
 * while building a separate list and replaces the stored one only at the end, so ShowVersionLog
 * sees either the old history or the complete new one.
 */
#include "core/VersionLogManager.h"

#include "core/GameError.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"

void VersionLogManager::Init() {
    const std::string text = HoloUtils::LoadCsvText("VersionLog");
    std::vector<VersionLogData> datas;
    // Same split as the table reader, counting file lines (the header is line 1).
    std::size_t start = 0;
    int line = 0;
    std::vector<std::string> header;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Lines are cut at each newline before any cell is parsed, so a cell can't span two lines.
        std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (++line == 1) {
            if (!piece.empty() && piece.back() == '\r') piece.pop_back();
            // For "A,B" the first pass takes "A" and the second finds no further comma, takes "B"
            // and ends the loop.
            for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
                comma = piece.find(',', from);
                header.push_back(piece.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            }
            continue;
        }
        const auto rows = HoloUtils::ParseCsv("header\n" + piece);
        if (rows.empty()) continue;
        const auto& cells = rows[0];
        // "VersionLog line 4, column 1 (MajorVersion)": columns counted from 1, named by the header.
        auto place = [&](std::size_t column) {
            std::string text = "VersionLog line " + std::to_string(line) + ", column " + std::to_string(column + 1);
            if (column < header.size() && !header[column].empty()) text += " (" + header[column] + ")";
            return text;
        };
        auto number = [&](std::size_t column) {
            // A missing cell and one that isn't an integer are treated alike; the message shows
            // the missing one as "".
            const auto v = column < cells.size() ? ParseReplyInt(cells[column]) : std::nullopt;
            if (!v)
                throw GameError(place(column) + ": expected an integer, found \"" +
                                (column < cells.size() ? cells[column] : "") + "\"");
            return *v;
        };
        VersionLogData data;
        data.MajorVersion = number(0);
        data.MinorVersion = number(1);
        if (cells.size() < 3) throw GameError(place(2) + ": expected a description");
        data.Desc = cells[2];
        datas.push_back(std::move(data));
    }
    _versionLogDatas = std::move(datas);
}

std::string VersionLogManager::ShowVersionLog() const {
    std::string out;
    // Rows are walked backwards without comparing version numbers, so the table must list the
    // oldest version first.
    for (auto it = _versionLogDatas.rbegin(); it != _versionLogDatas.rend(); ++it) {
        if (!out.empty()) out += "\n\n";
        out += "<color=#A1C281>版本：" + std::to_string(it->MajorVersion) + "." + std::to_string(it->MinorVersion) +
               "</color>\n" + it->Desc;
    }
    return out;
}
