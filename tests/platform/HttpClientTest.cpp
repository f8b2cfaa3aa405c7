/*
 * Tests form encoding, the fake HTTP client and the libcurl client. The fake queues requests,
 * takes scripted answers and hands them to callbacks in Poll, so its tests need no network. The
 * libcurl tests use real loopback sockets: OneReplyServer sends one body of a chosen size, and a
 * closed port gives a refused connection. In both clients a callback receives an error text and a
 * body, with an empty error meaning success.
 */
#include "platform/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "tests/support/LoopbackPort.h"

namespace {

using platform::FakeHttpClient;
using platform::FakeHttpReply;
using platform::FakeHttpRequest;
using platform::UrlEncodeForm;

TEST(UrlEncodeForm, KeepsFieldOrderAndEncodesUtf8) {
    EXPECT_EQ(UrlEncodeForm({}), "");
    // Fields stay in the order given: sorting by name would put code first.
    EXPECT_EQ(UrlEncodeForm({{"open_id", "b"}, {"code", "a"}}), "open_id=b&code=a");
    // A space becomes "+", and each UTF-8 byte is escaped on its own, so one Chinese character
    // gives three escapes.
    EXPECT_EQ(UrlEncodeForm({{"storo_name", "少侠 A"}}), "storo_name=%E5%B0%91%E4%BE%A0+A");
    // A literal plus must become %2B, or the receiver would decode it as a space.
    EXPECT_EQ(UrlEncodeForm({{"content", R"({"a":"x&y=z#1$2+%"})"}}),
              "content=%7B%22a%22%3A%22x%26y%3Dz%231%242%2B%25%22%7D");
    EXPECT_EQ(UrlEncodeForm({{"empty", ""}}), "empty=");
}

TEST(FakeHttpClient, CompletionsRunOnlyInPoll) {
    FakeHttpClient http;
    std::vector<std::pair<std::string, std::string>> calls;
    auto record = [&](const std::string& err, const std::string& body) { calls.emplace_back(err, body); };
    http.PostForm("http://s/Morvane/Login", {{"open_id", "a"}, {"union_id", "b"}}, record);
    http.Get("http://s/x", "q=1", record);
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_EQ(http.Sent()[0].body, "open_id=a&union_id=b");
    EXPECT_EQ(http.Sent()[0].form.size(), 2u);
    // The query is passed separately, and Get joins it to the address with "?".
    EXPECT_EQ(http.Sent()[1].url, "http://s/x?q=1");
    EXPECT_EQ(http.InFlight(), 2u);

    // Answers go to the oldest unanswered request first, so the reply belongs to the post and the
    // failure to the get.
    http.ReplyNext("200#1#0#1#0#1");
    http.FailNext("HTTP/1.1 404 error");
    // Giving an answer only stores it; no callback has run until Poll.
    EXPECT_TRUE(calls.empty());
    http.Poll();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(std::string(), std::string("200#1#0#1#0#1")));
    EXPECT_EQ(calls[1], std::make_pair(std::string("HTTP/1.1 404 error"), std::string()));
    EXPECT_EQ(http.InFlight(), 0u);
    // With nothing left to answer, a reply is a mistake in the test and throws.
    EXPECT_THROW(http.ReplyNext("x"), std::logic_error);
}

TEST(FakeHttpClient, ResponderAnswersAndCallbacksMayPostAgain) {
    FakeHttpClient http;
    http.SetResponder([](const FakeHttpRequest& r) -> std::optional<FakeHttpReply> {
        if (r.url.ends_with("/Common/Time")) return FakeHttpReply::Body("1700000000");
        // Returning nullopt leaves the request waiting for a manual ReplyNext.
        return std::nullopt;
    });
    std::string time;
    http.PostForm("http://s/Common/Time", {}, [&](const std::string&, const std::string& body) {
        time = body;
        // Posts from inside a callback, so Poll has to cope with its queue growing while it
        // delivers answers.
        http.PostForm("http://s/Morvane/Login", {}, nullptr);  // left pending by the responder
    });
    EXPECT_EQ(http.Sent()[0].body, "");
    http.Poll();
    EXPECT_EQ(time, "1700000000");
    // The time request is finished; only the login posted by its callback is still waiting.
    EXPECT_EQ(http.Unanswered(), 1u);
    EXPECT_EQ(http.NextUnanswered().url, "http://s/Morvane/Login");
    http.ReplyNext("ignored");  // an empty callback is fire and forget
    http.Poll();
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(FakeHttpClient, ThrowingCallbackKeepsLaterAnswersForTheNextPoll) {
    FakeHttpClient http;
    int second = 0;
    http.PostForm("http://s/a", {}, [](const std::string&, const std::string&) { throw std::runtime_error("bad"); });
    http.PostForm("http://s/b", {}, [&](const std::string&, const std::string&) { ++second; });
    http.ReplyNext("1");
    http.ReplyNext("2");
    // The exception leaves Poll before the second callback runs, but the second answer stays
    // queued.
    EXPECT_THROW(http.Poll(), std::runtime_error);
    EXPECT_EQ(second, 0);
    // Does not throw again, so the failed callback was dropped before or as it ran.
    http.Poll();
    EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

// A one-connection HTTP server on a free port of 127.0.0.1 that answers with `bodySize` bytes.
class OneReplyServer {
public:
    // Binds and listens before the thread starts, so Url is valid on return and a client may
    // connect even before accept is reached.
    explicit OneReplyServer(std::size_t bodySize) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 makes the system pick a free port, which getsockname reads back below.
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 1);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this, bodySize] {
            const int client = ::accept(_listener, nullptr, nullptr);
            // Reached when the destructor shuts the listener down before any client has come.
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // The blank line ends the headers, and a GET has no body after it. One recv may bring
            // only part of them, so the pieces are collected.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bodySize) + "\r\nConnection: close\r\n\r\n";
            reply.append(bodySize, 'x');
            // send may take less than it was offered, so the loop goes on from the first unsent
            // byte.
            for (std::size_t sent = 0; sent < reply.size();) {
                // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
                // SIGPIPE and could end the whole test process.
                const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;  // the client stopped reading
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        });
    }
    ~OneReplyServer() {
        ::shutdown(_listener, SHUT_RDWR);
        // The shutdown before this wakes a waiting accept, so the join can finish. The listener is
        // closed only afterwards, while no thread uses it any more.
        _thread.join();
        ::close(_listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/big"; }

private:
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

}  // namespace

TEST(CurlHttpClient, AReplyPastTheCapEndsWithAnErrorAndNoBody) {
    // One size is 1 MiB, which must arrive whole; the other is a single byte past the cap.
    for (const std::size_t size : {std::size_t{1} << 20, platform::CurlHttpClient::kMaxReplyBytes + 1}) {
        // Declared before the client so that it is destroyed after it, when the client no longer
        // holds the connection.
        OneReplyServer server(size);
        platform::CurlHttpClient client(std::chrono::seconds(10));
        std::optional<std::pair<std::string, std::string>> answer;
        client.Get(server.Url(), "", [&](const std::string& err, const std::string& body) { answer.emplace(err, body); });
        client.RunUntilIdle(std::chrono::seconds(10));
        // answer stays empty if the callback never ran, and reading it below would then be
        // undefined.
        ASSERT_TRUE(answer) << size;
        if (size <= platform::CurlHttpClient::kMaxReplyBytes) {
            EXPECT_EQ(answer->first, "") << size;
            EXPECT_EQ(answer->second.size(), size);
        } else {
            EXPECT_NE(answer->first.find("reply larger than"), std::string::npos) << answer->first;
            EXPECT_TRUE(answer->second.empty());
        }
    }
}

namespace {

TEST(CurlHttpClient, AFailedConnectionIsDescribedInChineseFirstThenInLibcurlsWords) {
    // The numbers are libcurl result codes: host not resolved, connection refused, timeout and an
    // empty reply.
    const std::pair<int, const char*> cases[] = {
        {6, "找不到游戏服务器，请检查网络连接。\nCouldn't resolve host name"},
        {7, "无法连接游戏服务器，请确认服务器已启动或稍后再试。\nCouldn't connect to server"},
        {28, "游戏服务器没有及时回应，请稍后再试。\nTimeout was reached"},
        {52, "与游戏服务器的连接中断，请稍后再试。\nServer returned nothing (no headers, no data)"},
    };
    for (const auto& [code, text] : cases) {
        // Without a detail the text ends after libcurl's words; a detail is added after a colon
        // and a space.
        EXPECT_EQ(platform::CurlHttpClient::DescribeFailure(code, ""), text) << code;
        EXPECT_EQ(platform::CurlHttpClient::DescribeFailure(code, "detail"), std::string(text) + ": detail") << code;
    }

    // A real refused connection: the player's line, then what libcurl says with its detail.
    platform::CurlHttpClient http(std::chrono::seconds(5));
    // Tells a callback that never ran from one that reported no error.
    std::string err = "<no callback>";
    http.PostForm("http://127.0.0.1:" + std::to_string(test_support::ClosedLoopbackPort()) + "/Morvane/Login", {},
                  [&](const std::string& e, const std::string&) { err = e; });
    http.RunUntilIdle(std::chrono::seconds(10));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the detail after the colon is left open.
    EXPECT_EQ(err.rfind("无法连接游戏服务器，请确认服务器已启动或稍后再试。\nCouldn't connect to server: ", 0), 0u) << err;
}

}  // namespace
