#include "tools/autoplay/ToolFolders.h"

#include <algorithm>
#include <system_error>

namespace autoplay {

namespace {

// The absolute, normalised form of `path`, following the links that exist.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) resolved = std::filesystem::absolute(path, ec).lexically_normal();
    // "a/b/" and "a/b" name the same folder.
    if (!resolved.has_filename() && resolved.has_parent_path()) resolved = resolved.parent_path();
    return resolved;
}

// Whether `inner` is `outer` or lies somewhere below it.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const auto mismatch = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return mismatch.first == outer.end();
}

}  // namespace

std::string RefusedDataFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& tables) {
    const std::filesystem::path data = Resolved(dataFolder);
    for (const std::filesystem::path& shipped : {Resolved(JH_RESOURCES_DIR), Resolved(tables)}) {
        if (Within(data, shipped))
            return "the data folder " + dataFolder.string() + " lies inside " + shipped.string() +
                   ", which holds the game's own files; saves go to a folder of their own (--data DIR)";
    }
    return {};
}

}  // namespace autoplay
