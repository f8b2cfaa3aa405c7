/*
 * Turns a JSON settings text into a Settings object and finds the file that holds it. Load asks
 * Locate for a path and gives it to LoadFile, which hands the text to FromJsonText; without a path
 * the constructor's defaults stand. Parsing starts from those same defaults and overwrites just
 * the keys that are present. Bad input throws PlatformError, so a caller never receives a
 * half-filled object.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/PlatformError.h"

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A missing key leaves `out` untouched, which is how defaults survive. A JSON null is present but
// not a string, so it throws.
void ReadString(const json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_string()) throw PlatformError(std::string("Settings: \"") + key + "\" must be a string");
    out = it->get<std::string>();
}

void ReadBool(const json& doc, const char* key, bool& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_boolean()) throw PlatformError(std::string("Settings: \"") + key + "\" must be true or false");
    out = it->get<bool>();
}

// Every key the settings file may hold.
constexpr std::string_view kKnownKeys[] = {
    "domain",        "storo_client_id",  "storo_client_token", "storo_login_prompt", "advo_app_id",
    "advo_app_key",  "advo_video_ad_id", "advo_no_fill",       "chat_group_link",    "gift_codes",
    "cloud_upload_key", "data_folder",   "font",               "http_timeout_seconds",
};

// Strips every trailing slash, so "a//" becomes "a"; a text of slashes alone becomes empty.
std::string TrimTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

Settings::Settings()
    : _domain("http://127.0.0.1:18790"),
      _giftCodes(ShippedGiftCodes()),
      _font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc") {}

const std::vector<std::string>& Settings::ShippedGiftCodes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> codes = {"Qp7rTm", "Wk3sGv", "Hb8xLc", "Zf2nPq",
                                                   "Mt6yRd", "Gs9kVa", "Xe5wBh", "Ud4jCn"};
    return codes;
}

Settings Settings::FromJsonText(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        throw PlatformError(std::string("Settings: not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw PlatformError("Settings: the file must hold one JSON object");

    Settings s;
    // The domain takes a detour through SetDomain so that a value from the file gets the same
    // slash trimming as one set later. Starting from the current value keeps the default when the
    // key is missing.
    std::string domain = s._domain;
    ReadString(doc, "domain", domain);
    s.SetDomain(domain);
    ReadString(doc, "storo_client_id", s._storoClientId);
    ReadString(doc, "storo_client_token", s._storoClientToken);
    ReadBool(doc, "storo_login_prompt", s._storoLoginPrompt);
    ReadString(doc, "advo_app_id", s._advoAppId);
    ReadString(doc, "advo_app_key", s._advoAppKey);
    ReadString(doc, "advo_video_ad_id", s._advoVideoAdId);
    ReadBool(doc, "advo_no_fill", s._advoNoFill);
    ReadString(doc, "chat_group_link", s._chatGroupLink);
    if (auto it = doc.find("gift_codes"); it != doc.end()) {
        if (!it->is_array()) throw PlatformError("Settings: \"gift_codes\" must be a list of texts");
        // A list in the file replaces the shipped codes instead of extending them. Order is kept,
        // since a code's position decides its pack.
        s._giftCodes.clear();
        for (const auto& code : *it) {
            if (!code.is_string()) throw PlatformError("Settings: \"gift_codes\" must be a list of texts");
            s._giftCodes.push_back(code.get<std::string>());
        }
    }
    ReadString(doc, "cloud_upload_key", s._cloudUploadKey);
    std::string folder;
    ReadString(doc, "data_folder", folder);
    s._dataFolder = folder;
    ReadString(doc, "font", s._font);
    if (auto it = doc.find("http_timeout_seconds"); it != doc.end()) {
        // The type test must come first: get<double>() on a non-number throws the JSON library's
        // own exception, not PlatformError. Whole numbers pass too, so 20 is read as 20.0.
        if (!it->is_number() || it->get<double>() <= 0.0) {
            throw PlatformError("Settings: \"http_timeout_seconds\" must be a number above 0");
        }
        s._httpTimeoutSeconds = it->get<double>();
    }
    // The library keeps object keys sorted by default, which gives the warnings their order. A
    // newly supported key must also be added to kKnownKeys, or it would be read and still reported
    // as ignored.
    for (const auto& [key, value] : doc.items())
        if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key) == std::end(kKnownKeys))
            s._warnings.push_back("Settings: unknown key \"" + key + "\" (ignored)");
    return s;
}

Settings Settings::LoadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PlatformError("Settings: cannot open \"" + file.string() + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        Settings s = FromJsonText(text.str());
        // FromJsonText sees text alone, so the file name is added here, to the warnings and, in
        // the handler below, to the error.
        for (std::string& w : s._warnings) w += " in \"" + file.string() + "\"";
        return s;
    } catch (const PlatformError& e) {
        throw PlatformError(std::string(e.what()) + " (in \"" + file.string() + "\")");
    }
}

fs::path Settings::UserFolder() {
    // A variable that is set but empty counts as unset, so the search falls through to HOME.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "jianghu";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config/jianghu";
    return {};
}

std::optional<fs::path> Settings::Locate(const std::optional<fs::path>& overridePath, const fs::path& exeDir) {
    if (overridePath) return overridePath;  // an explicit path must exist; LoadFile reports it
    std::error_code ec;
    // The order of insertion is the order of preference, and the first regular file wins. An empty
    // `exeDir` is left out because joining it would give a path relative to the working directory.
    std::vector<fs::path> candidates;
    if (!exeDir.empty()) candidates.push_back(exeDir / "settings.json");
    if (const fs::path user = UserFolder(); !user.empty()) candidates.push_back(user / "settings.json");
    // The example an installed game carries (PREFIX/share/jianghu beside PREFIX/bin).
    if (!exeDir.empty()) candidates.push_back(exeDir.parent_path() / "share/jianghu/settings.example.json");
#ifdef JH_SOURCE_DIR
    candidates.push_back(fs::path(JH_SOURCE_DIR) / "config/settings.example.json");
#endif
    for (const auto& c : candidates) {
        // The error_code overload makes a candidate that cannot be examined count as absent
        // instead of throwing, so the search moves on.
        if (fs::is_regular_file(c, ec)) return c;
    }
    return std::nullopt;
}

Settings Settings::Load(const std::optional<fs::path>& overridePath, const fs::path& exeDir) {
    auto file = Locate(overridePath, exeDir);
    return file ? LoadFile(*file) : Settings();
}

fs::path Settings::DataFolderPath() const {
    // Decided at each call, so setting an empty folder later brings the default root back.
    return _dataFolder.empty() ? DataFolder::DefaultRoot() : _dataFolder;
}

void Settings::SetDomain(std::string url) { _domain = TrimTrailingSlash(std::move(url)); }

}  // namespace platform
