/*
 * Runs HTTP requests side by side on one libcurl multi handle. Each request becomes a Transfer
 * that Start configures and stores in `transfers`; Poll drives the sockets, moves completed
 * transfers to `finished` and runs their callbacks from there. A transfer thus leaves `transfers`
 * before its callback runs, which lets that callback send new requests. Data moves only while Poll
 * is called, so a caller that stops polling stops the transfers too.
 */
#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <string>
#include <mutex>
#include <utility>
#include <stdexcept>
#include <vector>

#include "platform/HttpClient.h"

namespace platform {

namespace {

// libcurl's global setup has to come before its other calls. The once flag lets several clients be
// constructed, even on different threads, with a single setup.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the reply's bytes; a body past kMaxReplyBytes stops the transfer (a write error) before
// it is held.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* response = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    // The min keeps the unsigned subtraction from wrapping. With 8388600 of the 8388608 bytes
    // held, a chunk of 8 is taken and one of 9 is refused. Returning a count other than `n` makes
    // libcurl end the transfer with CURLE_WRITE_ERROR, which Poll turns into the size message.
    if (n > CurlHttpClient::kMaxReplyBytes - std::min(response->size(), CurlHttpClient::kMaxReplyBytes)) return 0;
    response->append(data, n);
    return n;
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

struct CurlHttpClient::Impl {
    // Everything one request needs until its callback has run. libcurl keeps raw pointers to
    // `response` and `errorBuffer`, so a Transfer must stay at one address; the containers hold
    // unique_ptrs, and growing them moves only those.
    struct Transfer {
        std::unique_ptr<CURL, EasyDeleter> easy;
        std::unique_ptr<curl_slist, SlistDeleter> headers;
        std::string response;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        HttpCallback done;
    };

    // Owned here but created and released by CurlHttpClient's constructor and destructor.
    CURLM* multi = nullptr;
    // Read by Start, so a change would affect later requests only. libcurl takes 0 as no limit.
    long timeoutMs = 15000;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Finished transfers whose callbacks have not run yet, with their outcome.
    std::deque<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;

    // A null `body` means GET; any other body, even an empty one, means POST. When this throws,
    // the unique_ptr frees the half-built transfer and `done` is never run.
    void Start(const std::string& url, const std::string* body, const char* contentType, HttpCallback done) {
        auto t = std::make_unique<Transfer>();
        t->easy.reset(curl_easy_init());
        if (!t->easy) throw std::runtime_error("curl_easy_init failed");
        CURL* e = t->easy.get();
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a
        // process with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->response);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        // A header name with no value removes that header. Otherwise libcurl may send "Expect:
        // 100-continue" with a larger POST and hold the body back while it waits for the server's
        // go-ahead.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        if (contentType) headers = curl_slist_append(headers, (std::string("Content-Type: ") + contentType).c_str());
        // libcurl does not copy the header list, so the transfer has to own it for as long as the
        // request runs.
        t->headers.reset(headers);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
        if (body) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The size must be set before CURLOPT_COPYPOSTFIELDS, which uses it to know how much
            // to copy; without it the body would end at its first zero byte. The copy is needed
            // because `body` may be gone once Start returns, as PostForm's local string is.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body->c_str());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        t->done = std::move(done);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) throw std::runtime_error("curl_multi_add_handle failed");
        transfers.push_back(std::move(t));
    }

    // Moves the finished transfers out of the multi handle into `finished`.
    void CollectFinished() {
        auto& out = finished;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto it = transfers.begin(); it != transfers.end(); ++it) {
                if ((*it)->easy.get() != msg->easy_handle) continue;
                // Read the result before removing the handle: the removal makes `msg` invalid.
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi, msg->easy_handle);
                out.emplace_back(std::move(*it), code);
                // Erasing invalidates `it`, so the loop must be left at once. The erased slot is
                // already null, its transfer having moved to `finished`.
                transfers.erase(it);
                break;
            }
        }
    }
};

namespace {

// The player's line for a transfer that got no reply from the server.
const char* PlayerLine(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "找不到游戏服务器，请检查网络连接。";
        case CURLE_COULDNT_CONNECT: return "无法连接游戏服务器，请确认服务器已启动或稍后再试。";
        case CURLE_OPERATION_TIMEDOUT: return "游戏服务器没有及时回应，请稍后再试。";
        default: return "与游戏服务器的连接中断，请稍后再试。";
    }
}

}  // namespace

// Takes a plain int so that the header needs no libcurl type. An empty `detail` leaves out the ":
// " as well.
std::string CurlHttpClient::DescribeFailure(int curlCode, const std::string& detail) {
    const auto code = static_cast<CURLcode>(curlCode);
    std::string text = std::string(PlayerLine(code)) + "\n" + curl_easy_strerror(code);
    if (!detail.empty()) text += ": " + detail;
    return text;
}

namespace {

// The error text of a finished transfer, or "" when it succeeded with a 2xx status. Redirects are
// not followed, so a 3xx reply is an error too: its body is no game reply.
std::string ErrorText(CURL* easy, CURLcode code, const char* detail) {
    // The transfer's own result comes first; the status is looked at only when libcurl completed
    // the exchange.
    if (code != CURLE_OK) return CurlHttpClient::DescribeFailure(code, detail ? detail : "");
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status < 300) return "";
    static constexpr std::pair<long, const char*> kReasons[] = {
        {301, "Moved Permanently"}, {302, "Found"},                 {303, "See Other"},
        {304, "Not Modified"},      {307, "Temporary Redirect"},    {308, "Permanent Redirect"},
        {400, "Bad Request"},     {401, "Unauthorized"},          {403, "Forbidden"},
        {404, "Not Found"},       {405, "Method Not Allowed"},    {408, "Request Timeout"},
        {413, "Payload Too Large"}, {429, "Too Many Requests"},   {500, "Internal Server Error"},
        {502, "Bad Gateway"},     {503, "Service Unavailable"},   {504, "Gateway Timeout"},
    };
    // The prefix is fixed text, not the protocol version in use. Status 404 gives "HTTP/1.1 404
    // Not Found"; one missing from the table, such as 418, gives just "HTTP/1.1 418".
    std::string text = "HTTP/1.1 " + std::to_string(status);
    for (const auto& [code, reason] : kReasons) {
        if (code == status) text += std::string(" ") + reason;
    }
    return text;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) : _impl(std::make_unique<Impl>()) {
    GlobalInitOnce();
    _impl->multi = curl_multi_init();
    if (!_impl->multi) throw std::runtime_error("curl_multi_init failed");
    _impl->timeoutMs = static_cast<long>(timeout.count());
    // Further requests to a busy server wait for a free connection instead of opening more.
    curl_multi_setopt(_impl->multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
}

// Unfinished requests are dropped without running their callbacks. The order matters to libcurl:
// detach the easy handles, free them, then free the multi handle. Transfers in `finished` were
// detached earlier and go with `_impl`.
CurlHttpClient::~CurlHttpClient() {
    for (auto& t : _impl->transfers) curl_multi_remove_handle(_impl->multi, t->easy.get());
    _impl->transfers.clear();
    curl_multi_cleanup(_impl->multi);
}

void CurlHttpClient::PostForm(const std::string& url, const FormFields& form, HttpCallback done) {
    const std::string body = UrlEncodeForm(form);
    _impl->Start(url, &body, "application/x-www-form-urlencoded", std::move(done));
}

void CurlHttpClient::PostJson(const std::string& url, const std::string& param, const std::string& jsonBody,
                              HttpCallback done) {
    // `param` is appended as given, so the caller must have encoded it: "id=3" turns the URL into
    // url + "?id=3".
    _impl->Start(param.empty() ? url : url + "?" + param, &jsonBody, "application/json", std::move(done));
}

void CurlHttpClient::Get(const std::string& url, const std::string& param, HttpCallback done) {
    _impl->Start(param.empty() ? url : url + "?" + param, nullptr, nullptr, std::move(done));
}

void CurlHttpClient::Poll() {
    int running = 0;
    curl_multi_perform(_impl->multi, &running);
    // Callbacks run after the finished transfers left the multi handle, so they may send new
    // requests; one that throws leaves the later ones for the next Poll.
    _impl->CollectFinished();
    // The count is taken up front to bound this round. The test for empty covers a callback that
    // calls Poll itself and drains the queue before this loop goes on.
    for (std::size_t n = _impl->finished.size(); n > 0 && !_impl->finished.empty(); --n) {
        // Taken off the queue before the callback runs, so a callback that throws is not run a
        // second time. The local `t` keeps the response alive during the call.
        auto [t, code] = std::move(_impl->finished.front());
        _impl->finished.pop_front();
        const std::string err = code == CURLE_WRITE_ERROR
                                    ? "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes"
                                    : ErrorText(t->easy.get(), code, t->errorBuffer);
        // Whatever body came with an error status is withheld; the callback gets the error text
        // alone.
        if (t->done) t->done(err, err.empty() ? t->response : std::string());
    }
}

// Counts both stages, so a request whose callback is still waiting is not taken for done. While a
// callback runs, its own request is no longer counted.
std::size_t CurlHttpClient::InFlight() const { return _impl->transfers.size() + _impl->finished.size(); }

// Requests sent by callbacks prolong the loop. The limit is checked between rounds, so the call
// can overrun it by one wait plus the time the callbacks take. Reaching it cancels nothing: a
// later Poll carries on, and a limit of zero polls not even once.
void CurlHttpClient::RunUntilIdle(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (InFlight() > 0 && std::chrono::steady_clock::now() < end) {
        Poll();
        if (InFlight() == 0) break;
        // Sleeps until a socket is ready or 20 ms have passed, which keeps the loop from spinning.
        curl_multi_poll(_impl->multi, nullptr, 0, 20, nullptr);
    }
}

}  // namespace platform
