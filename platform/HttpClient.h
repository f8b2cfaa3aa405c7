#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An ordered list of (field name, UTF-8 text value) pairs.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Completion of one request: (error text, body). On failure (no connection, a status outside 2xx,
// the time limit) the error text is set and the body is empty; on success the error text is empty
// and the body is the reply text (possibly empty).
using HttpCallback = std::function<void(const std::string& err, const std::string& body)>;

// "application/x-www-form-urlencoded" body of `form` in its order; an empty form gives "".
std::string UrlEncodeForm(const FormFields& form);

// The game's HTTP client. Requests return at once; their callbacks run inside Poll(), on the
// thread that calls Poll (the frame loop), one at a time. An empty callback means fire and forget.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // POST of `form` URL-encoded to `url`.
    virtual void PostForm(const std::string& url, const FormFields& form, HttpCallback done) = 0;
    // POST of `jsonBody` as "application/json" to `url`, or to url + "?" + param when param is given.
    virtual void PostJson(const std::string& url, const std::string& param, const std::string& jsonBody,
                          HttpCallback done) = 0;
    // GET of `url`, or url + "?" + param when param is given.
    virtual void Get(const std::string& url, const std::string& param, HttpCallback done) = 0;
    // Advances the transfers and runs the callbacks of the finished ones.
    virtual void Poll() = 0;
    // Requests sent whose callbacks have not run yet.
    virtual std::size_t InFlight() const = 0;
};

// The libcurl client: one multi handle, several transfers in flight, no threads.
class CurlHttpClient final : public HttpClient {
public:
    // The longest reply body taken; a longer one ends its request with an error text before more
    // than this is held (no game reply comes near it).
    static constexpr std::size_t kMaxReplyBytes = 8u << 20;
    // `timeout` limits each whole request; it ends with an error text when reached.
    explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void PostForm(const std::string& url, const FormFields& form, HttpCallback done) override;
    void PostJson(const std::string& url, const std::string& param, const std::string& jsonBody,
                  HttpCallback done) override;
    void Get(const std::string& url, const std::string& param, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override;

    // Polls until nothing is in flight or `limit` has passed (tools and tests); waits on the sockets.
    void RunUntilIdle(std::chrono::milliseconds limit);

    // The error text of a transfer that got no reply (a libcurl code): a line for the player in
    // Chinese, then libcurl's own text and `detail` (its error buffer) for a report.
    static std::string DescribeFailure(int curlCode, const std::string& detail);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// One request seen by the fake client.
struct FakeHttpRequest {
    std::string method;       // "POST" or "GET"
    std::string url;          // full URL, with "?" + param when one was given
    std::string contentType;  // "application/x-www-form-urlencoded", "application/json" or ""
    std::string body;         // the bytes that would be sent
    FormFields form;          // the form fields of a form post, in order
};

// The reply the fake gives: an error text, or a body.
struct FakeHttpReply {
    std::string err;
    std::string body;
    // A reply that succeeds with `body`.
    static FakeHttpReply Body(std::string body) { return {"", std::move(body)}; }
    // A reply that fails with `err`.
    static FakeHttpReply Error(std::string err) { return {std::move(err), ""}; }
};

// In-process client for unit tests. Requests wait until the test answers them (ReplyNext,
// FailNext) or a responder answers them; the answers' callbacks run in the next Poll().
class FakeHttpClient final : public HttpClient {
public:
    // Answers each new request at once (delivered on Poll); return nullopt to leave it pending.
    using Responder = std::function<std::optional<FakeHttpReply>(const FakeHttpRequest&)>;

    void PostForm(const std::string& url, const FormFields& form, HttpCallback done) override;
    void PostJson(const std::string& url, const std::string& param, const std::string& jsonBody,
                  HttpCallback done) override;
    void Get(const std::string& url, const std::string& param, HttpCallback done) override;
    void Poll() override;
    std::size_t InFlight() const override { return _pending.size() + _ready.size(); }

    // Every request sent so far, in order.
    const std::vector<FakeHttpRequest>& Sent() const { return _sent; }
    // Requests not answered yet.
    std::size_t Unanswered() const { return _pending.size(); }
    // The oldest unanswered request; throws std::logic_error when there is none.
    const FakeHttpRequest& NextUnanswered() const;
    // Answers the oldest unanswered request with `body`; throws std::logic_error when there is none.
    void ReplyNext(std::string body);
    // Fails the oldest unanswered request with `err`; throws std::logic_error when there is none.
    void FailNext(std::string err);
    // Answers the oldest unanswered request whose URL ends with `urlEnd` (replies held back out of
    // order); throws std::logic_error when there is none.
    void ReplyTo(const std::string& urlEnd, std::string body);
    // Installs (or with an empty function removes) the automatic responder.
    void SetResponder(Responder responder) { _responder = std::move(responder); }

private:
    struct Waiting {
        FakeHttpRequest request;
        HttpCallback done;
    };
    struct Ready {
        HttpCallback done;
        FakeHttpReply reply;
    };
    void Enqueue(FakeHttpRequest request, HttpCallback done);
    void Answer(FakeHttpReply reply);

    std::vector<FakeHttpRequest> _sent;
    std::deque<Waiting> _pending;
    std::deque<Ready> _ready;
    Responder _responder;
};

}  // namespace platform
