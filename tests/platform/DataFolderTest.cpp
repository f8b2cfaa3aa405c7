/*
 * Checks that DataFolder stores named files whole or not at all, using a fresh temporary directory
 * for nearly every test. The tests cover the round trip of binary and empty content, what is left
 * on disk after good and failed writes, and which names are refused. The last one checks the
 * default location, which depends on an environment variable shared by the whole process.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/PlatformError.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::DataFolder;

TEST(DataFolder, WriteReadReplaceDeleteRoundTrip) {
    TempDir tmp;
    DataFolder folder(tmp.Path() / "nested" / "data");  // created on demand
    EXPECT_FALSE(folder.Exists("System.data"));
    EXPECT_EQ(folder.Read("System.data"), std::nullopt);
    EXPECT_FALSE(folder.Delete("System.data"));

    // The length is given because a plain C string would end at the zero byte, leaving 1 byte
    // instead of 4.
    const std::string binary("a\0b\xff", 4);
    folder.WriteAtomic("System.data", binary);
    EXPECT_TRUE(folder.Exists("System.data"));
    EXPECT_EQ(folder.Read("System.data"), binary);

    folder.WriteAtomic("System.data", "second");
    EXPECT_EQ(folder.Read("System.data"), "second");
    folder.WriteAtomic("System.data", "");
    // An empty file reads as an empty string, distinct from the nullopt of a missing one.
    EXPECT_EQ(folder.Read("System.data"), "");

    EXPECT_TRUE(folder.Delete("System.data"));
    EXPECT_FALSE(folder.Exists("System.data"));
}

TEST(DataFolder, WritesLeaveNoTemporaryFilesBehind) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    // Sizes run 0, 1000 and so on to 4000, so the first write creates an empty file and the others
    // replace it.
    for (int i = 0; i < 5; ++i) folder.WriteAtomic("System.data", std::string(1000 * i, 'x'));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "System.data");
    }
    EXPECT_EQ(files, 1);
}

TEST(DataFolder, FailedWriteKeepsTheOldFile) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    folder.WriteAtomic("System.data", "old");
    // A folder in the way of the rename makes the replacement fail after the temp file was written.
    std::filesystem::create_directory(tmp.Path() / "Blocked");
    // Keeps Blocked from being an empty directory, which could be removed more easily to make room
    // for the file.
    std::filesystem::create_directory(tmp.Path() / "Blocked" / "inner");
    EXPECT_THROW(folder.WriteAtomic("Blocked", "new"), platform::PlatformError);
    // Reading something that exists but is no file throws; nullopt is kept for a missing name.
    EXPECT_THROW(folder.Read("Blocked"), platform::PlatformError);
    EXPECT_EQ(folder.Read("System.data"), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tmp.Path())) ++files;
    EXPECT_EQ(files, 2);  // System.data and Blocked: the temporary file was removed
}

TEST(DataFolder, RejectsNamesOutsideTheFolder) {
    TempDir tmp;
    DataFolder folder(tmp.Path());
    for (const char* bad : {"", ".", "..", "../escape", "a/b"}) {
        EXPECT_THROW(folder.WriteAtomic(bad, "x"), platform::PlatformError) << bad;
        // Even the plain query throws, so a bad name is not mistaken for an absent file.
        EXPECT_THROW(folder.Exists(bad), platform::PlatformError) << bad;
    }
}

TEST(DataFolder, DefaultRootFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DataFolder::DefaultRoot(), std::filesystem::path("/tmp/xdg-test/jianghu"));
    // Later tests share the environment, so an absent variable is unset again rather than left
    // empty.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
