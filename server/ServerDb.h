#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

// The five entitlement values of an account.
struct Entitlements {
    int v[5] = {0, 0, 0, 0, 0};
};

// One stored support upload.
struct SupportUpload {
    std::int64_t id = 0;
    std::string openId;
    std::string code;
    std::int64_t uploadedAt = 0;  // Unix seconds
    std::size_t size = 0;         // bytes of the content
};

// Outcome of a gift-code redemption.
enum class RedeemResult : int { Granted = 0, Unknown = 1, AlreadyUsed = 2, Unusable = 3 };

// The server's SQLite store. Every statement is prepared with bound parameters; one connection
// shared under a lock, so it may be used from the HTTP worker threads. Throws std::runtime_error
// with SQLite's message on a database failure.
class ServerDb {
public:
    // Opens (creating when missing) the database file and its tables.
    explicit ServerDb(const std::string& file);
    ~ServerDb();
    ServerDb(const ServerDb&) = delete;
    ServerDb& operator=(const ServerDb&) = delete;

    // The newest version number (1 until set).
    int VersionCode();
    // Sets the newest version number.
    void SetVersionCode(int version);

    // Records a login (creating or updating the account) and answers its stored entitlements.
    Entitlements RecordLogin(const std::string& openId, const std::string& unionId, const std::string& name,
                             std::int64_t now);
    // Sets an account's entitlements, creating the account when unknown.
    void SetEntitlements(const std::string& openId, const Entitlements& e);
    // An account's stored entitlements; nullopt when the account is unknown.
    std::optional<Entitlements> GetEntitlements(const std::string& openId);

    // Stores (replacing) the account's cloud save.
    void StoreCloudSave(const std::string& openId, const std::string& content, std::int64_t now);
    // The account's cloud save; nullopt when it has none.
    std::optional<std::string> CloudSave(const std::string& openId);
    // Whether the account already loaded its cloud save on `day`.
    bool CloudLoadTaken(const std::string& openId, std::int64_t day);
    // Marks a cloud load on `day`; false when the account already loaded on that day.
    bool TakeCloudLoad(const std::string& openId, std::int64_t day);

    // Adds or replaces a gift code with its reward list.
    void AddGiftCode(const std::string& code, const std::string& rewards);
    // Redeems `code` for the account, at most once per account; `rewards` gets the list when granted.
    // A list that `grantable` (when given) refuses is Unusable and is not spent.
    RedeemResult RedeemGiftCode(const std::string& code, const std::string& openId, std::int64_t now,
                                std::string& rewards,
                                const std::function<bool(const std::string&)>& grantable = nullptr);

    // Adds a support code.
    void AddSupportCode(const std::string& code);
    // Whether `code` is a known support code.
    bool IsSupportCode(const std::string& code);
    // Stores one support upload and answers its ID.
    std::int64_t StoreUpload(const std::string& openId, const std::string& code, const std::string& content,
                             std::int64_t now);
    // All stored uploads, oldest first.
    std::vector<SupportUpload> ListUploads();

private:
    class Statement;
    void Exec(const char* sql);

    sqlite3* _db = nullptr;
    std::mutex _mutex;
};

}  // namespace server
