/*
 * Checks that a window place survives a write and a read, and that unusable content reads as
 * nullopt with exactly one warning. Each case works in its own TempDir, and warnings are caught by
 * swapping the log sink around the read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "platform/WindowPlaceFile.h"
#include "tests/platform/TempDir.h"

namespace {

TEST(WindowPlaceFile, KeepsThePlaceAndCreatesTheFolder) {
    TempDir dir;
    // Neither folder level exists yet, so the read has to cope with that and Write has to create
    // both.
    const platform::WindowPlaceFile file(dir.Path() / "config" / "jianghu");
    EXPECT_EQ(file.Read(), std::nullopt);  // nothing kept yet, and no warning needed
    // A negative x is a valid position, whereas the cases below reject a width or height of zero
    // or less.
    const engine::WindowPlace place{-20, 40, 432, 768, true};
    ASSERT_TRUE(file.Write(place));
    EXPECT_EQ(file.Read(), place);
}

TEST(WindowPlaceFile, AFileThatHoldsNoUsablePlaceIsIgnoredWithAWarning) {
    const char* const texts[] = {
        "",
        "not json",
        "[1, 2, 3]",
        R"({"x": 1, "y": 2, "width": 300})",
        R"({"x": 1, "y": 2, "width": "300", "height": 500})",
        R"({"x": 1, "y": 2, "width": 0, "height": 500})",
        R"({"x": 1, "y": 2, "width": 300, "height": -5})",
        R"({"x": 1.5, "y": 2, "width": 300, "height": 500})",
        R"({"x": 1, "y": 2, "width": 99999999999, "height": 500})",
        R"({"x": 1, "y": 2, "width": 300, "height": 500, "maximized": "yes"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TempDir dir;
        std::ofstream(dir.Path() / "window.json") << text;
        std::vector<std::string> warnings;
        engine::Debug::SetSink([&](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
        });
        EXPECT_EQ(platform::WindowPlaceFile(dir.Path()).Read(), std::nullopt);
        // The sink refers to this iteration's warnings vector, so it is detached before the ASSERT
        // below can leave the test.
        engine::Debug::SetSink(nullptr);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("window.json"), std::string::npos) << warnings[0];
    }
}

}  // namespace
