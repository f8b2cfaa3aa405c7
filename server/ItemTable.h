#pragma once
#include <filesystem>
#include <map>

namespace server {

// The kind (ItemType) of every item of the game's item table, by item ID, read from "Item.csv"
// in the tables folder `tables`: the columns named ItemId and ItemType of each row after the
// header. Throws std::runtime_error naming the file, line and column of the first fault.
std::map<int, int> ReadItemTypes(const std::filesystem::path& tables);

// The game's tables folder: $JH_RESOURCES/Datas/Csv when set, else that of an installed game
// (PREFIX/share/jianghu/Resources beside this program's PREFIX/bin), else the build tree's.
std::filesystem::path DefaultTablesFolder();

}  // namespace server
