#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/TestDriver.h"
#include "platform/AdService.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/StoreService.h"
#include "server/GameServer.h"
#include "server/ServerDb.h"
#include "tests/platform/TempDir.h"

// The whole game started from its first scene, headless, with the fake store and ad services and
// either a scripted HTTP client or the real game server on a free loopback port.
class StartupTest : public ::testing::Test {
protected:
    static constexpr const char* kOpenId = "open-7f3a";
    static constexpr const char* kUnionId = "union-9b1c";
    static constexpr const char* kName = "少侠";

    void SetUp() override;
    void TearDown() override;

    // A scripted client: every request waits for the test's answer.
    void UseFakeHttp();
    // The real server with its own database; `fixedTime` fixes its clock.
    void UseServer(std::optional<std::int64_t> fixedTime = std::nullopt);
    // Loads the first scene (start-up runs inside).
    void Boot();
    // Boots with a present account and runs frames until the menu shows.
    void BootToMenu();
    // Runs frames (with short real pauses for the server) until `done` holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    // Runs frames until no HTTP request is in flight.
    void Settle();
    // A new game written to the local file, made through the game state as the new-character form does.
    void MakeLocalSave(const std::string& name = "柳无尘");

    bool MenuShown() const;
    bool MainShown() const;
    std::string ActiveScene() const;
    // The last message of that kind shown to the player ("" when none).
    std::string LastMessage(WindowManager::MessageKind kind) const;

    TempDir dataDir;
    std::shared_ptr<platform::DataFolder> folder;
    std::shared_ptr<platform::FakeStoreService> store;
    std::shared_ptr<platform::FakeAdService> ads;
    std::shared_ptr<platform::FakeHttpClient> fakeHttp;
    std::shared_ptr<platform::CurlHttpClient> http;
    std::unique_ptr<TempDir> serverDir;
    std::unique_ptr<server::ServerDb> db;
    std::unique_ptr<server::GameServer> gameServer;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
};
