#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DataFolder;

// A store account as the game uses it.
struct StoreAccount {
    std::string openId;
    std::string unionId;
    std::string displayName;
};

// Options of the store service set-up.
struct StoreOptions {
    std::string clientId;
    std::string clientToken;
};

// Options of the age-compliance module.
struct ComplianceOptions {
    bool accountSwitch = false;  // offer an account switch
    bool ageRange = true;        // work with age ranges
};

// Outcome of the current-account query.
enum class StoreQueryStatus : int { Present = 0, None = 1, Failed = 2 };

// Result of the current-account query: the account when Present, the message when Failed.
struct StoreQueryResult {
    StoreQueryStatus status = StoreQueryStatus::None;
    StoreAccount account;
    std::string message;
};

// Outcome of an interactive login.
enum class StoreLoginStatus : int { Success = 0, Cancelled = 1, Failed = 2 };

// Result of an interactive login: the account on Success, the message when Failed.
struct StoreLoginResult {
    StoreLoginStatus status = StoreLoginStatus::Failed;
    StoreAccount account;
    std::string message;
};

// The game-store account service with its age-compliance module and update prompt. Results and
// callbacks never run inside the call that asks for them: they run in Poll(), on its thread.
class StoreService {
public:
    virtual ~StoreService() = default;
    // Sets the service up with the client ID/token and the compliance option sets.
    virtual void Initialise(const StoreOptions& options, const std::vector<ComplianceOptions>& compliance) = 0;
    // Registers the compliance callback (code, message).
    virtual void SetComplianceCallback(std::function<void(int, const std::string&)> callback) = 0;
    // Asks for the current account.
    virtual void QueryCurrentAccount(std::function<void(const StoreQueryResult&)> done) = 0;
    // Starts an interactive login with the given scopes.
    virtual void Login(const std::vector<std::string>& scopes, std::function<void(const StoreLoginResult&)> done) = 0;
    // Starts the age-compliance check of the account with `unionId`.
    virtual void StartCompliance(const std::string& unionId) = 0;
    // Opens the store's update prompt; `onCancel` runs when the player dismisses it.
    virtual void ShowUpdatePrompt(std::function<void()> onCancel) = 0;
    // Runs the queued results and callbacks.
    virtual void Poll() = 0;
    // Whether Poll has results or callbacks to run; by default always.
    virtual bool HasQueued() const { return true; }
};

// What the desktop stand-in and the test fake share: results and callbacks wait in a queue until
// Poll, and dismissing the update prompt queues its cancel callback.
class QueuedStoreService : public StoreService {
public:
    void SetComplianceCallback(std::function<void(int, const std::string&)> callback) override;
    void ShowUpdatePrompt(std::function<void()> onCancel) override;
    void Poll() override;
    bool HasQueued() const override { return !_queue.empty(); }
    // Whether the update prompt is open.
    bool UpdatePromptOpen() const { return _updateCancel != nullptr; }

protected:
    // Closes the open update prompt and queues its cancel callback; nothing when none is open.
    void CloseUpdatePrompt();
    // Queues the registered compliance callback with (code, message); nothing when none is set.
    void QueueCompliance(int code, const std::string& message);
    // Whether a compliance callback is registered.
    bool HasComplianceCallback() const { return static_cast<bool>(_compliance); }

    std::deque<std::function<void()>> _queue;

private:
    std::function<void(int, const std::string&)> _compliance;
    std::function<void()> _updateCancel;
};

// The desktop stand-in. The account lives in the data folder ("storo_account.json"); the first
// login creates it with generated open and union IDs, either at once or, in prompt mode, after the
// game's login prompt is answered through SubmitLoginPrompt / CancelLoginPrompt.
class DesktopStoreService final : public QueuedStoreService {
public:
    // The stand-in keeps its account in `folder`, which must outlive it.
    DesktopStoreService(const DataFolder& folder, bool promptOnLogin);

    void Initialise(const StoreOptions& options, const std::vector<ComplianceOptions>& compliance) override;
    void QueryCurrentAccount(std::function<void(const StoreQueryResult&)> done) override;
    void Login(const std::vector<std::string>& scopes, std::function<void(const StoreLoginResult&)> done) override;
    void StartCompliance(const std::string& unionId) override;

    // Whether a login waits for the player's answer to the login prompt (prompt mode).
    bool LoginPromptOpen() const { return _loginDone != nullptr; }
    // Answers the login prompt: creates and stores the account named `displayName` (a default
    // name when empty) and completes the login with it.
    void SubmitLoginPrompt(const std::string& displayName);
    // Answers the login prompt with a cancel.
    void CancelLoginPrompt();
    // Dismisses the update prompt, which runs its cancel callback.
    void DismissUpdatePrompt() { CloseUpdatePrompt(); }

private:
    std::optional<StoreAccount> ReadAccount() const;
    StoreAccount CreateAccount(const std::string& displayName) const;

    const DataFolder& _folder;
    bool _promptOnLogin;
    bool _initialised = false;
    std::function<void(const StoreLoginResult&)> _loginDone;
};

// Scriptable fake for tests: the query and login outcomes are set beforehand; every call is recorded.
class FakeStoreService final : public QueuedStoreService {
public:
    // What QueryCurrentAccount answers.
    enum class Query : int { Present = 0, None = 1, Fails = 2 };
    // What Login answers.
    enum class LoginOutcome : int { Succeeds = 0, Cancelled = 1, Fails = 2 };

    void Initialise(const StoreOptions& options, const std::vector<ComplianceOptions>& compliance) override;
    void SetComplianceCallback(std::function<void(int, const std::string&)> callback) override;
    void QueryCurrentAccount(std::function<void(const StoreQueryResult&)> done) override;
    void Login(const std::vector<std::string>& scopes, std::function<void(const StoreLoginResult&)> done) override;
    void StartCompliance(const std::string& unionId) override;
    void ShowUpdatePrompt(std::function<void()> onCancel) override;

    // Scripts the query outcome; `account` is what Present answers, `message` what Fails answers.
    void ScriptQuery(Query outcome, StoreAccount account = {}, std::string message = "query failed");
    // Scripts the login outcome; `account` is what Succeeds answers, `message` what Fails answers.
    void ScriptLogin(LoginOutcome outcome, StoreAccount account = {}, std::string message = "login failed");
    // Fires the registered compliance callback (on the next Poll).
    void FireCompliance(int code, const std::string& message);
    // Runs the cancel callback of the open update prompt (on the next Poll) and closes it.
    void CancelUpdatePrompt() { CloseUpdatePrompt(); }

    // What the fake saw.
    std::optional<StoreOptions> initOptions;
    std::vector<ComplianceOptions> initCompliance;
    int queryCount = 0;
    std::vector<std::vector<std::string>> loginScopes;
    std::vector<std::string> complianceStarts;
    int updatePromptCount = 0;
    bool complianceCallbackSet = false;

private:
    Query _query = Query::None;
    StoreAccount _queryAccount;
    std::string _queryMessage = "query failed";
    LoginOutcome _login = LoginOutcome::Cancelled;
    StoreAccount _loginAccount;
    std::string _loginMessage = "login failed";
};

}  // namespace platform
