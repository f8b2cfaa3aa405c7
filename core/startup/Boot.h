#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace platform {
class StoreService;
}
class TableRegistry;

// The game-store account service of the run. The application installs the desktop stand-in,
// tests a fake; Boot and the menu's authorisation use it.
class StoroService {
public:
    StoroService() = delete;
    // The service in use; throws GameError when none was installed.
    static platform::StoreService& Service();
    // True when a service is installed.
    static bool HasService();
    // Installs the service (null removes it).
    static void SetService(std::shared_ptr<platform::StoreService> service);
};

// The one component of the first scene. Its creation sets up the store and ad services, builds the
// objects that live for the whole run, initialises every manager and table, logs in to the store
// and then loads "Scenes/Menu".
class Boot : public engine::Component {
public:
    // The store service's client ID and token (settings).
    static std::string StoroClientId();
    static std::string StoroClientToken();
    static constexpr int targetFrameRate = 60;

    // Runs with the canvas right after it is made (the application puts the service views there).
    using CanvasHook = std::function<void(engine::Object* canvas)>;
    static void SetCanvasHook(CanvasHook hook);

    // Registers every configuration table of the game with the registry, in start-up order.
    static void RegisterGameTables(TableRegistry& registry);

    // InitStoro, InitAdvoSDK, Init, then StoroLogin (only when Init loaded everything).
    void Awake() override;

    // True once Init loaded every table and start-up went on to the login.
    static bool Started();

private:
    void InitStoro();
    void InitAdvoSDK();
    // Frame rate, persistent objects, managers and tables; false (dialog shown, logged) on a table fault.
    bool Init();
    void LoadCamera();
    void LoadCanvas();
    static void StoroLogin();
    static void UserLogin();
    static void StoroLoginSuccess(const std::string& openId, const std::string& unionId, const std::string& storoName);
    static void ApkUpdate();
    static void EnterGame();
};
