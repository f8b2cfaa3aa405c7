/*
 * Checks that RefusedDataFolder returns a message for the game's resources, the tables folder and
 * paths below them, and an empty string for folders outside.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/TempDir.h"
#include "tools/autoplay/ToolFolders.h"

namespace {

namespace fs = std::filesystem;

TEST(ToolFolders, RefuseTheGameFilesHoweverTheFolderIsSpelled) {
    TempDir tmp;
    const fs::path tables = tmp.Path() / "tables";
    fs::create_directories(tables);
    // Through this link, "link/saves" and "tables/saves" are the same place, which a comparison of
    // the path texts alone would miss.
    fs::create_directory_symlink(tables, tmp.Path() / "link");
    const fs::path resources = JH_RESOURCES_DIR;
    const struct {
        fs::path data;
        bool refused;
    } cases[] = {
        {resources, true},
        {resources / "", true},
        {resources / "Datas" / "Csv", true},
        {resources / "Datas" / "Csv" / "new-folder", true},
        {resources / ".." / "Resources" / "Datas", true},
        {tables, true},
        {tables / "saves", true},
        {tmp.Path() / "link" / "saves", true},  // the tables through a link
        {tmp.Path() / "tables2", false},        // a sibling whose name begins alike
        {tmp.Path() / "saves", false},
        {resources.parent_path() / "ResourcesSaves", false},
    };
    // Folders such as "tables/saves" are never created here, so the answer must also hold for
    // paths that do not exist yet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.string());
        const std::string message = autoplay::RefusedDataFolder(c.data, tables);
        EXPECT_EQ(!message.empty(), c.refused) << message;
    }
}

}  // namespace
