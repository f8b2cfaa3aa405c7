/*
 * Answers the game's HTTP requests from the database and owns the server's clock, fault injection
 * and life cycle. The constructor registers the routes; a request then passes the pre-routing
 * check for method and faults, has its body read and decoded by ReadForm, and reaches its handler,
 * which picks fields with Require and replies in "#"-separated text. Handlers run on
 * GuardedServer's worker threads, so the clock, the faults and the stop flag are shared under
 * _mutex. Start serves on a thread of its own and Run on the caller's; Stop ends either one.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <stdexcept>

#include "platform/Md5.h"
#include "server/Form.h"
#include "server/GuardedServer.h"

namespace server {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kMalformedBody = "<<fault: not a game reply>>";

// A refusal sent without a status, such as "403#...", still travels as HTTP 200, so the client
// must read the code in the body.
void Reply(httplib::Response& res, const std::string& body, int status = 200) {
    res.status = status;
    res.set_content(body, kText);
}

void BadForm(httplib::Response& res, const std::string& why) { Reply(res, "400#" + why, 400); }

// The form of a request body, or nullopt after answering 400.
std::optional<Form> ReadForm(const httplib::Request& req, const httplib::ContentReader& reader,
                             std::size_t maxBody, httplib::Response& res) {
    const std::string type = req.get_header_value("Content-Type");
    const bool formType = type.rfind("application/x-www-form-urlencoded", 0) == 0;
    std::string body;
    // A multipart body is not read here at all; form then stays nullopt below and the request gets
    // 400.
    if (!req.is_multipart_form_data()) {
        bool tooLarge = false;
        const bool complete = reader([&body, &tooLarge, maxBody](const char* data, std::size_t length) {
            // Tested before appending, so the buffer never grows past maxBody; a body of exactly
            // maxBody bytes passes.
            tooLarge = body.size() + length > maxBody;
            if (tooLarge) return false;
            body.append(data, length);
            return true;
        });
        if (!complete) {
            // The reader can also stop on its own before the callback notices the excess, so the
            // announced length is consulted too; otherwise the request counts as cut short.
            if (tooLarge || req.get_header_value<std::uint64_t>("Content-Length") > maxBody) {
                Reply(res, "413#请求过大", 413);
            } else {
                BadForm(res, "请求不完整");
            }
            return std::nullopt;
        }
    }
    if (!body.empty() && !formType) {
        BadForm(res, "请求格式错误");
        return std::nullopt;
    }
    auto form = req.is_multipart_form_data() ? std::nullopt : Form::Parse(body);
    if (!form) BadForm(res, "请求格式错误");
    return form;
}

// The named fields of `form`, all present (an "open_id" also non-empty), or nullopt after answering 400.
std::optional<std::vector<std::string>> Require(const Form& form, std::initializer_list<const char*> names,
                                                httplib::Response& res) {
    // Values keep the order of names, and the handlers index them by that position.
    std::vector<std::string> values;
    for (const char* name : names) {
        auto v = form.Get(name);
        if (!v || (std::string_view(name) == "open_id" && v->empty())) {
            BadForm(res, std::string("缺少参数 ") + name);
            return std::nullopt;
        }
        values.push_back(std::move(*v));
    }
    return values;
}

// The "openId" of a cloud-save JSON text; nullopt when the text is not such a record.
std::optional<std::string> SaveOpenId(const std::string& content) {
    const auto doc = nlohmann::json::parse(content, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto it = doc.find("openId");
    // A record without the member yields "", which CloudSave then refuses as a foreign account,
    // because Require lets no empty open_id through.
    if (it == doc.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::optional<Fault> Fault::Parse(const std::string& text) {
    Fault f;
    auto number = [](const std::string& s) -> std::optional<long> {
        // At most nine digits, so stol cannot overflow even where long has 32 bits; signs and
        // spaces are refused too.
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stol(s);
    };
    if (text == "empty") {
        f.kind = Kind::Empty;
    } else if (text == "malformed") {
        f.kind = Kind::Malformed;
    } else if (text.rfind("status:", 0) == 0) {
        auto n = number(text.substr(7));
        if (!n || *n < 100 || *n > 599) return std::nullopt;
        f.kind = Kind::Status;
        f.status = static_cast<int>(*n);
    } else if (text.rfind("stall:", 0) == 0) {
        auto n = number(text.substr(6));
        if (!n) return std::nullopt;
        f.kind = Kind::Stall;
        f.stall = std::chrono::milliseconds(*n);
    } else {
        return std::nullopt;
    }
    return f;
}

std::string GiftCodeFault(const std::string& rewards, const platform::ItemTypeOf& itemType) {
    const platform::GiftRewardList list = platform::ReadGiftRewards(rewards, itemType);
    if (!list.fault.empty()) return list.fault;
    // The game skips a kind it does not know: such an entry would grant nothing.
    for (std::size_t i = 0; i < list.rewards.size(); ++i) {
        const int type = list.rewards[i].type;
        if (type < 0 || type >= platform::kGiftKinds)
            return "entry " + std::to_string(i + 1) + ": reward type " + std::to_string(type) + " is not 0 to " +
                   std::to_string(platform::kGiftKinds - 1);
    }
    return {};
}

std::int64_t Utc8Day(std::int64_t unixSeconds) {
    const std::int64_t t = unixSeconds + 8 * 3600;
    // Rounds down, not toward zero, so the days before 1970 stay distinct. With t = 86399 the day
    // is 0; with t = -1 it is -((1 + 86399) / 86400) = -1, where plain division would give 0
    // again.
    return t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
}

// _config is declared before _http, so its limits are already in place when the GuardedServer is
// built from them. Routes are registered here, before any listening starts.
GameServer::GameServer(ServerDb& db, ServerConfig config)
    : _db(db), _config(std::move(config)), _http(std::make_unique<GuardedServer>(_config.limits)) {
    _http->set_payload_max_length(_config.maxBodyBytes);
    _http->set_tcp_nodelay(true);  // replies are small: do not let them wait for delayed ACKs
    Route();
}

GameServer::~GameServer() { Stop(); }

std::int64_t GameServer::Now() const {
    // The lock is not recursive: Now must not be called while _mutex is held.
    std::lock_guard lock(_mutex);
    const std::int64_t base =
        _config.fixedTime ? *_config.fixedTime
                          : std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    return base + _config.timeOffset;
}

void GameServer::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(_mutex);
    _faults[path] = fault;
}

void GameServer::ClearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

void GameServer::SetFixedTime(std::optional<std::int64_t> unixSeconds) {
    std::lock_guard lock(_mutex);
    _config.fixedTime = unixSeconds;
}

void GameServer::SetTimeOffset(std::int64_t seconds) {
    std::lock_guard lock(_mutex);
    _config.timeOffset = seconds;
}

bool GameServer::ApplyFault(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(_mutex);
    auto it = _faults.find(req.path);
    if (it == _faults.end()) return false;
    // A copy, because the stall below gives up the lock while waiting and ClearFaults may erase
    // the entry meanwhile.
    const Fault f = it->second;
    switch (f.kind) {
        case Fault::Kind::Status: Reply(res, "", f.status); return true;
        case Fault::Kind::Empty: Reply(res, ""); return true;
        case Fault::Kind::Malformed: Reply(res, kMalformedBody); return true;
        case Fault::Kind::Stall:
            // Hold the request, then answer it normally; Stop releases it early.
            _stopSignal.wait_for(lock, f.stall, [this] { return _stopping; });
            return false;
    }
    return false;
}

// The path also goes into _paths, which is filled only from the constructor's Route call and can
// therefore be read by requests without a lock.
void GameServer::Handle(const std::string& path, std::function<void(const Form&, httplib::Response&)> handler) {
    // Bodies are read through a content reader: httplib's own form parsing caps forms at 8 KiB,
    // far below a cloud save; the body limit of the configuration applies instead.
    _paths.insert(path);
    _http->Post(path, [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                           const httplib::ContentReader& reader) {
        if (auto form = ReadForm(req, reader, _config.maxBodyBytes, res)) handler(*form, res);
    });
}

void GameServer::Route() {
    _http->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // Checked before the faults, so a GET on a served path gets 405 even when a fault is set
        // for it. Other paths pass on to ApplyFault, which works for unserved ones too.
        if (req.method != "POST" && _paths.count(req.path)) {
            res.set_header("Allow", "POST");
            Reply(res, "405#请求方法错误", 405);
            return httplib::Server::HandlerResponse::Handled;
        }
        return ApplyFault(req, res) ? httplib::Server::HandlerResponse::Handled
                                    : httplib::Server::HandlerResponse::Unhandled;
    });
    _http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Reply(res, "500#服务器内部错误", 500);
    });

    Handle("/Morvane/VersionCode", [this](const Form&, httplib::Response& res) {
        Reply(res, std::to_string(_db.VersionCode()));
    });

    Handle("/Morvane/Login", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"open_id", "union_id", "storo_name"}, res);
        if (!f) return;
        const Entitlements e = _db.RecordLogin((*f)[0], (*f)[1], (*f)[2], Now());
        // Entitlements of 1, 0, 0, 0, 0 give "200#1#0#0#0#0".
        std::string body = "200";
        for (int v : e.v) body += "#" + std::to_string(v);
        Reply(res, body);
    });

    Handle("/Common/Time", [this](const Form&, httplib::Response& res) { Reply(res, std::to_string(Now())); });

    Handle("/Morvane/CloudSave", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"content", "open_id", "jinqian", "shengwang", "yuanbao", "token", "v1", "v2", "v3",
                                 "v4", "v5"},
                         res);
        if (!f) return;
        const auto& fields = *f;
        // Positions in the list above: 2 to 4 are jinqian, shengwang and yuanbao, 6 to 10 are v1
        // to v5; 0, 1 and 5 are texts.
        for (std::size_t i : {2u, 3u, 4u, 6u, 7u, 8u, 9u, 10u}) {
            if (!IsDecimalInt(fields[i])) return BadForm(res, "参数不是整数");
        }
        const auto saveOpenId = SaveOpenId(fields[0]);
        if (!saveOpenId) return Reply(res, "400#云存档数据无效");
        // The token binds the save to its own account: stored under another one, it would
        // replace that account's save.
        if (*saveOpenId != fields[1]) return Reply(res, "403#存档账号不符，上传被拒绝");
        // The client must join the same texts in this order. They are used as received, not as
        // numbers, so "7" and "07" give different tokens.
        const std::string expected = platform::Md5HexUpper(fields[0] + fields[2] + fields[3] + fields[4] +
                                                           *saveOpenId + _config.uploadKey);
        // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths are
        // compared first; its running time does not depend on where the bytes differ.
        const bool tokenOk = fields[5].size() == expected.size() &&
                             CRYPTO_memcmp(fields[5].data(), expected.data(), expected.size()) == 0;
        if (!tokenOk) return Reply(res, "403#存档校验失败，上传被拒绝");
        _db.StoreCloudSave(fields[1], fields[0], Now());
        Reply(res, "Success");
    });

    Handle("/Morvane/LoadCloud", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"open_id"}, res);
        if (!f) return;
        const std::string& openId = (*f)[0];
        auto save = _db.CloudSave(openId);
        if (!save) return Reply(res, "Null");
        // Taken once and captured below, so a reply that is still being sent at midnight counts
        // for the day it was checked against.
        const std::int64_t day = Utc8Day(Now());
        if (_db.CloudLoadTaken(openId, day)) return Reply(res, "Loaded");
        // The day's load counts once the save has been written out in full: a reply lost on
        // the way leaves the load for another try. (Two loads racing on one day may both pass.)
        const auto text = std::make_shared<const std::string>(std::move(*save));
        // The reply is sent after this handler has returned; the captured shared pointer keeps the
        // text alive until then.
        res.set_content_provider(
            text->size(), kText,
            [text](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(text->data() + offset, length);
            },
            [this, openId, day](bool written) {
                if (written) _db.TakeCloudLoad(openId, day);
            });
    });

    Handle("/Morvane/Code", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"open_id", "code"}, res);
        if (!f) return;
        std::string rewards;
        // A list stored before it was checked, and that the game would refuse, is not spent.
        const auto grantable = [](const std::string& list) { return GiftCodeFault(list).empty(); };
        // Require returned open_id first, yet RedeemGiftCode takes the code first. grantable has
        // no item types to go by, unlike add-code, which judges with the item table.
        switch (_db.RedeemGiftCode((*f)[1], (*f)[0], Now(), rewards, grantable)) {
            case RedeemResult::Granted: return Reply(res, "200#" + rewards);
            case RedeemResult::Unknown: return Reply(res, "404#兑换码不存在");
            case RedeemResult::AlreadyUsed: return Reply(res, "403#兑换码已使用");
            case RedeemResult::Unusable: return Reply(res, "404#兑换码无效");
        }
    });

    Handle("/Morvane/ErrorSave", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"open_id", "code"}, res);
        if (!f) return;
        if (!_db.IsSupportCode((*f)[1])) return Reply(res, "404#调试码无效");
        Reply(res, "200#调试码有效，正在上传存档");
    });

    Handle("/Morvane/ErrorSaveUpload", [this](const Form& form, httplib::Response& res) {
        auto f = Require(form, {"open_id", "code", "content"}, res);
        if (!f) return;
        // Checked again, since nothing ties this request to an earlier ErrorSave.
        if (!_db.IsSupportCode((*f)[1])) return Reply(res, "404#调试码无效");
        _db.StoreUpload((*f)[0], (*f)[1], (*f)[2], Now());
        Reply(res, "200#存档已上传，感谢反馈");
    });
}

int GameServer::Bind(int port) {
    // httplib's default socket options add SO_REUSEPORT, under which a second server binds the
    // same port and the kernel splits the connections between the two databases. SO_REUSEADDR
    // alone still allows a restart over connections in TIME_WAIT.
    _http->set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? _http->bind_to_any_port("127.0.0.1")
                                : (_http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) +
                                 (port == 0 ? std::string(": no free port") : ": the port is in use or not allowed"));
    _http->WidenBacklog(128);
    return bound;
}

int GameServer::Start(int port) {
    // Binding on the calling thread lets a failure throw to the caller before a thread exists.
    const int bound = Bind(port);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A Stop before the loop runs would find nothing to stop, and the loop would then never end.
    while (!_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void GameServer::Run(int port, const std::function<void(int)>& onListening) {
    const int bound = Bind(port);
    // The port is already bound, so a client told of it here can connect and waits in the backlog
    // until the loop accepts.
    if (onListening) onListening(bound);
    _http->listen_after_bind();
}

void GameServer::Stop() {
    {
        // Set under the lock so that a stalled request cannot test the flag, miss the notification
        // and sleep out its full stall.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopSignal.notify_all();
    // The listening loop ends first and its thread is joined, then Shutdown ends the poll thread
    // and the workers. Stalled handlers were woken above, so the workers need not wait them out.
    // On a second call the thread is no longer joinable and Shutdown returns early.
    _http->stop();
    if (_thread.joinable()) _thread.join();
    _http->Shutdown();
}

}  // namespace server
