#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Everything the game reads from its one JSON settings file. Secrets (store token, ad key, the
// cloud-upload constant) are held here only; nothing in the game logs or shows them.
//
// Keys (all optional; a missing key keeps its default, a key of the wrong type is an error):
//   "domain"                 server base URL, e.g. "http://127.0.0.1:18790"
//   "storo_client_id"        store service client ID
//   "storo_client_token"     store service client token
//   "storo_login_prompt"     bool: the desktop store asks for a name on first login (else at once)
//   "advo_app_id", "advo_app_key", "advo_video_ad_id"   ad service app ID, app key, placement ID
//   "advo_no_fill"           bool: the desktop ad stand-in never fills
//   "chat_group_link"        the chat-group link of the character tab
//   "cloud_upload_key"       the constant that signs cloud uploads
//   "data_folder"            persistent folder; empty means DataFolder::DefaultRoot()
//   "font"                   TrueType font file for the Chinese texts
//   "http_timeout_seconds"   number > 0, time limit of one HTTP request (default 15)
//   "gift_codes"             the built-in one-time gift codes, in pack order (default the eight
//                            shipped codes; an empty list leaves every code to the server)
// Any other key is ignored with a warning (Warnings()), so a misspelt key is not lost in silence.
class Settings {
public:
    // Built-in defaults: local server URL, empty secrets, 15 s timeout, the WenQuanYi font, the
    // shipped gift codes.
    Settings();

    // The eight gift codes the game ships with, in pack order.
    static const std::vector<std::string>& ShippedGiftCodes();

    // Parses a settings text; throws PlatformError("Settings: ...") on bad JSON or a wrong type.
    static Settings FromJsonText(std::string_view text);
    // Reads and parses a file; throws PlatformError when it cannot be read or parsed.
    static Settings LoadFile(const std::filesystem::path& file);
    // The file to use: `overridePath` when given; else "settings.json" next to the executable
    // (`exeDir`); else $XDG_CONFIG_HOME/jianghu/settings.json (or ~/.config/...); else the
    // example an installed game carries (exeDir/../share/jianghu/settings.example.json); else the
    // committed example file of the source tree; nullopt when none exists.
    static std::optional<std::filesystem::path> Locate(const std::optional<std::filesystem::path>& overridePath,
                                                       const std::filesystem::path& exeDir);
    // The user's settings folder: $XDG_CONFIG_HOME/jianghu, else ~/.config/jianghu; empty when
    // neither variable is set.
    static std::filesystem::path UserFolder();
    // Locate + LoadFile, or the built-in defaults when no file exists.
    static Settings Load(const std::optional<std::filesystem::path>& overridePath,
                         const std::filesystem::path& exeDir);

    // Server base URL without a trailing "/" (`Param.domain`).
    const std::string& Domain() const { return _domain; }
    // Store service client ID.
    const std::string& StoroClientId() const { return _storoClientId; }
    // Store service client token (secret).
    const std::string& StoroClientToken() const { return _storoClientToken; }
    // Whether the desktop store stand-in shows a login prompt instead of creating the account at once.
    bool StoroLoginPrompt() const { return _storoLoginPrompt; }
    // Ad service app ID.
    const std::string& AdvoAppId() const { return _advoAppId; }
    // Ad service app key (secret).
    const std::string& AdvoAppKey() const { return _advoAppKey; }
    // The one rewarded-video placement ID.
    const std::string& AdvoVideoAdId() const { return _advoVideoAdId; }
    // Whether the desktop ad stand-in answers every load with "no fill".
    bool AdvoNoFill() const { return _advoNoFill; }
    // Chat-group link shown by the character tab.
    const std::string& ChatGroupLink() const { return _chatGroupLink; }
    // The built-in gift codes; position n - 1 redeems pack n.
    const std::vector<std::string>& GiftCodes() const { return _giftCodes; }
    // The constant appended to the cloud-upload token (secret).
    const std::string& CloudUploadKey() const { return _cloudUploadKey; }
    // The persistent data folder (DataFolder::DefaultRoot() when the setting is empty).
    std::filesystem::path DataFolderPath() const;
    // Font file for the game's texts.
    const std::string& Font() const { return _font; }
    // Time limit of one HTTP request, in seconds.
    double HttpTimeoutSeconds() const { return _httpTimeoutSeconds; }
    // What the file held that the game ignores, one line each ("Settings: unknown key \"fnot\""),
    // sorted by key; for the start-up log.
    const std::vector<std::string>& Warnings() const { return _warnings; }

    // Overrides the server base URL (command line "--server").
    void SetDomain(std::string url);
    // Overrides the data folder (command line or tests).
    void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }

private:
    std::string _domain;
    std::string _storoClientId;
    std::string _storoClientToken;
    bool _storoLoginPrompt = false;
    std::string _advoAppId;
    std::string _advoAppKey;
    std::string _advoVideoAdId;
    bool _advoNoFill = false;
    std::string _chatGroupLink;
    std::vector<std::string> _giftCodes;
    std::string _cloudUploadKey;
    std::filesystem::path _dataFolder;
    std::string _font;
    double _httpTimeoutSeconds = 15.0;
    std::vector<std::string> _warnings;
};

}  // namespace platform
