#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/server/ServerHarness.h"

namespace {

using namespace std::chrono_literals;
using Result = std::pair<std::string, std::string>;

constexpr std::string_view kVersionRequest =
    "POST /Morvane/VersionCode HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";

// A plain TCP connection to the server on 127.0.0.1, sent from the loopback address `from`, so
// that one test can play several client addresses.
class RawConnection {
public:
    RawConnection(const char* from, int port) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::bind(_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(_fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawConnection() { ::close(_fd); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return _connected; }

    bool Send(std::string_view bytes) {
        return ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Whether the server closed the connection within `wait`; bytes it sent first are dropped.
    bool ClosedWithin(std::chrono::milliseconds wait) {
        const auto end = std::chrono::steady_clock::now() + wait;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return true;
        }
    }

    // Reads one reply whose body is `bodyBytes` long; "" when none came within two seconds.
    std::string ReadReply(std::size_t bodyBytes) {
        std::string reply;
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (std::chrono::steady_clock::now() < end) {
            const std::size_t head = reply.find("\r\n\r\n");
            if (head != std::string::npos && reply.size() >= head + 4 + bodyBytes) return reply;
            pollfd p{_fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(n));
        }
        return "";
    }

private:
    int _fd;
    bool _connected = false;
};

using Connections = std::vector<std::unique_ptr<RawConnection>>;

Connections Open(const char* from, int port, int count, std::string_view first = {}) {
    Connections out;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_unique<RawConnection>(from, port);
        EXPECT_TRUE(c->connected()) << from;
        if (!first.empty()) c->Send(first);
        out.push_back(std::move(c));
    }
    return out;
}

// Connections of `group` the server has closed, waiting up to `wait` for at least `expected`.
int ClosedByServer(Connections& group, int expected, std::chrono::milliseconds wait) {
    std::vector<bool> closed(group.size(), false);
    int count = 0;
    const auto end = std::chrono::steady_clock::now() + wait;
    do {
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (!closed[i] && group[i]->ClosedWithin(0ms)) {
                closed[i] = true;
                ++count;
            }
        }
        if (count >= expected) break;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return count;
}

TEST(SlowClients, HoldNoWorkerSoOthersAreStillAnsweredPromptly) {
    // Two workers only, and waiting limits far beyond the test: every slow connection below is
    // still open while the other client is served.
    server::ConnectionLimits limits;
    limits.workers = 2;
    limits.headTimeout = limits.bodyTimeout = limits.idleTimeout = 60s;
    limits.maxPerAddress = 64;
    ServerHarness s(3s, 4u << 20, limits);

    // Kept-alive connections that were answered once and then say nothing more.
    Connections idle = Open("127.0.0.4", s.port, 8, kVersionRequest);
    for (auto& c : idle) EXPECT_NE(c->ReadReply(1).find("200 OK"), std::string::npos);
    // Requests whose head trickles in a byte at a time, never ending.
    Connections drip = Open("127.0.0.2", s.port, 64);
    std::atomic<bool> dripping{true};
    std::thread dripper([&] {
        const std::string head = "POST /Common/Time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (std::size_t k = 0; dripping; ++k) {
            for (auto& c : drip) c->Send(head.substr(k % head.size(), 1));
            std::this_thread::sleep_for(50ms);
        }
    });
    // Requests whose body stops a few bytes in, from an address that opens 16 more than it may.
    Connections half = Open("127.0.0.3", s.port, 80,
                            "POST /Morvane/Login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\nopen_id=a");

    // Each request is answered within the client's 3-second limit.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Result("", "1")) << i;
    EXPECT_EQ(s.Post("/Morvane/Login", {{"open_id", "a"}, {"union_id", "u"}, {"storo_name", "n"}}),
              Result("", "200#0#0#0#0#0"));

    // Past its cap an address gets no more connections; those it has stay open.
    EXPECT_EQ(ClosedByServer(half, 16, 5s), 16);
    EXPECT_EQ(ClosedByServer(drip, 1, 0ms), 0);
    EXPECT_EQ(ClosedByServer(idle, 1, 0ms), 0);
    dripping = false;
    dripper.join();
}

TEST(SlowClients, EachWaitingStageHasItsTimeLimit) {
    server::ConnectionLimits limits;
    limits.headTimeout = limits.bodyTimeout = limits.idleTimeout = 300ms;
    ServerHarness s(3s, 4u << 20, limits);
    const struct {
        const char* what;
        std::string_view sent;
        std::size_t replyBody;  // a reply is read first when set
    } cases[] = {
        {"nothing sent", "", 0},
        {"part of a head", "POST /Common/Time HTTP/1.1\r\nHost: 127.0.0.1\r\n", 0},
        {"part of a body", "POST /Morvane/Login HTTP/1.1\r\nContent-Length: 100\r\n\r\nopen_id=a", 0},
        {"kept alive after a reply", kVersionRequest, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection raw("127.0.0.1", s.port);
        ASSERT_TRUE(raw.connected());
        if (!c.sent.empty()) raw.Send(c.sent);
        if (c.replyBody) {
            EXPECT_NE(raw.ReadReply(c.replyBody).find("200 OK"), std::string::npos);
        }
        EXPECT_FALSE(raw.ClosedWithin(100ms));
        EXPECT_TRUE(raw.ClosedWithin(5s));
    }

    // A head that keeps trickling in is closed all the same: its limit runs from its first byte.
    RawConnection drip("127.0.0.1", s.port);
    const std::string head = "POST /Common/Time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    bool closed = false;
    for (std::size_t k = 0; k < 100 && !closed; ++k) {
        drip.Send(head.substr(k % head.size(), 1));
        closed = drip.ClosedWithin(50ms);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Result("", "1"));
}

}  // namespace
