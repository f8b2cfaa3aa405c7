/*
 * Implements the desktop and the test version of the store service over one shared queue. Except
 * for a login that waits on the prompt, a request works out its result at once and queues it
 * together with the caller's callback; Poll runs the queue later. The desktop version keeps its
 * account as JSON in the data folder and, in prompt mode, parks the login callback until the
 * prompt is answered. The fake replies from scripted outcomes and records what it was asked.
 */
#include "platform/StoreService.h"

#include <random>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/PlatformError.h"

namespace platform {

namespace {

constexpr const char* kAccountFile = "storo_account.json";

// Each digit uses the low four bits of a fresh random_device value, so 32 digits stand for 128
// bits.
std::string RandomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    out.reserve(digits);
    for (std::size_t i = 0; i < digits; ++i) out.push_back(kHex[device() & 0x0F]);
    return out;
}

}  // namespace

void QueuedStoreService::SetComplianceCallback(std::function<void(int, const std::string&)> callback) {
    _compliance = std::move(callback);
}

void QueuedStoreService::ShowUpdatePrompt(std::function<void()> onCancel) {
    // An empty callback is replaced by one that does nothing, because a non-null _updateCancel is
    // what marks the prompt as open.
    _updateCancel = onCancel ? std::move(onCancel) : [] {};
}

void QueuedStoreService::CloseUpdatePrompt() {
    if (!_updateCancel) return;
    _queue.push_back(std::move(_updateCancel));
    // A moved-from std::function has an unspecified state, so the explicit null is what reliably
    // marks the prompt closed.
    _updateCancel = nullptr;
}

void QueuedStoreService::QueueCompliance(int code, const std::string& message) {
    if (!_compliance) return;
    // The callback is copied into the entry, so an event already queued still reaches the callback
    // registered at that time, even if another is set before Poll.
    _queue.push_back([cb = _compliance, code, message] { cb(code, message); });
}

void QueuedStoreService::Poll() {
    std::deque<std::function<void()>> due;
    // The queue is emptied into a local first because a callback may queue more work, and growing
    // a deque while looping over it would invalidate the iterators. New entries wait for the next
    // Poll.
    due.swap(_queue);
    for (auto& f : due) f();
}

// ---------------------------------------------------------------------------------------------

DesktopStoreService::DesktopStoreService(const DataFolder& folder, bool promptOnLogin)
    : _folder(folder), _promptOnLogin(promptOnLogin) {}

void DesktopStoreService::Initialise(const StoreOptions&, const std::vector<ComplianceOptions>&) {
    // Neither argument is used; QueryCurrentAccount and Login answer Failed until this flag is
    // set.
    _initialised = true;
}


// No file gives nullopt, while a damaged one throws. The difference matters to Login, which
// creates an account on nullopt and so must not mistake a damaged file for a first login.
std::optional<StoreAccount> DesktopStoreService::ReadAccount() const {
    auto text = _folder.Read(kAccountFile);
    if (!text) return std::nullopt;
    try {
        const auto doc = nlohmann::json::parse(*text);
        StoreAccount a{doc.at("openId").get<std::string>(), doc.at("unionId").get<std::string>(),
                       doc.at("displayName").get<std::string>()};
        if (a.openId.empty()) throw PlatformError("empty open ID");
        return a;
    } catch (const std::exception& e) {
        throw PlatformError(std::string("store account file is damaged: ") + e.what());
    }
}

StoreAccount DesktopStoreService::CreateAccount(const std::string& displayName) const {
    StoreAccount a;
    a.openId = RandomHex(32);
    a.unionId = RandomHex(32);
    // The default name ends in the first four digits of the open ID: an ID starting with "3fa9"
    // gives "少侠3fa9".
    a.displayName = displayName.empty() ? "少侠" + a.openId.substr(0, 4) : displayName;
    const nlohmann::json doc = {{"openId", a.openId}, {"unionId", a.unionId}, {"displayName", a.displayName}};
    // Stored before it is returned, so a PlatformError from the write becomes a Failed login in
    // the callers instead of a success with an unsaved account.
    _folder.WriteAtomic(kAccountFile, doc.dump());
    return a;
}

void DesktopStoreService::QueryCurrentAccount(std::function<void(const StoreQueryResult&)> done) {
    StoreQueryResult result;
    if (!_initialised) {
        result.status = StoreQueryStatus::Failed;
        result.message = "store service is not initialised";
    } else {
        try {
            if (auto account = ReadAccount()) {
                result.status = StoreQueryStatus::Present;
                result.account = *account;
            } else {
                result.status = StoreQueryStatus::None;
            }
        } catch (const PlatformError& e) {
            result.status = StoreQueryStatus::Failed;
            result.message = e.what();
        }
    }
    // The result is captured by value because the local is gone by the time Poll runs. An empty
    // callback is skipped there.
    _queue.push_back([done = std::move(done), result] {
        if (done) done(result);
    });
}

void DesktopStoreService::Login(const std::vector<std::string>&, std::function<void(const StoreLoginResult&)> done) {
    // Moves `done` into the queue, so it may complete a given login just once. Capturing by
    // reference is fine because the lambda does not outlive this call.
    auto finish = [this, &done](StoreLoginResult result) {
        _queue.push_back([done = std::move(done), result] {
            if (done) done(result);
        });
    };
    if (!_initialised) return finish({StoreLoginStatus::Failed, {}, "store service is not initialised"});
    // A parked callback means the prompt is open; a second login is refused so that it cannot
    // overwrite the first one's callback.
    if (_loginDone) return finish({StoreLoginStatus::Failed, {}, "a login is already in progress"});
    try {
        // A stored account completes the login even in prompt mode, so the prompt appears only
        // when there is none.
        if (auto account = ReadAccount()) return finish({StoreLoginStatus::Success, *account, ""});
        if (_promptOnLogin) {
            _loginDone = std::move(done);
            return;
        }
        // CreateAccount runs before finish is entered, so if it throws, `done` is still intact for
        // the handler below.
        finish({StoreLoginStatus::Success, CreateAccount(""), ""});
    } catch (const PlatformError& e) {
        finish({StoreLoginStatus::Failed, {}, e.what()});
    }
}

void DesktopStoreService::SubmitLoginPrompt(const std::string& displayName) {
    if (!_loginDone) return;
    StoreLoginResult result;
    try {
        result = {StoreLoginStatus::Success, CreateAccount(displayName), ""};
    } catch (const PlatformError& e) {
        result = {StoreLoginStatus::Failed, {}, e.what()};
    }
    // The null check on entry lets this closure call `done` unchecked. The prompt closes even when
    // creating the account failed, so another try needs a new Login.
    _queue.push_back([done = std::move(_loginDone), result] { done(result); });
    _loginDone = nullptr;
}

void DesktopStoreService::CancelLoginPrompt() {
    if (!_loginDone) return;
    _queue.push_back([done = std::move(_loginDone)] { done({StoreLoginStatus::Cancelled, {}, ""}); });
    _loginDone = nullptr;
}

void DesktopStoreService::StartCompliance(const std::string&) {
    // The desktop build has no age check: every account passes at once.
    QueueCompliance(500, "desktop compliance passed");
}

// ---------------------------------------------------------------------------------------------

void FakeStoreService::Initialise(const StoreOptions& options, const std::vector<ComplianceOptions>& compliance) {
    initOptions = options;
    initCompliance = compliance;
}

void FakeStoreService::SetComplianceCallback(std::function<void(int, const std::string&)> callback) {
    QueuedStoreService::SetComplianceCallback(std::move(callback));
    // Asks the base instead of assuming true, so registering an empty callback shows as false.
    complianceCallbackSet = HasComplianceCallback();
}

// The script stays in force for every later query until it is set again.
void FakeStoreService::ScriptQuery(Query outcome, StoreAccount account, std::string message) {
    _query = outcome;
    _queryAccount = std::move(account);
    _queryMessage = std::move(message);
}

void FakeStoreService::ScriptLogin(LoginOutcome outcome, StoreAccount account, std::string message) {
    _login = outcome;
    _loginAccount = std::move(account);
    _loginMessage = std::move(message);
}

void FakeStoreService::QueryCurrentAccount(std::function<void(const StoreQueryResult&)> done) {
    ++queryCount;
    StoreQueryResult r;
    // The answer is fixed here, not in Poll, so scripting a new outcome between the two does not
    // change a query already made.
    switch (_query) {
        case Query::Present: r = {StoreQueryStatus::Present, _queryAccount, ""}; break;
        case Query::None: r = {StoreQueryStatus::None, {}, ""}; break;
        case Query::Fails: r = {StoreQueryStatus::Failed, {}, _queryMessage}; break;
    }
    _queue.push_back([done = std::move(done), r] {
        if (done) done(r);
    });
}

void FakeStoreService::Login(const std::vector<std::string>& scopes, std::function<void(const StoreLoginResult&)> done) {
    loginScopes.push_back(scopes);
    StoreLoginResult r;
    switch (_login) {
        case LoginOutcome::Succeeds: r = {StoreLoginStatus::Success, _loginAccount, ""}; break;
        case LoginOutcome::Cancelled: r = {StoreLoginStatus::Cancelled, {}, ""}; break;
        case LoginOutcome::Fails: r = {StoreLoginStatus::Failed, {}, _loginMessage}; break;
    }
    _queue.push_back([done = std::move(done), r] {
        if (done) done(r);
    });
}

// Records the ID and queues nothing, unlike the desktop version; a test supplies the answer
// through FireCompliance.
void FakeStoreService::StartCompliance(const std::string& unionId) { complianceStarts.push_back(unionId); }

void FakeStoreService::ShowUpdatePrompt(std::function<void()> onCancel) {
    ++updatePromptCount;
    QueuedStoreService::ShowUpdatePrompt(std::move(onCancel));
}

void FakeStoreService::FireCompliance(int code, const std::string& message) { QueueCompliance(code, message); }

}  // namespace platform
