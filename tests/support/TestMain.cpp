// The main of every test program. Each test process gets a data folder of its own, so no test
// reads or writes the player's real saves and parallel test processes never share a save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::error_code ec;
    std::string dataHome = (std::filesystem::temp_directory_path(ec) / "jh-test-XXXXXX").string();
    const bool own = ::mkdtemp(dataHome.data()) != nullptr;
    if (own) ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (own) std::filesystem::remove_all(dataHome, ec);
    return result;
}
