/*
 * Sends requests through one shared, replaceable client and takes the "#"-separated replies apart.
 * Both Post forms and Get wrap the caller's completion with Deliver and hand it to Client(), which
 * builds the default client when the slot is empty; results arrive later, when Poll lets that
 * client run its completions. The number and status parsers share no state with the client and
 * give nullopt for malformed input.
 */
#include "core/HttpUtils.h"
#include "core/ProcessState.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "core/Param.h"
#include "engine/Log.h"
#include "platform/Settings.h"

namespace {

std::shared_ptr<platform::HttpClient>& ClientSlot() {
    static std::shared_ptr<platform::HttpClient> client;
    return client;
}

std::shared_ptr<platform::HttpClient> DefaultClient() {
    // The limit is read when the client is built, so a later settings change does not reach an
    // existing one; 1.5 s becomes 1500 ms.
    const auto ms = std::chrono::milliseconds(static_cast<long long>(Param::Settings().HttpTimeoutSeconds() * 1000.0));
    return std::make_shared<platform::CurlHttpClient>(ms);
}

// Hands the reply on; err wins over body so callers never see a body with an error.
platform::HttpCallback Deliver(HttpUtils::OnHttpCompleted onCompleted, bool logBody) {
    // With nothing to call and nothing to log, no wrapper is made.
    if (!onCompleted && !logBody) return nullptr;
    return [onCompleted = std::move(onCompleted), logBody](const std::string& err, const std::string& body) {
        if (!err.empty()) {
            if (onCompleted) onCompleted(err, std::string());
            return;
        }
        if (logBody) engine::Debug::LogDebug("downloadHandler.text " + body);
        if (onCompleted) onCompleted(std::string(), body);
    };
}

std::optional<long long> ParseDecimal(const std::string& field, long long lo, long long hi) {
    if (field.empty()) return std::nullopt;
    // One leading sign is allowed but not alone: "+5" gives 5, "-" gives nullopt.
    std::size_t i = field[0] == '-' || field[0] == '+' ? 1 : 0;
    if (i == field.size()) return std::nullopt;
    for (std::size_t k = i; k < field.size(); ++k)
        if (field[k] < '0' || field[k] > '9') return std::nullopt;
    // strtoll clamps on overflow and reports it only through errno, which it does not clear on
    // success; with the full 64-bit range, lo and hi cannot catch the clamped value.
    errno = 0;
    const long long v = std::strtoll(field.c_str(), nullptr, 10);
    if (errno == ERANGE || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace

void HttpUtils::Post(const std::string& url, const Form& form, OnHttpCompleted onCompleted) {
    Client().PostForm(url, form, Deliver(std::move(onCompleted), false));
}

void HttpUtils::Post(const std::string& url, const std::string& param, const std::string& jsonBody,
                     OnHttpCompleted onCompleted) {
    Client().PostJson(url, param, jsonBody, Deliver(std::move(onCompleted), true));
}

void HttpUtils::Get(const std::string& url, const std::string& param, OnHttpCompleted onCompleted) {
    Client().Get(url, param, Deliver(std::move(onCompleted), false));
}

void HttpUtils::Poll() {
    // Reads the slot directly, so polling before the first request builds no client.
    if (ClientSlot()) ClientSlot()->Poll();
}

platform::HttpClient& HttpUtils::Client() {
    auto& slot = ClientSlot();
    if (!slot) slot = DefaultClient();
    return *slot;
}

void HttpUtils::SetClient(std::shared_ptr<platform::HttpClient> client) {
    ProcessState::OnReset(&ClientSlot(), [] { ClientSlot() = nullptr; });
    ClientSlot() = std::move(client);
}

std::vector<std::string> SplitReply(const std::string& body) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = body.find('#', start);
        if (end == std::string::npos) {
            // The tail after the last "#" is a field too: "a##" gives "a", "", "", and an empty
            // body gives one empty field.
            fields.push_back(body.substr(start));
            return fields;
        }
        fields.push_back(body.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<int> ParseReplyInt(const std::string& field) {
    auto v = ParseDecimal(field, INT32_MIN, INT32_MAX);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<long long> ParseReplyInt64(const std::string& field) {
    return ParseDecimal(field, INT64_MIN, INT64_MAX);
}

std::optional<std::pair<int, std::string>> ParseStatusReply(const std::string& body) {
    // Only the first "#" splits, so "1#a#b" gives 1 and "a#b".
    const std::size_t hash = body.find('#');
    if (hash == std::string::npos) return std::nullopt;
    auto status = ParseReplyInt(body.substr(0, hash));
    if (!status) return std::nullopt;
    return std::make_pair(*status, body.substr(hash + 1));
}
