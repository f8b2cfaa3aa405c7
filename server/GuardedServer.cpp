#include "server/GuardedServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace server {

namespace {

enum class Stage : int {
    Waiting = 0,  // no byte of the next request yet
    Head = 1,     // part of a request head
    Body = 2,     // a whole head, waiting for the body it announced
    Busy = 3,     // handed to a worker
};

// Runs each task at once on the calling thread: the listening loop only admits connections.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

// Milliseconds from `now` to `deadline` for poll(), 0 when it has passed.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline, std::chrono::steady_clock::time_point now) {
    if (deadline <= now) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    return static_cast<int>(std::min<long long>(ms, 60'000));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The body length the poll thread should wait for after `head`, or nullopt when the worker reads
// the body itself: a chunked body, one sent only after "100 Continue", or a length httplib
// refuses (too large, or not a number) without reading it.
std::optional<std::size_t> BodyToAwait(std::string_view head, std::size_t maxBody) {
    std::size_t length = 0;
    std::size_t start = head.find("\r\n");
    while (start != std::string_view::npos && start + 2 < head.size()) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end == std::string_view::npos ? end : end - start - 2);
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) return std::nullopt;
        if (EqualsIgnoringCase(name, "Expect") && EqualsIgnoringCase(value, "100-continue")) return std::nullopt;
        if (EqualsIgnoringCase(name, "Content-Length")) {
            if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string_view::npos)
                return std::nullopt;
            length = std::stoull(std::string(value));
            if (length > maxBody) return std::nullopt;
        }
    }
    return length;
}

}  // namespace

struct GuardedServer::Connection {
    explicit Connection(int socket) : fd(socket) {}
    ~Connection() { ::close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int fd;
    std::string address;  // the peer's numeric address
    int port = 0;
    std::string buffer;         // bytes read ahead of the parser
    std::size_t consumed = 0;   // of `buffer`, by the request being served
    Stage stage = Stage::Waiting;
    Clock::time_point deadline;  // when the waiting stage ends the connection
    std::size_t needed = 0;      // head and body bytes the body stage waits for
    std::size_t served = 0;      // requests answered on this connection
};

// The stream httplib parses one request from and writes its reply to: the bytes read ahead
// first, then the socket, each direction within its time limit.
class GuardedServer::ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(Connection& c, const ConnectionLimits& limits)
        : _c(c), _limits(limits), _readDeadline(Clock::now() + limits.bodyTimeout) {}

    bool is_readable() const override {
        if (_c.consumed < _c.buffer.size()) return true;
        pollfd p{_c.fd, POLLIN, 0};
        return ::poll(&p, 1, MillisecondsUntil(_readDeadline, Clock::now())) == 1;
    }

    bool is_writable() const override { return WaitWritable(); }

    ssize_t read(char* ptr, size_t size) override {
        if (_c.consumed < _c.buffer.size()) {
            const std::size_t n = std::min(size, _c.buffer.size() - _c.consumed);
            std::memcpy(ptr, _c.buffer.data() + _c.consumed, n);
            _c.consumed += n;
            return static_cast<ssize_t>(n);
        }
        // What the poll thread did not wait for (a chunked body, or one sent after
        // "100 Continue") is read here, within the body's time limit.
        while (true) {
            pollfd p{_c.fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, MillisecondsUntil(_readDeadline, Clock::now()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return -1;
            const ssize_t n = ::recv(_c.fd, ptr, size, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            return n;
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        std::size_t sent = 0;
        while (sent < size) {
            if (!WaitWritable()) return -1;
            const ssize_t n = ::send(_c.fd, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR) continue;
                return -1;
            }
            sent += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _c.address;
        port = _c.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        char host[NI_MAXHOST] = {};
        char serv[NI_MAXSERV] = {};
        if (::getsockname(_c.fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0 &&
            ::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                          NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host;
            port = std::atoi(serv);
        }
    }

    socket_t socket() const override { return _c.fd; }

private:
    // Waits, within the reply's time limit, until the socket takes more bytes. False when the
    // limit passed or the peer hung up: a reply it can no longer read counts as not delivered.
    bool WaitWritable() const {
        if (!_writeDeadline) _writeDeadline = Clock::now() + _limits.writeTimeout;
        while (true) {
            pollfd p{_c.fd, POLLOUT | POLLRDHUP, 0};
            const int ready = ::poll(&p, 1, MillisecondsUntil(*_writeDeadline, Clock::now()));
            if (ready < 0 && errno == EINTR) continue;
            return ready == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0;
        }
    }

    Connection& _c;
    const ConnectionLimits& _limits;
    const Clock::time_point _readDeadline;
    mutable std::optional<Clock::time_point> _writeDeadline;
};

GuardedServer::GuardedServer(ConnectionLimits limits)
    : _limits(limits), _wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (_wakeFd < 0) throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
    // httplib owns and deletes the queue it gets here.
    new_task_queue = [] { return new InlineQueue(); };
    set_keep_alive_timeout(std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(_limits.idleTimeout).count()));
    _workers = std::make_unique<httplib::ThreadPool>(std::max<std::size_t>(1, _limits.workers));
    _poller = std::thread([this] { PollLoop(); });
}

GuardedServer::~GuardedServer() {
    Shutdown();
    ::close(_wakeFd);
}

void GuardedServer::Shutdown() {
    {
        std::lock_guard lock(_mutex);
        if (_shutDown) return;
        _shutDown = true;
        _stopping = true;
        // Requests being served fail at their next read or write.
        for (const auto& entry : _connections) ::shutdown(entry.first, SHUT_RDWR);
    }
    Wake();
    if (_poller.joinable()) _poller.join();
    _workers->shutdown();
    std::lock_guard lock(_mutex);
    _connections.clear();
    _perAddress.clear();
}

std::size_t GuardedServer::OpenConnections() const {
    std::lock_guard lock(_mutex);
    return _connections.size();
}

void GuardedServer::WidenBacklog(int backlog) {
    const socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, backlog);
}

void GuardedServer::Wake() const { ::eventfd_write(_wakeFd, 1); }

bool GuardedServer::process_and_close_socket(socket_t sock) {
    auto c = std::make_shared<Connection>(sock);  // closes the socket on every way out
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    char host[NI_MAXHOST] = {};
    char serv[NI_MAXSERV] = {};
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return false;
    c->address = host;
    c->port = std::atoi(serv);
    std::lock_guard lock(_mutex);
    const auto counted = _perAddress.find(c->address);
    const std::size_t mine = counted == _perAddress.end() ? 0 : counted->second;
    if (_stopping || _connections.size() >= _limits.maxConnections || mine >= _limits.maxPerAddress) return false;
    ++_perAddress[c->address];
    c->deadline = Clock::now() + _limits.idleTimeout;
    _connections[sock] = c;
    Wake();
    return true;
}

void GuardedServer::Drop(const ConnectionPtr& c) {
    const auto it = _connections.find(c->fd);
    if (it == _connections.end() || it->second != c) return;
    _connections.erase(it);
    const auto counted = _perAddress.find(c->address);
    if (counted != _perAddress.end() && --counted->second == 0) _perAddress.erase(counted);
}

void GuardedServer::Advance(const ConnectionPtr& c, Clock::time_point now) {
    if (c->stage == Stage::Waiting || c->stage == Stage::Head) {
        const std::size_t end = c->buffer.find("\r\n\r\n");
        if (end == std::string::npos || end + 4 > _limits.maxHeadBytes) {
            if (c->buffer.size() > _limits.maxHeadBytes) Drop(c);
            return;
        }
        const std::size_t head = end + 4;
        const auto body = BodyToAwait(std::string_view(c->buffer).substr(0, head), payload_max_length_);
        // Without a length to wait for, the worker reads the body itself as soon as the head is in.
        c->needed = head + body.value_or(0);
        c->stage = Stage::Body;
        c->deadline = now + _limits.bodyTimeout;
    }
    if (c->stage == Stage::Body && c->buffer.size() >= c->needed) {
        c->stage = Stage::Busy;
        _workers->enqueue([this, c] { Serve(c); });
    }
}

void GuardedServer::Serve(const ConnectionPtr& c) {
    bool closeConnection = true;
    {
        std::lock_guard lock(_mutex);
        closeConnection = _stopping || ++c->served >= keep_alive_max_count_;
    }
    bool connectionClosed = false;
    bool ok = false;
    try {
        ConnectionStream stream(*c, _limits);
        ok = process_request(stream, closeConnection, connectionClosed, nullptr);
    } catch (const std::exception&) {
        ok = false;
    }
    std::lock_guard lock(_mutex);
    c->buffer.erase(0, c->consumed);
    c->consumed = 0;
    if (!ok || closeConnection || connectionClosed || _stopping) {
        Drop(c);
        return;
    }
    // Kept alive: back to the poll thread, which holds no worker while it waits.
    const auto now = Clock::now();
    c->stage = c->buffer.empty() ? Stage::Waiting : Stage::Head;
    c->deadline = now + (c->buffer.empty() ? _limits.idleTimeout : _limits.headTimeout);
    Advance(c, now);
    Wake();
}

void GuardedServer::PollLoop() {
    std::vector<pollfd> fds;
    std::vector<ConnectionPtr> polled;
    std::vector<ConnectionPtr> expired;
    char chunk[64 * 1024];
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        auto now = Clock::now();
        auto next = now + std::chrono::seconds(60);
        fds.assign(1, pollfd{_wakeFd, POLLIN, 0});
        polled.clear();
        for (const auto& [fd, c] : _connections) {
            if (c->stage == Stage::Busy) continue;
            fds.push_back(pollfd{fd, POLLIN, 0});
            polled.push_back(c);
            next = std::min(next, c->deadline);
        }
        lock.unlock();
        ::poll(fds.data(), fds.size(), MillisecondsUntil(next, now));
        lock.lock();
        if (_stopping) break;
        if (fds[0].revents != 0) {
            eventfd_t ignored = 0;
            ::eventfd_read(_wakeFd, &ignored);
        }
        now = Clock::now();
        for (std::size_t i = 1; i < fds.size(); ++i) {
            const ConnectionPtr& c = polled[i - 1];
            if (fds[i].revents == 0 || c->stage == Stage::Busy) continue;
            // One chunk per connection and round, so a fast sender does not starve the others.
            const ssize_t n = ::recv(c->fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                Drop(c);
                continue;
            }
            if (n < 0) continue;
            c->buffer.append(chunk, static_cast<std::size_t>(n));
            if (c->stage == Stage::Waiting) {
                c->stage = Stage::Head;
                c->deadline = now + _limits.headTimeout;
            }
            Advance(c, now);
        }
        // A connection past its stage's time limit is closed: a slow head, a slow body, or idle.
        expired.clear();
        for (const auto& [fd, c] : _connections) {
            if (c->stage != Stage::Busy && c->deadline <= now) expired.push_back(c);
        }
        for (const auto& c : expired) Drop(c);
        expired.clear();  // the last references: their sockets close here
        polled.clear();
    }
}

}  // namespace server
