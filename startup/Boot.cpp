/*
 * Brings the application from its first scene to the menu: services, then kept objects, managers
 * and tables, then the store login. Awake runs the first steps in sequence. From StoroLogin on,
 * control moves through store callbacks, which use only static methods and so need no living Boot.
 * The store service, canvas hook and started flag sit in function-local statics shared by both
 * classes. The service must be installed before Awake, which throws without it, and the hook
 * before Awake as well, since it is called just once, while the canvas is built.
 */
#include "startup/Boot.h"
#include "core/ProcessState.h"

#include <vector>

#include "battle/BattleManager.h"
#include "screens/battle/BattleWindow.h"
#include "battle/BuffManager.h"
#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/GameError.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/ServicePump.h"
#include "core/SpriteResourceManager.h"
#include "core/UIMgr.h"
#include "core/VersionLogManager.h"
#include "core/WindowManager.h"
#include "screens/Icons.h"
#include "startup/MenuWindow.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/PassiveManager.h"
#include "model/TableCheck.h"
#include "platform/Settings.h"
#include "platform/StoreService.h"
#include "platform/views/ServiceViews.h"

namespace {

// The slot is created on first use, so it can be filled from anywhere without depending on static
// initialisation order. It shares ownership of the service with whoever installed it.
std::shared_ptr<platform::StoreService>& StoreSlot() {
    static std::shared_ptr<platform::StoreService> store;
    return store;
}

Boot::CanvasHook& CanvasHookSlot() {
    static Boot::CanvasHook hook;
    return hook;
}

bool& StartedFlag() {
    static bool started = false;
    return started;
}

// The text of a caught error, for the player and the log.
std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing is the way to reach the object behind an exception_ptr. The text is returned as a
    // copy because what() points into the exception, which may be gone after the handler.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void QuitApplication() {
    engine::Debug::Log("store login cancelled or failed: quitting");
    // Without a current App there is nothing to quit, and the call ends after the log line.
    if (engine::App* app = engine::App::Current()) app->Quit(0);
}

}  // namespace

// The reference is valid only while the slot or another owner keeps the service. Fetch it again
// for each use, as the methods below do, instead of storing it across a SetService.
platform::StoreService& StoroService::Service() {
    if (!StoreSlot()) throw GameError("no store account service installed");
    return *StoreSlot();
}

bool StoroService::HasService() { return static_cast<bool>(StoreSlot()); }

void StoroService::SetService(std::shared_ptr<platform::StoreService> service) {
    // The reset action captures nothing and reaches the slot through its function, so it doesn't
    // keep the service alive.
    ProcessState::OnReset(&StoreSlot(), [] { StoreSlot() = nullptr; });
    StoreSlot() = std::move(service);
}

std::string Boot::StoroClientId() { return Param::Settings().StoroClientId(); }
std::string Boot::StoroClientToken() { return Param::Settings().StoroClientToken(); }

void Boot::SetCanvasHook(CanvasHook hook) {
    ProcessState::OnReset(&CanvasHookSlot(), [] { CanvasHookSlot() = nullptr; });
    CanvasHookSlot() = std::move(hook);
}

bool Boot::Started() { return StartedFlag(); }

void Boot::RegisterGameTables(TableRegistry& registry) {
    RegisterModelTables(registry);
    BuffManager::Register(registry);
    // VersionLog has no loader in the model tables, so its entry wraps the manager: Init first,
    // then the number of entries it holds as the row count.
    registry.AddTable({"VersionLog", TableRegistry::VersionLogOrder, {},
                       [] {
                           VersionLogManager::Instance().Init();
                           return VersionLogManager::Instance().Datas().size();
                       },
                       nullptr});
}

void Boot::Awake() {
    // Cleared first, so that a start which fails after an earlier good one does not still read as
    // started.
    StartedFlag() = false;
    ShowCurrencyIcons();
    InitStoro();
    InitAdvoSDK();
    // A table fault ends start-up here: no login is attempted and the menu scene is not loaded,
    // which leaves the dialog from Init on the screen.
    if (!Init()) return;
    // Set before the login, so Started() is already true for everything the login callbacks run.
    StartedFlag() = true;
    StoroLogin();
}

void Boot::InitStoro() {
    platform::StoreService& store = StoroService::Service();
    const platform::StoreOptions options{StoroClientId(), StoroClientToken()};
    platform::ComplianceOptions compliance;
    compliance.accountSwitch = false;
    compliance.ageRange = true;
    store.Initialise(options, {compliance});
    store.SetComplianceCallback(
        [](int code, const std::string& message) { engine::Debug::LogDebug(std::to_string(code) + " " + message); });
}

void Boot::InitAdvoSDK() {
    AdvoManager& advo = AdvoManager::Instance();
    advo.Service().Initialise(AdvoManager::APPID(), AdvoManager::APPKEY());
    advo.Service().SetDebugLog(true);
    // Reads Vip1 at each check instead of keeping its value now: the menu login sets it much
    // later, and a captured value would miss that.
    advo.SetAdFreeCheck([] { return GameManager::Instance().Vip1() > 0; });
    advo.LoadRewardAD();
}

// The order matters. The canvas is made before the managers that work on it, and the window
// manager is ready before the tables load, because a table fault is shown through its dialog.
bool Boot::Init() {
    if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(targetFrameRate);
    LoadCamera();
    LoadCanvas();

    engine::Object* gameRoot = engine::Object::Create("GameRoot");
    gameRoot->AddComponent<UIMgr>()->Init();
    gameRoot->AddComponent<EventManager>()->Init();
    gameRoot->AddComponent<WindowManager>()->Init();
    // Takes the canvas transform from the window manager, so it has to follow that manager's Init.
    BattleWindow::BindTo(WindowManager::Instance().CanvasTransform());
    BattleManager::Instance().Init();
    gameRoot->AddComponent<ServicePump>();
    // A different type from the ServicePump above. It gets a raw pointer to the service installed
    // at this moment; a service installed later is not bound here.
    gameRoot->AddComponent<platform::ServicePump>()->Bind(nullptr, StoreSlot().get(), nullptr);
    // EnterGame later replaces the scene; without this the root and the managers on it would go
    // with the first one.
    gameRoot->DontDestroyOnLoad();

    ColorManager::Instance().Init();
    SpriteResourceManager::Instance().Init();
    PassiveManager::Instance();
    TableRegistry& registry = TableRegistry::Instance();
    RegisterGameTables(registry);
    // LoadAll comes after every registration, and its report is shown whole, so that one failed
    // start can name several faults.
    const TableReport report = registry.LoadAll();
    if (!report.Ok()) {
        const std::string text = report.ToString();
        engine::Debug::LogError("configuration tables failed to load:\n" + text);
        WindowManager::Instance().Dialog("配置表加载失败，游戏无法启动：\n" + text, DialogType::Big,
                                         TextAnchor::UpperLeft);
        return false;
    }
    return true;
}

void Boot::LoadCamera() {
    engine::Object* camera = engine::Instantiate("Prefabs/Camera");
    camera->GetRectTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetName("Camera");
    camera->DontDestroyOnLoad();
}

void Boot::LoadCanvas() {
    // The template already covers the screen; its rectangle is left as laid out.
    engine::Object* canvas = engine::Instantiate("Prefabs/Canvas");
    canvas->SetName("Canvas");
    canvas->DontDestroyOnLoad();
    AttachMenuScreen(canvas);
    // Runs after the menu screen is attached, so the hook finds it in place. The test is needed
    // because calling an empty std::function throws.
    if (CanvasHookSlot()) CanvasHookSlot()(canvas);
}

// Two try blocks, because the callback may run after this method has returned, when the outer one
// no longer covers it. The outer block catches a missing service or a query that cannot start, the
// inner one whatever goes wrong while handling the answer.
void Boot::StoroLogin() {
    try {
        StoroService::Service().QueryCurrentAccount([](const platform::StoreQueryResult& result) {
            try {
                switch (result.status) {
                    case platform::StoreQueryStatus::Present:
                        StoroLoginSuccess(result.account.openId, result.account.unionId, result.account.displayName);
                        return;
                    case platform::StoreQueryStatus::None:
                        UserLogin();
                        return;
                    case platform::StoreQueryStatus::Failed:
                        // Thrown so that a failed query shares the dialog below with every other
                        // error: the message "timeout" is shown as "获取用户信息失败 timeout".
                        throw GameError(result.message);
                }
            } catch (...) {
                WindowManager::Instance().Dialog("获取用户信息失败 " + MessageOf(std::current_exception()),
                                                 DialogType::Normal, TextAnchor::MiddleCenter);
            }
        });
    } catch (...) {
        WindowManager::Instance().Dialog("获取用户信息失败 " + MessageOf(std::current_exception()), DialogType::Normal,
                                         TextAnchor::MiddleCenter);
    }
}

// Stricter than StoroLogin: an error after a successful login is logged and quits the application,
// where the query path shows a dialog.
void Boot::UserLogin() {
    StoroService::Service().Login({"public_profile"}, [](const platform::StoreLoginResult& result) {
        if (result.status != platform::StoreLoginStatus::Success) {
            QuitApplication();
            return;
        }
        try {
            StoroLoginSuccess(result.account.openId, result.account.unionId, result.account.displayName);
        } catch (...) {
            engine::Debug::LogError("store login: " + MessageOf(std::current_exception()));
            QuitApplication();
        }
    });
}

void Boot::StoroLoginSuccess(const std::string& openId, const std::string& unionId, const std::string& storoName) {
    // The identity goes in first, because the menu's login request sends these three values from
    // GameManager. An exception from any step here goes back to the callback that called, which
    // decides between dialog and quitting.
    GameManager::Instance().RefreshStoroIdentifier(openId, unionId, storoName);
    StoroService::Service().StartCompliance(unionId);
    ApkUpdate();
    EnterGame();
}

void Boot::ApkUpdate() {
    // The reply usually comes after the first scene (and this component) is gone: the handler
    // holds nothing of it.
    HttpUtils::Post(Param::domain() + "/Morvane/VersionCode", {}, [](const std::string& err, const std::string& body) {
        // The version check never holds up the start: a failed request or an unreadable reply is
        // logged and dropped.
        if (!err.empty()) {
            engine::Debug::Log(err);
            return;
        }
        const auto version = ParseReplyInt(body);
        if (!version) {
            engine::Debug::Log("version check: not a number: " + body);
            return;
        }
        // Only a strictly newer version prompts: with a versionCode of 3, a reply of 3 does
        // nothing and 4 opens the prompt. HasService is asked because the reply may come after the
        // service was removed, and Service() would throw.
        if (*version > Param::versionCode && StoroService::HasService())
            StoroService::Service().ShowUpdatePrompt([] {});
    });
}

void Boot::EnterGame() { engine::SceneManager::Instance().LoadScene("Scenes/Menu"); }
