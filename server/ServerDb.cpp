/*
 * Keeps the server's settings, accounts, cloud saves, gift codes and support uploads in one SQLite
 * database, through a single connection. The constructor opens the file and creates the tables
 * that are absent; after that each operation takes `_mutex`, prepares a Statement, binds its
 * parameters and steps it. A Statement reports SQLite failures as std::runtime_error, so they pass
 * through to the caller. The lock is declared before the statements in each operation, so they are
 * finalised before it is released, and what sqlite3_changes or the last row ID reports belongs to
 * the caller's own insert.
 */
#include "server/ServerDb.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

// A prepared statement with bound parameters, finalised on destruction.
class ServerDb::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // When this throws the destructor does not run, but a failed prepare leaves `_stmt` null,
        // so there is nothing to finalise.
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) Fail("prepare");
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes start at 1, whereas the columns read by Int and Text start at 0.
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the std::to_string
    // result in SetVersionCode may be gone before Step.
    Statement& Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail("bind");
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail("bind");
        return *this;
    }
    // Steps once: true when a row is available, false when done.
    bool Step() {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail("step");
        return false;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }
    std::string Text(int column) const {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length. Using that count keeps embedded zero bytes; a NULL column becomes an
        // empty string.
        const auto* p = sqlite3_column_text(_stmt, column);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                 : std::string();
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(std::string("database ") + what + " failed: " + sqlite3_errmsg(_db));
    }
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

ServerDb::ServerDb(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that must be closed, and the destructor will
        // not run after this throw. The message is copied first because the close frees it.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open database \"" + file + "\": " + message);
    }
    // Set ahead of the statements below, so that they too wait up to 5000 ms for a lock held by
    // another connection instead of failing at once.
    sqlite3_busy_timeout(_db, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // IF NOT EXISTS leaves a table already in the file untouched, so editing a column in these
    // statements affects new databases only.
    Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS accounts (open_id TEXT PRIMARY KEY, union_id TEXT NOT NULL DEFAULT '',"
         " storo_name TEXT NOT NULL DEFAULT '', v1 INTEGER NOT NULL DEFAULT 0, v2 INTEGER NOT NULL DEFAULT 0,"
         " v3 INTEGER NOT NULL DEFAULT 0, v4 INTEGER NOT NULL DEFAULT 0, v5 INTEGER NOT NULL DEFAULT 0,"
         " last_login INTEGER NOT NULL DEFAULT 0)");
    Exec("CREATE TABLE IF NOT EXISTS cloud_saves (open_id TEXT PRIMARY KEY, content TEXT NOT NULL,"
         " saved_at INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS cloud_loads (open_id TEXT PRIMARY KEY, day INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, rewards TEXT NOT NULL)");
    // The key is the pair, so many accounts can redeem one code, but each account only once.
    // RedeemGiftCode relies on this.
    Exec("CREATE TABLE IF NOT EXISTS gift_redemptions (code TEXT NOT NULL, open_id TEXT NOT NULL,"
         " redeemed_at INTEGER NOT NULL, PRIMARY KEY (code, open_id))");
    Exec("CREATE TABLE IF NOT EXISTS support_codes (code TEXT PRIMARY KEY)");
    Exec("CREATE TABLE IF NOT EXISTS support_uploads (id INTEGER PRIMARY KEY AUTOINCREMENT, open_id TEXT NOT NULL,"
         " code TEXT NOT NULL, content TEXT NOT NULL, uploaded_at INTEGER NOT NULL)");
}

ServerDb::~ServerDb() { sqlite3_close(_db); }

void ServerDb::Exec(const char* sql) {
    Statement s(_db, sql);
    while (s.Step()) {
    }
}

int ServerDb::VersionCode() {
    std::lock_guard lock(_mutex);
    Statement s(_db, "SELECT value FROM settings WHERE key = 'version_code'");
    // Version 1 stands until one has been stored. The value is kept as text, and std::stoi throws
    // if it is not a number.
    return s.Step() ? std::stoi(s.Text(0)) : 1;
}

void ServerDb::SetVersionCode(int version) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT INTO settings (key, value) VALUES ('version_code', ?1)"
                     " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    s.Bind(1, std::to_string(version)).Step();
}

Entitlements ServerDb::RecordLogin(const std::string& openId, const std::string& unionId, const std::string& name,
                                   std::int64_t now) {
    std::lock_guard lock(_mutex);
    {
        // The update leaves v1 to v5 out, so a returning account keeps its entitlements, while a
        // new one gets the column defaults of 0. The inner block finalises the insert before the
        // row is read back.
        Statement s(_db, "INSERT INTO accounts (open_id, union_id, storo_name, last_login) VALUES (?1, ?2, ?3, ?4)"
                         " ON CONFLICT(open_id) DO UPDATE SET union_id = excluded.union_id,"
                         " storo_name = excluded.storo_name, last_login = excluded.last_login");
        s.Bind(1, openId).Bind(2, unionId).Bind(3, name).Bind(4, now).Step();
    }
    Statement q(_db, "SELECT v1, v2, v3, v4, v5 FROM accounts WHERE open_id = ?1");
    q.Bind(1, openId);
    Entitlements e;
    if (q.Step()) {
        for (int i = 0; i < 5; ++i) e.v[i] = static_cast<int>(q.Int(i));
    }
    return e;
}

// Works for an account that has never logged in: the row is created with the other columns at
// their defaults. For an existing account the names and last login stay as they are.
void ServerDb::SetEntitlements(const std::string& openId, const Entitlements& e) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT INTO accounts (open_id, v1, v2, v3, v4, v5) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                     " ON CONFLICT(open_id) DO UPDATE SET v1 = excluded.v1, v2 = excluded.v2, v3 = excluded.v3,"
                     " v4 = excluded.v4, v5 = excluded.v5");
    s.Bind(1, openId);
    // Parameter 1 is the open ID, so e.v[0] goes to ?2 and e.v[4] to ?6.
    for (int i = 0; i < 5; ++i) s.Bind(i + 2, static_cast<std::int64_t>(e.v[i]));
    s.Step();
}

// Returns nullopt for an unknown account, which differs from a known one whose values are all 0.
std::optional<Entitlements> ServerDb::GetEntitlements(const std::string& openId) {
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT v1, v2, v3, v4, v5 FROM accounts WHERE open_id = ?1");
    q.Bind(1, openId);
    if (!q.Step()) return std::nullopt;
    Entitlements e;
    for (int i = 0; i < 5; ++i) e.v[i] = static_cast<int>(q.Int(i));
    return e;
}

// One save is kept per account; a new one overwrites the content and time of the last.
void ServerDb::StoreCloudSave(const std::string& openId, const std::string& content, std::int64_t now) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT INTO cloud_saves (open_id, content, saved_at) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT(open_id) DO UPDATE SET content = excluded.content, saved_at = excluded.saved_at");
    s.Bind(1, openId).Bind(2, content).Bind(3, now).Step();
}

std::optional<std::string> ServerDb::CloudSave(const std::string& openId) {
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT content FROM cloud_saves WHERE open_id = ?1");
    q.Bind(1, openId);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Only looks, without using up the load; a later TakeCloudLoad decides for itself in one
// statement.
bool ServerDb::CloudLoadTaken(const std::string& openId, std::int64_t day) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "SELECT 1 FROM cloud_loads WHERE open_id = ?1 AND day = ?2");
    s.Bind(1, openId).Bind(2, day);
    return s.Step();
}

bool ServerDb::TakeCloudLoad(const std::string& openId, std::int64_t day) {
    std::lock_guard lock(_mutex);
    // Only a row of an earlier day (or none) is replaced, so one load per account and day.
    Statement s(_db, "INSERT INTO cloud_loads (open_id, day) VALUES (?1, ?2)"
                     " ON CONFLICT(open_id) DO UPDATE SET day = excluded.day WHERE cloud_loads.day <> excluded.day");
    s.Bind(1, openId).Bind(2, day).Step();
    // With day 100 stored, taking day 100 again changes no row and returns false; taking day 101
    // updates the row and returns true.
    return sqlite3_changes(_db) > 0;
}

void ServerDb::AddGiftCode(const std::string& code, const std::string& rewards) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT INTO gift_codes (code, rewards) VALUES (?1, ?2)"
                     " ON CONFLICT(code) DO UPDATE SET rewards = excluded.rewards");
    s.Bind(1, code).Bind(2, rewards).Step();
}

// `rewards` is written only on Granted. `grantable` runs with `_mutex` held and before the
// redemption is recorded, so a refused list does not use up the code for this account. An empty
// `grantable` skips that check.
RedeemResult ServerDb::RedeemGiftCode(const std::string& code, const std::string& openId, std::int64_t now,
                                      std::string& rewards, const std::function<bool(const std::string&)>& grantable) {
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT rewards FROM gift_codes WHERE code = ?1");
    q.Bind(1, code);
    if (!q.Step()) return RedeemResult::Unknown;
    const std::string list = q.Text(0);
    if (grantable && !grantable(list)) return RedeemResult::Unusable;
    Statement s(_db, "INSERT OR IGNORE INTO gift_redemptions (code, open_id, redeemed_at) VALUES (?1, ?2, ?3)");
    s.Bind(1, code).Bind(2, openId).Bind(3, now).Step();
    // OR IGNORE turns a repeated pair into an insert of no rows instead of an error, so zero
    // changes means this account has already redeemed the code.
    if (sqlite3_changes(_db) == 0) return RedeemResult::AlreadyUsed;
    rewards = list;
    return RedeemResult::Granted;
}

void ServerDb::AddSupportCode(const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT OR IGNORE INTO support_codes (code) VALUES (?1)");
    s.Bind(1, code).Step();
}

bool ServerDb::IsSupportCode(const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement q(_db, "SELECT 1 FROM support_codes WHERE code = ?1");
    q.Bind(1, code);
    return q.Step();
}

std::int64_t ServerDb::StoreUpload(const std::string& openId, const std::string& code, const std::string& content,
                                   std::int64_t now) {
    std::lock_guard lock(_mutex);
    Statement s(_db, "INSERT INTO support_uploads (open_id, code, content, uploaded_at) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, openId).Bind(2, code).Bind(3, content).Bind(4, now).Step();
    // The row ID is kept per connection, so it must be read before the lock is released, or
    // another upload could replace it.
    return sqlite3_last_insert_rowid(_db);
}

std::vector<SupportUpload> ServerDb::ListUploads() {
    std::lock_guard lock(_mutex);
    // The cast makes length count bytes; on text it would count characters, giving 1 instead of 3
    // for a three-byte UTF-8 character. The content itself is not returned.
    Statement q(_db, "SELECT id, open_id, code, uploaded_at, length(CAST(content AS BLOB)) FROM support_uploads ORDER BY id");
    std::vector<SupportUpload> out;
    while (q.Step()) {
        out.push_back(SupportUpload{q.Int(0), q.Text(1), q.Text(2), q.Int(3), static_cast<std::size_t>(q.Int(4))});
    }
    return out;
}

}  // namespace server
