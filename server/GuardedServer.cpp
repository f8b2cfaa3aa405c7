#include "server/GuardedServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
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
    Closing = 4,  // answered at once and shut for writing; what still comes in is read and dropped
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

// What the poll thread does once a request's head is in: it waits for `length` body bytes, or,
// when `refusal` is set, answers that status at once and closes. A body it cannot wait for
// (one of a transfer coding, one sent only after "100 Continue", one of no valid length or over
// `maxBody`) is refused here, so that no worker ever waits for a body.
struct BodyPlan {
    std::size_t length = 0;
    int refusal = 0;
};

BodyPlan BodyToAwait(std::string_view head, std::size_t maxBody) {
    std::optional<std::string_view> length;
    std::size_t start = head.find("\r\n");
    while (start != std::string_view::npos && start + 2 < head.size()) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end == std::string_view::npos ? end : end - start - 2);
        start = end;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) return {0, 411};
        if (EqualsIgnoringCase(name, "Expect")) return {0, 417};
        if (EqualsIgnoringCase(name, "Content-Length")) {
            // Two lengths that disagree leave the body's end in doubt.
            if (length && *length != value) return {0, 400};
            length = value;
        }
    }
    if (!length) return {};
    if (length->empty() || length->find_first_not_of("0123456789") != std::string_view::npos) return {0, 400};
    std::string_view digits = *length;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // More digits than the limit has cannot be a length within it.
    if (digits.size() > std::to_string(maxBody).size()) return {0, 413};
    const std::size_t bytes = std::stoull(std::string(digits));
    if (bytes > maxBody) return {0, 413};
    return {bytes, 0};
}

// The whole reply the poll thread sends for a refused head, the body in the form the handlers use.
std::string RefusalReply(int status) {
    const char* reason = "Bad Request";
    const char* body = "400#请求格式错误";
    switch (status) {
        case 411: reason = "Length Required"; body = "411#请求须给出长度"; break;
        case 413: reason = "Payload Too Large"; body = "413#请求过大"; break;
        case 417: reason = "Expectation Failed"; body = "417#不支持 Expect"; break;
        default: break;
    }
    const std::string_view text(body);
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(text.size()) +
           "\r\nConnection: close\r\n\r\n" + std::string(text);
}

// Whether a peer is on this machine: 127.0.0.0/8, ::1, or 127.x.y.z mapped into IPv6.
bool IsLoopback(const sockaddr_storage& addr) {
    if (addr.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(addr);
        return (ntohl(v4.sin_addr.s_addr) >> 24) == 127;
    }
    if (addr.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(addr).sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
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
    bool perAddress = false;  // held to the per-address limit
    bool counted = false;     // counts against the limits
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
    ConnectionStream(Connection& c, const ConnectionLimits& limits) : _c(c), _limits(limits) {}

    // The whole request is in the buffer before a worker runs it: nothing is waited for.
    bool is_readable() const override { return _c.consumed < _c.buffer.size(); }

    bool is_writable() const override { return WaitWritable(); }

    ssize_t read(char* ptr, size_t size) override {
        if (_c.consumed < _c.buffer.size()) {
            const std::size_t n = std::min(size, _c.buffer.size() - _c.consumed);
            std::memcpy(ptr, _c.buffer.data() + _c.consumed, n);
            _c.consumed += n;
            return static_cast<ssize_t>(n);
        }
        // A parser that wants more than the poll thread waited for fails the request at once
        // rather than holding the worker.
        return -1;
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
    _counted = 0;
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
    // A peer on this machine is the player's own: the game and the local tools share the
    // loopback addresses with anything else running here, so only the global limit holds them.
    c->perAddress = _limits.limitLoopbackPerAddress || !IsLoopback(addr);
    std::lock_guard lock(_mutex);
    const auto counted = _perAddress.find(c->address);
    const std::size_t mine = counted == _perAddress.end() ? 0 : counted->second;
    if (_stopping || _counted >= _limits.maxConnections || (c->perAddress && mine >= _limits.maxPerAddress))
        return false;
    c->counted = true;
    ++_counted;
    if (c->perAddress) ++_perAddress[c->address];
    c->deadline = Clock::now() + _limits.idleTimeout;
    _connections[sock] = c;
    Wake();
    return true;
}

void GuardedServer::Uncount(Connection& c) {
    if (!c.counted) return;
    c.counted = false;
    --_counted;
    if (!c.perAddress) return;
    const auto counted = _perAddress.find(c.address);
    if (counted != _perAddress.end() && --counted->second == 0) _perAddress.erase(counted);
}

void GuardedServer::Drop(const ConnectionPtr& c) {
    const auto it = _connections.find(c->fd);
    if (it == _connections.end() || it->second != c) return;
    _connections.erase(it);
    Uncount(*c);
}

void GuardedServer::Refuse(const ConnectionPtr& c, int status, Clock::time_point now) {
    // A few hundred bytes: the socket's buffer takes them whole, or the peer is gone.
    const std::string reply = RefusalReply(status);
    if (::send(c->fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(reply.size())) {
        Drop(c);
        return;
    }
    // Closing at once, with the body still arriving, would reset the connection and could
    // discard the reply before the client reads it: the write side is shut, and what comes in
    // is read and dropped until the peer closes or the linger time is over.
    ::shutdown(c->fd, SHUT_WR);
    c->buffer.clear();
    c->stage = Stage::Closing;
    c->deadline = now + _limits.lingerTimeout;
}

void GuardedServer::Advance(const ConnectionPtr& c, Clock::time_point now) {
    if (c->stage == Stage::Waiting || c->stage == Stage::Head) {
        const std::size_t end = c->buffer.find("\r\n\r\n");
        if (end == std::string::npos || end + 4 > _limits.maxHeadBytes) {
            if (c->buffer.size() > _limits.maxHeadBytes) Drop(c);
            return;
        }
        const std::size_t head = end + 4;
        const BodyPlan body = BodyToAwait(std::string_view(c->buffer).substr(0, head), payload_max_length_);
        if (body.refusal != 0) {
            Refuse(c, body.refusal, now);
            return;
        }
        c->needed = head + body.length;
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
        // A connection that closes after this reply no longer counts: the client may reconnect
        // as soon as it reads the reply, before this worker gets to drop it.
        if (closeConnection) Uncount(*c);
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
            if (n < 0 || c->stage == Stage::Closing) continue;
            c->buffer.append(chunk, static_cast<std::size_t>(n));
            if (c->stage == Stage::Waiting) {
                c->stage = Stage::Head;
                c->deadline = now + _limits.headTimeout;
            }
            Advance(c, now);
        }
        // A connection past its stage's time limit is closed: a slow head, a slow body, idle, or
        // lingering after a refusal.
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
