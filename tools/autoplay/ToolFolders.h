#pragma once
#include <filesystem>
#include <string>

namespace autoplay {

// The message that refuses `dataFolder` as the folder a tool writes its saves to: it is, or lies
// inside, the game's resource folder or the tables folder `tables`, which hold what ships with
// the game. Empty when the folder may be used.
std::string RefusedDataFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& tables);

}  // namespace autoplay
