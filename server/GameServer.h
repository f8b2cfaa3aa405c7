#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/GiftRewards.h"
#include "server/ConnectionLimits.h"
#include "server/ServerDb.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Form;
class GuardedServer;

// How a path misbehaves in fault-injection mode.
struct Fault {
    enum class Kind : int { Status = 0, Empty = 1, Malformed = 2, Stall = 3 };
    Kind kind = Kind::Status;
    int status = 500;                       // Status: the HTTP status to answer
    std::chrono::milliseconds stall{0};     // Stall: how long to keep the request without an answer
    // Parses "status:CODE", "empty", "malformed" or "stall:MILLISECONDS"; nullopt when malformed.
    static std::optional<Fault> Parse(const std::string& text);
};

// Settings of one server run.
struct ServerConfig {
    std::string uploadKey;                   // the constant that signs cloud uploads (secret)
    std::size_t maxBodyBytes = 4u << 20;     // larger request bodies get 413
    std::optional<std::int64_t> fixedTime;   // the clock answers this Unix time when set
    std::int64_t timeOffset = 0;             // seconds added to the clock
    ConnectionLimits limits;                 // time limits and connection caps against slow clients
};

// The game's HTTP server on 127.0.0.1: version, login, time, cloud save and load, gift codes and
// support uploads, answering in the game's "#"-separated text replies.
class GameServer {
public:
    // Serves with `db`, which must outlive the server.
    GameServer(ServerDb& db, ServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:`port` (0 picks a free port) and serves on a background thread; answers the
    // port. Throws std::runtime_error when the port cannot be bound.
    int Start(int port);
    // Blocks serving on 127.0.0.1:`port` until Stop (the executable's main loop); throws when
    // the port cannot be bound. `onListening` runs with the bound port before serving.
    void Run(int port, const std::function<void(int)>& onListening);
    // Stops serving and releases stalled requests; safe to call twice.
    void Stop();

    // Installs a fault for a path ("/Morvane/Login"), replacing any earlier one.
    void SetFault(const std::string& path, Fault fault);
    // Removes every fault.
    void ClearFaults();
    // Fixes the clock at `unixSeconds`, or frees it with nullopt.
    void SetFixedTime(std::optional<std::int64_t> unixSeconds);
    // Sets the seconds added to the clock.
    void SetTimeOffset(std::int64_t seconds);
    // The server's current Unix time (fixed or real, plus the offset).
    std::int64_t Now() const;

private:
    void Route();
    // Serves POST `path`: decodes the form (400 when malformed) and runs `handler` on it.
    void Handle(const std::string& path, std::function<void(const Form&, httplib::Response&)> handler);
    int Bind(int port);
    bool ApplyFault(const httplib::Request& req, httplib::Response& res);

    ServerDb& _db;
    ServerConfig _config;
    std::unique_ptr<GuardedServer> _http;
    std::set<std::string> _paths;  // the paths served; other methods on them get 405
    std::thread _thread;
    mutable std::mutex _mutex;  // guards _faults and the clock settings
    std::map<std::string, Fault> _faults;
    std::condition_variable _stopSignal;
    bool _stopping = false;
};

// Why the server may not store or hand out `rewards` as a gift code, "" when it may: the list must
// be one the game grants whole (platform::ReadGiftRewards, items judged by `itemType` when given),
// and every entry of a kind the game knows.
std::string GiftCodeFault(const std::string& rewards, const platform::ItemTypeOf& itemType = nullptr);

// The UTC+8 calendar day number of a Unix time (days since 1970-01-01 in UTC+8).
std::int64_t Utc8Day(std::int64_t unixSeconds);

}  // namespace server
