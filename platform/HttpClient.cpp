/*
 * Encodes form bodies for both HTTP clients and implements the in-process one used by tests. A
 * faked request waits in `_pending` until it is answered and then moves to `_ready`, or goes there
 * directly when the responder has a reply. Callbacks run only in Poll, never inside the call that
 * sends or answers, so tests meet the same timing rule as with the real client.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The bytes must be unsigned: a negative char would give `c >> 4` a negative table index.
    // UTF-8 text is escaped byte by byte, so the bytes C3 A9 become "%C3%A9". A space becomes "+",
    // and a real plus sign becomes "%2B".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '*') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}

std::string WithParam(const std::string& url, const std::string& param) {
    return param.empty() ? url : url + "?" + param;
}

}  // namespace

std::string UrlEncodeForm(const FormFields& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        // Testing `out` is enough to detect the first field, as even a field with empty name and
        // value leaves "=" behind.
        if (!out.empty()) out.push_back('&');
        AppendEncoded(out, name);
        out.push_back('=');
        AppendEncoded(out, value);
    }
    return out;
}

void FakeHttpClient::PostForm(const std::string& url, const FormFields& form, HttpCallback done) {
    Enqueue(FakeHttpRequest{"POST", url, "application/x-www-form-urlencoded", UrlEncodeForm(form), form},
            std::move(done));
}

void FakeHttpClient::PostJson(const std::string& url, const std::string& param, const std::string& jsonBody,
                              HttpCallback done) {
    Enqueue(FakeHttpRequest{"POST", WithParam(url, param), "application/json", jsonBody, {}}, std::move(done));
}

void FakeHttpClient::Get(const std::string& url, const std::string& param, HttpCallback done) {
    Enqueue(FakeHttpRequest{"GET", WithParam(url, param), "", "", {}}, std::move(done));
}

void FakeHttpClient::Enqueue(FakeHttpRequest request, HttpCallback done) {
    // Recorded before the responder is asked, so a responder that looks at Sent() finds the
    // current request as the last one.
    _sent.push_back(request);
    if (_responder) {
        if (auto reply = _responder(request)) {
            _ready.push_back(Ready{std::move(done), std::move(*reply)});
            return;
        }
    }
    _pending.push_back(Waiting{std::move(request), std::move(done)});
}

// The reference survives further requests being queued, but must not be used after a request has
// been answered.
const FakeHttpRequest& FakeHttpClient::NextUnanswered() const {
    if (_pending.empty()) throw std::logic_error("FakeHttpClient: no unanswered request");
    return _pending.front().request;
}

// Shared by ReplyNext and FailNext. It only queues the answer; the callback waits for Poll.
void FakeHttpClient::Answer(FakeHttpReply reply) {
    if (_pending.empty()) throw std::logic_error("FakeHttpClient: no unanswered request");
    _ready.push_back(Ready{std::move(_pending.front().done), std::move(reply)});
    _pending.pop_front();
}

void FakeHttpClient::ReplyNext(std::string body) { Answer(FakeHttpReply::Body(std::move(body))); }

// An empty `err` counts as success: the callback then gets an empty error text and an empty body.
void FakeHttpClient::FailNext(std::string err) { Answer(FakeHttpReply::Error(std::move(err))); }

void FakeHttpClient::ReplyTo(const std::string& urlEnd, std::string body) {
    // The stored URL includes "?" and the parameter, so `urlEnd` must cover them for a request
    // that has one. The remaining requests keep their order.
    const auto it = std::find_if(_pending.begin(), _pending.end(),
                                 [&](const Waiting& w) { return w.request.url.ends_with(urlEnd); });
    if (it == _pending.end()) throw std::logic_error("FakeHttpClient: no unanswered request to " + urlEnd);
    _ready.push_back(Ready{std::move(it->done), FakeHttpReply::Body(std::move(body))});
    _pending.erase(it);
}

void FakeHttpClient::Poll() {
    // Only the answers present now: answers to requests sent by the callbacks wait for the next
    // Poll, and a callback that throws leaves the later answers queued.
    for (std::size_t n = _ready.size(); n > 0 && !_ready.empty(); --n) {
        // Moved out and removed first, so the callback may add answers to `_ready` without
        // disturbing the one being delivered.
        Ready r = std::move(_ready.front());
        _ready.pop_front();
        if (r.done) r.done(r.reply.err, r.reply.err.empty() ? r.reply.body : std::string());
    }
}

}  // namespace platform
