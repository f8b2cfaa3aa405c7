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
    // The store service's client ID (setting).
    static std::string StoroClientId();
    // The store service's client token (setting, secret).
    static std::string StoroClientToken();
    // The frame rate asked of the engine.
    static constexpr int targetFrameRate = 60;

    // Runs with the canvas right after it is made (the application puts the service views there).
    using CanvasHook = std::function<void(engine::Object* canvas)>;
    // Installs the canvas hook (null removes it).
    static void SetCanvasHook(CanvasHook hook);

    // Registers every configuration table of the game with the registry, in start-up order.
    static void RegisterGameTables(TableRegistry& registry);

    // InitStoro, InitAdvoSDK, Init, then StoroLogin (only when Init loaded everything).
    void Awake() override;

    // True once Init loaded every table and start-up went on to the login.
    static bool Started();

private:
    // Sets the store service up with the client ID and token and the compliance options; its callback only logs.
    void InitStoro();
    // Sets the ad service up, turns its debug log on and requests the first video.
    void InitAdvoSDK();
    // Frame rate, persistent objects, managers and tables; false (dialog shown, logged) on a table fault.
    bool Init();
    // Makes the kept "Camera" from its template.
    void LoadCamera();
    // Makes the kept "Canvas" from its template, with the menu screen and the canvas hook's views.
    void LoadCanvas();
    // Asks for the current account: present → StoroLoginSuccess, none → UserLogin, failure → dialog.
    static void StoroLogin();
    // Interactive login with the scope "public_profile"; a cancel or failure quits the application.
    static void UserLogin();
    // Stores the identity, starts the compliance check, sends the version check and loads the menu.
    static void StoroLoginSuccess(const std::string& openId, const std::string& unionId, const std::string& storoName);
    // Posts the version check; a newer server version opens the store's update prompt.
    static void ApkUpdate();
    // Loads "Scenes/Menu".
    static void EnterGame();
};
