/*
 * Checks how settings are read from JSON text or a file, what defaults fill the gaps, and how
 * mistakes are reported. Unknown keys only add a warning, while a known key of the wrong kind
 * throws a PlatformError that names it. The later tests cover the search for the settings file and
 * load the example file from the source tree. Temporary directories hold the files that the tests
 * write.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/PlatformError.h"
#include "tests/platform/TempDir.h"

namespace {

using platform::PlatformError;
using platform::Settings;

TEST(Settings, ReadsEveryKey) {
    const Settings s = Settings::FromJsonText(R"({
        "domain": "http://127.0.0.1:9000/", "storo_client_id": "cid", "storo_client_token": "tok",
        "storo_login_prompt": true, "advo_app_id": "app", "advo_app_key": "key", "advo_video_ad_id": "place",
        "advo_no_fill": true, "chat_group_link": "群号 123", "cloud_upload_key": "Ab1!",
        "data_folder": "/tmp/jh", "font": "/f.ttf", "http_timeout_seconds": 2.5, "gift_codes": ["Ab12Cd", "x"],
        "unknown": 1})");
    EXPECT_EQ(s.Domain(), "http://127.0.0.1:9000");  // trailing "/" dropped so paths append cleanly
    EXPECT_EQ(s.StoroClientId(), "cid");
    EXPECT_EQ(s.StoroClientToken(), "tok");
    EXPECT_TRUE(s.StoroLoginPrompt());
    EXPECT_EQ(s.AdvoAppId(), "app");
    EXPECT_EQ(s.AdvoAppKey(), "key");
    EXPECT_EQ(s.AdvoVideoAdId(), "place");
    EXPECT_TRUE(s.AdvoNoFill());
    EXPECT_EQ(s.ChatGroupLink(), "群号 123");
    EXPECT_EQ(s.CloudUploadKey(), "Ab1!");
    EXPECT_EQ(s.DataFolderPath(), std::filesystem::path("/tmp/jh"));
    EXPECT_EQ(s.Font(), "/f.ttf");
    EXPECT_DOUBLE_EQ(s.HttpTimeoutSeconds(), 2.5);
    EXPECT_EQ(s.GiftCodes(), (std::vector<std::string>{"Ab12Cd", "x"}));
    // Every known key is taken without a word; only the stray one is named.
    EXPECT_EQ(s.Warnings(), std::vector<std::string>{"Settings: unknown key \"unknown\" (ignored)"});
}

TEST(Settings, UnknownKeysAreNamedWithTheFile) {
    TempDir tmp;
    const auto file = tmp.Path() / "s.json";
    // Keys are case-sensitive, so "Domain" is a stray key and does not override "domain". The
    // unnamed stream is closed at the end of this statement, so the text is on disk before
    // LoadFile reads it.
    std::ofstream(file) << R"({"fnot": "/f.ttf", "domain": "http://x", "Domain": "http://y"})";
    const Settings s = Settings::LoadFile(file);
    EXPECT_EQ(s.Domain(), "http://x");
    const std::string in = " (ignored) in \"" + file.string() + "\"";
    // The warnings come sorted, not in file order: "Domain" stands last in the file but is listed
    // first.
    EXPECT_EQ(s.Warnings(), (std::vector<std::string>{"Settings: unknown key \"Domain\"" + in,
                                                      "Settings: unknown key \"fnot\"" + in}));
    EXPECT_TRUE(Settings::FromJsonText("{}").Warnings().empty());
}

TEST(Settings, MissingKeysKeepDefaults) {
    const Settings s = Settings::FromJsonText("{}");
    EXPECT_EQ(s.Domain(), "http://127.0.0.1:18790");
    EXPECT_DOUBLE_EQ(s.HttpTimeoutSeconds(), 15.0);
    EXPECT_EQ(s.CloudUploadKey(), "");
    EXPECT_FALSE(s.StoroLoginPrompt());
    // The data folder has a default too, but it depends on the environment, so only its presence
    // is checked.
    EXPECT_FALSE(s.DataFolderPath().empty());
    // A settings file of the player's own that names no gift codes keeps the eight shipped packs.
    const std::vector<std::string> shipped = {"Qp7rTm", "Wk3sGv", "Hb8xLc", "Zf2nPq",
                                              "Mt6yRd", "Gs9kVa", "Xe5wBh", "Ud4jCn"};
    EXPECT_EQ(s.GiftCodes(), shipped);
    // A default-built object must agree with one read from an empty JSON object.
    EXPECT_EQ(Settings().GiftCodes(), shipped);
    // A list replaces them; an empty one sends every code to the server.
    EXPECT_EQ(Settings::FromJsonText(R"({"gift_codes": ["Ab12Cd"]})").GiftCodes(), std::vector<std::string>{"Ab12Cd"});
    // An empty list is kept as given, unlike a missing key, which brings back the shipped codes.
    EXPECT_TRUE(Settings::FromJsonText(R"({"gift_codes": []})").GiftCodes().empty());
}

TEST(Settings, BadFilesAreReportedWithTheKey) {
    // Each text is paired with a piece of the message it must cause. A timeout of 0 is refused
    // because the bound is exclusive, and one number among the gift codes spoils the whole list.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not valid JSON"},
        {"[1,2]", "one JSON object"},
        {R"({"domain": 5})", "\"domain\" must be a string"},
        {R"({"advo_no_fill": "yes"})", "\"advo_no_fill\" must be true or false"},
        {R"({"http_timeout_seconds": 0})", "\"http_timeout_seconds\" must be a number above 0"},
        {R"({"gift_codes": "Qp7rTm"})", "\"gift_codes\" must be a list of texts"},
        {R"({"gift_codes": ["Qp7rTm", 7]})", "\"gift_codes\" must be a list of texts"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Settings::FromJsonText(text);
            // Reached only if the bad text was accepted. It records the failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << text;
        } catch (const PlatformError& e) {
            // Only a piece is searched for, so the wording around it may change freely.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(Settings, LocatePrefersOverrideThenExecutableFolder) {
    TempDir tmp;
    const auto exeSettings = tmp.Path() / "settings.json";
    // mine.json is never created: Locate returns an override as given and leaves the check to
    // Load.
    EXPECT_EQ(Settings::Locate(tmp.Path() / "mine.json", tmp.Path()), tmp.Path() / "mine.json");
    std::ofstream(exeSettings) << R"({"domain": "http://next-to-exe"})";
    // With no override, the file next to the executable is chosen, now that it exists.
    EXPECT_EQ(Settings::Locate(std::nullopt, tmp.Path()), exeSettings);
    // Load follows the same search and then reads what it found.
    EXPECT_EQ(Settings::Load(std::nullopt, tmp.Path()).Domain(), "http://next-to-exe");
    // An explicit path that does not exist is an error, not a silent fallback.
    EXPECT_THROW(Settings::Load(tmp.Path() / "missing.json", tmp.Path()), PlatformError);
}

TEST(Settings, CommittedExampleFileLoads) {
    // The path starts from the source directory set by the build, so the test works from any
    // working directory.
    const Settings s = Settings::LoadFile(std::filesystem::path(JH_SOURCE_DIR) / "config/settings.example.json");
    // Only lengths are compared from here on, so another value of the same length passes, while a
    // cut or padded one fails.
    EXPECT_EQ(s.StoroClientId().size(), 18u);
    EXPECT_EQ(s.StoroClientToken().size(), 40u);
    EXPECT_EQ(s.AdvoAppId().size(), 14u);
    EXPECT_EQ(s.AdvoAppKey().size(), 33u);
    EXPECT_EQ(s.AdvoVideoAdId().size(), 14u);
    EXPECT_EQ(s.CloudUploadKey().size(), 4u);
    EXPECT_EQ(s.GiftCodes().size(), 8u);  // one per built-in pack
}

}  // namespace
