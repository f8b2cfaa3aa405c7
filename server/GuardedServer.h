#pragma once
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/ConnectionLimits.h"

namespace server {

// An httplib server whose connections wait in one poll thread until a whole request (head and
// body) has arrived; only then does a worker run it. A head whose body cannot be waited for that
// way (a transfer coding, "Expect", a bad or oversize length) is answered by the poll thread at
// once. Slow senders and idle kept-alive connections thus hold no worker, each waiting stage has
// its own time limit, and connections are capped in all and per client address (a peer on this
// machine is held to the global cap only). The rest of httplib (routing, parsing, replies) is
// used as it is.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(ConnectionLimits limits);
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    // Closes every connection and joins the poll and worker threads; call once the listening
    // loop has ended. Safe to call twice.
    void Shutdown();
    // Lets up to `backlog` connections wait for accept, far more than httplib's default of 5,
    // so a burst of connections is not met with dropped handshakes; call after binding.
    void WidenBacklog(int backlog);
    // Connections open now, waiting or being served.
    std::size_t OpenConnections() const;

private:
    struct Connection;
    class ConnectionStream;
    using Clock = std::chrono::steady_clock;
    using ConnectionPtr = std::shared_ptr<Connection>;

    // Runs on the listening thread for each accepted socket: admits it to the poll set or closes it.
    bool process_and_close_socket(socket_t sock) override;

    void PollLoop();
    // Moves a waiting connection on when its buffer holds a whole request; _mutex held.
    void Advance(const ConnectionPtr& c, Clock::time_point now);
    // Runs one request of `c` on a worker, then hands the connection back or closes it.
    void Serve(const ConnectionPtr& c);
    // Forgets a connection; its socket closes with the last reference. _mutex held.
    void Drop(const ConnectionPtr& c);
    // Takes a connection off the limits' counts, once. _mutex held.
    void Uncount(Connection& c);
    // Answers `status` for a head whose body is not awaited, and lets the connection linger
    // closed for writing until the peer hangs up. _mutex held.
    void Refuse(const ConnectionPtr& c, int status, Clock::time_point now);
    void Wake() const;

    const ConnectionLimits _limits;
    mutable std::mutex _mutex;  // guards _connections, the counts, _stopping and every waiting connection
    std::map<int, ConnectionPtr> _connections;
    std::map<std::string, std::size_t> _perAddress;  // counted connections of addresses held to their own cap
    std::size_t _counted = 0;                         // connections counted against the global cap
    bool _stopping = false;
    bool _shutDown = false;
    int _wakeFd = -1;  // an eventfd that interrupts the poll
    std::unique_ptr<httplib::ThreadPool> _workers;
    std::thread _poller;
};

}  // namespace server
