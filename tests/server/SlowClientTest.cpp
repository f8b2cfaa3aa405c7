#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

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

    bool Connected() const { return _connected; }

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
    // (Every reply read here is due at once; two seconds only end a test that would hang.)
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

// `clients` honest clients from 127.0.0.1 posting 20 logins each over kept-alive connections,
// which the server closes after a few requests and the client opens again at once; answers
// the requests that failed.
int HonestLoad(int port, int clients) {
    std::atomic<int> failures{0};
    std::vector<std::thread> load;
    for (int c = 0; c < clients; ++c) {
        load.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(3, 0);
            const std::string form = "open_id=load" + std::to_string(c) + "&union_id=u&storo_name=n";
            for (int i = 0; i < 20; ++i) {
                auto res = client.Post("/Morvane/Login", form, "application/x-www-form-urlencoded");
                if (!res || res->status != 200 || res->body != "200#0#0#0#0#0") ++failures;
            }
        });
    }
    for (auto& t : load) t.join();
    return failures.load();
}

Connections Open(const char* from, int port, int count, std::string_view first = {}) {
    Connections out;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_unique<RawConnection>(from, port);
        EXPECT_TRUE(c->Connected()) << from;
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
    limits.limitLoopbackPerAddress = true;  // each loopback address plays a client of its own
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
        ASSERT_TRUE(raw.Connected());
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

// A head the poll thread will not wait for a body after: it is answered at once, by a status
// that says why, and the connection closes without a worker ever waiting for it.
TEST(SlowClients, HeadsWhoseBodyIsNotAwaitedAreAnsweredAtOnce) {
    server::ConnectionLimits limits;
    limits.workers = 1;
    limits.headTimeout = limits.bodyTimeout = limits.idleTimeout = 60s;
    ServerHarness s(3s, 1000, limits);
    const std::string post = "POST /Morvane/Login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n";
    const struct {
        const char* what;
        std::string head;
        const char* status;
        const char* body;
    } cases[] = {
        {"chunked", post + "Transfer-Encoding: chunked\r\n\r\n7\r\nopen_id", "411 Length Required", "411#请求须给出长度"},
        {"chunked and a length", post + "Content-Length: 9\r\nTransfer-Encoding: chunked\r\n\r\n", "411 ", "411#"},
        {"100-continue", post + "Content-Length: 9\r\nExpect: 100-continue\r\n\r\n", "417 Expectation Failed",
         "417#不支持 Expect"},
        {"over the limit", post + "Content-Length: 1001\r\n\r\nopen_id=a", "413 Payload Too Large", "413#请求过大"},
        {"far over the limit", post + "Content-Length: 99999999999999999999999\r\n\r\n", "413 ", "413#"},
        {"not a number", post + "Content-Length: 12abc\r\n\r\nopen_id=a", "400 Bad Request", "400#请求格式错误"},
        {"negative", post + "Content-Length: -1\r\n\r\n", "400 ", "400#"},
        {"empty", post + "Content-Length:\r\n\r\n", "400 ", "400#"},
        {"two lengths", post + "Content-Length: 9\r\nContent-Length: 90\r\n\r\nopen_id=a", "400 ", "400#"},
    };
    // Held open after their replies, each beside the others: the one worker stays free throughout.
    Connections held;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto raw = std::make_unique<RawConnection>("127.0.0.1", s.port);
        ASSERT_TRUE(raw->Connected());
        raw->Send(c.head);
        const std::string reply = raw->ReadReply(std::string_view(c.body).size());
        EXPECT_EQ(reply.rfind(std::string("HTTP/1.1 ") + c.status, 0), 0u) << reply;
        EXPECT_NE(reply.find(c.body), std::string::npos) << reply;
        EXPECT_TRUE(raw->ClosedWithin(2s));
        held.push_back(std::move(raw));
    }
    EXPECT_EQ(s.Post("/Morvane/VersionCode", {}), Result("", "1"));

    // A client that goes on sending its oversize body still reads the refusal.
    RawConnection big("127.0.0.1", s.port);
    big.Send(post + "Content-Length: 5000000\r\n\r\n");
    const std::string chunk(64 << 10, 'x');
    for (int i = 0; i < 8; ++i) big.Send(chunk);
    EXPECT_NE(big.ReadReply(std::string_view("413#请求过大").size()).find("413#请求过大"), std::string::npos);
}

// Loopback clients are this machine's, the game's among them: they share the global limit only,
// so honest clients beyond the per-address limit are all served, and the game's login gets
// through beside reconnecting slow and chunked senders from its own and a second address.
TEST(SlowClients, TheGameIsServedBesideLocalAttackers) {
    server::ConnectionLimits limits;
    limits.headTimeout = limits.idleTimeout = 300ms;  // so the slow senders are closed and reconnect often
    ServerHarness s(3s, 4u << 20, limits);
    ASSERT_EQ(limits.maxPerAddress, 64u);

    std::atomic<bool> attacking{true};
    std::atomic<int> reconnects{0};
    // Reconnecting attackers, all bounded by the flag and by 60 s.
    auto attack = [&](const char* from, int count, std::string opening, std::string drip) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        Connections group = Open(from, s.port, count, opening);
        for (std::size_t k = 0; attacking && std::chrono::steady_clock::now() < giveUp; ++k) {
            for (auto& c : group) {
                if (c->ClosedWithin(0ms)) {
                    c = std::make_unique<RawConnection>(from, s.port);
                    c->Send(opening);
                    ++reconnects;
                } else if (!drip.empty()) {
                    c->Send(drip.substr(k % drip.size(), 1));
                }
            }
            std::this_thread::sleep_for(20ms);
        }
    };
    std::thread slow(attack, "127.0.0.1", 64, "POST /Common/Time HTTP/1.1\r\n", "Host: 127.0.0.1\r\nX-Pad: ");
    std::thread chunked(attack, "127.0.0.2", 32,
                        "POST /Morvane/Login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nopen_", "");
    std::this_thread::sleep_for(500ms);  // the attackers are at full strength

    for (const int clients : {64, 80}) {
        SCOPED_TRACE(std::to_string(clients) + " honest clients");
        std::atomic<int> failures{-1};
        std::thread load([&] { failures = HonestLoad(s.port, clients); });
        EXPECT_EQ(s.Post("/Morvane/Login", {{"open_id", "player"}, {"union_id", "u"}, {"storo_name", "侠客"}}),
                  Result("", "200#0#0#0#0#0"));
        load.join();
        EXPECT_EQ(failures.load(), 0);
    }
    attacking = false;
    slow.join();
    chunked.join();
    EXPECT_GT(reconnects.load(), 64);  // the attackers were closed and came back
}

// Where each address is held to its cap, a client at the cap that reconnects after a connection
// the server closed is let in: the closing one no longer counts once its last reply is on its way.
TEST(SlowClients, AClientAtItsAddressCapReconnectsFreely) {
    server::ConnectionLimits limits;
    limits.limitLoopbackPerAddress = true;
    ServerHarness s(3s, 4u << 20, limits);
    EXPECT_EQ(HonestLoad(s.port, static_cast<int>(limits.maxPerAddress)), 0);
}

}  // namespace
