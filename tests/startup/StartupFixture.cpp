#include "tests/startup/StartupFixture.h"

#include <thread>

#include "battle/BattleManager.h"
#include "battle/BuffManager.h"
#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "core/SpriteResourceManager.h"
#include "core/VersionLogManager.h"
#include "startup/Boot.h"
#include "core/ProcessState.h"
#include "startup/StartupComponents.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TableCheck.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"
#include "platform/Settings.h"

namespace {

void UseDomain(const std::string& domain, const std::filesystem::path& data) {
    Param::SetSettings(platform::Settings::FromJsonText("{\"domain\":\"" + domain + "\",\"data_folder\":\"" +
                                                        data.string() + "\",\"cloud_upload_key\":\"Kx7r\"}"));
}

}  // namespace

void StartupTest::SetUp() {
    engine::ResetEngine();
    ProcessState::ResetAll();
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    RegisterStartupScenes();
    engine::Screen::SetSize(1080, 1920);
    UseDomain("http://127.0.0.1:9", dataDir.Path());
    folder = std::make_shared<platform::DataFolder>(dataDir.Path());
    SaveManager::Instance().SetDataFolder(folder);
    store = std::make_shared<platform::FakeStoreService>();
    store->ScriptQuery(platform::FakeStoreService::Query::Present, {kOpenId, kUnionId, kName});
    StoroService::SetService(store);
    ads = std::make_shared<platform::FakeAdService>();
    AdvoManager::Instance().SetService(ads);
    app = std::make_unique<engine::App>();
    driver = std::make_unique<engine::TestDriver>(*app, 1.0f / 30.0f);
}

void StartupTest::TearDown() {
    driver.reset();
    engine::ResetEngine();
    app.reset();
    HttpUtils::SetClient(nullptr);
    if (gameServer) gameServer->Stop();
    gameServer.reset();
    db.reset();
    ProcessState::ResetAll();
    StoroService::SetService(nullptr);
    Boot::SetCanvasHook(nullptr);
    Param::SetSettings(platform::Settings());
}

void StartupTest::UseFakeHttp() {
    fakeHttp = std::make_shared<platform::FakeHttpClient>();
    HttpUtils::SetClient(fakeHttp);
}

void StartupTest::UseServer(std::optional<std::int64_t> fixedTime) {
    serverDir = std::make_unique<TempDir>();
    db = std::make_unique<server::ServerDb>((serverDir->Path() / "server.db").string());
    gameServer = std::make_unique<server::GameServer>(*db, server::ServerConfig{"Kx7r", 4u << 20, fixedTime, 0, {}});
    const int port = gameServer->Start(0);
    UseDomain("http://127.0.0.1:" + std::to_string(port), dataDir.Path());
    http = std::make_shared<platform::CurlHttpClient>(std::chrono::seconds(5));
    HttpUtils::SetClient(http);
}

void StartupTest::Boot() { engine::SceneManager::Instance().LoadSceneNow(kBootScene); }

void StartupTest::BootToMenu() {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return MenuShown(); }, 5.0)) << "the menu did not show";
}

bool StartupTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        driver->Frames(1);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void StartupTest::Settle() {
    RunUntil([] { return HttpUtils::Client().InFlight() == 0; });
    driver->Frames(2);
}

void StartupTest::MakeLocalSave(const std::string& name) {
    CreatePlayerData data;
    data.playerName = name;
    data.gender = Gender::男;
    data.talentId = Param::DefaultTalentId;
    GameManager::Instance().CreateNewSave(data);
    ASSERT_TRUE(SaveManager::Instance().HasSave());
}

bool StartupTest::MenuShown() const {
    return engine::SceneManager::Instance().ActiveSceneName() == "Scenes/Menu" && driver->IsActive("Canvas/Menu") &&
           !driver->IsActive("Canvas/Main");
}

bool StartupTest::MainShown() const {
    return engine::SceneManager::Instance().ActiveSceneName() == "Scenes/Main" && driver->IsActive("Canvas/Main") &&
           !driver->IsActive("Canvas/Menu");
}

std::string StartupTest::ActiveScene() const { return engine::SceneManager::Instance().ActiveSceneName(); }

std::string StartupTest::LastMessage(WindowManager::MessageKind kind) const {
    const auto& messages = WindowManager::Instance().Messages();
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (it->kind == kind) return it->text;
    return std::string();
}
