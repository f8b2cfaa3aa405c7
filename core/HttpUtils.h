#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"

// The one sender of the game's server requests. Completions run on the main thread (inside the
// client's Poll, driven by the frame loop): (error text, empty body) on failure, (empty, body) on success.
class HttpUtils {
public:
    HttpUtils() = delete;

    // Completion callback: err is empty on success; body is the reply text (empty on failure).
    using OnHttpCompleted = std::function<void(const std::string& err, const std::string& body)>;
    // An ordered list of (field name, text value) pairs.
    using Form = platform::FormFields;

    // POST of the URL-encoded form to url (Param::domain() + path); returns at once. onCompleted may be empty.
    static void Post(const std::string& url, const Form& form, OnHttpCompleted onCompleted);
    // POST of jsonBody as "application/json" to url, or url + "?" + param when param is given.
    static void Post(const std::string& url, const std::string& param, const std::string& jsonBody,
                     OnHttpCompleted onCompleted);
    // GET of url, or url + "?" + param when param is given.
    static void Get(const std::string& url, const std::string& param, OnHttpCompleted onCompleted);

    // Runs the completions of finished requests; the frame loop calls it once per frame.
    static void Poll();
    // The client behind every request (a libcurl client with the settings' time limit until replaced).
    static platform::HttpClient& Client();
    // Replaces the client (tests install a fake); nullptr restores the default.
    static void SetClient(std::shared_ptr<platform::HttpClient> client);
};

// The "#"-separated fields of a server reply.
std::vector<std::string> SplitReply(const std::string& body);
// A whole reply field as a decimal int; nullopt for anything else (empty, spaces, overflow).
std::optional<int> ParseReplyInt(const std::string& field);
// A whole reply field as a decimal 64-bit integer; nullopt for anything else.
std::optional<long long> ParseReplyInt64(const std::string& field);
// A status reply "status#message": the status and the message; nullopt when the shape is wrong.
std::optional<std::pair<int, std::string>> ParseStatusReply(const std::string& body);
