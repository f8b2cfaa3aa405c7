#pragma once
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AdvoManager.h"
#include "core/ColorManager.h"
#include "core/CoreComponents.h"
#include "core/EventManager.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "screens/GameHooks.h"
#include "screens/roles/RoleScreens.h"
#include "tests/support/CanvasStandIns.h"
#include "tests/support/FixtureWorlds.h"
#include "tests/support/ReadFile.h"
#include "core/ProcessState.h"


// A phone-sized screen with the engine, core and role-screen components registered, the game's
// tables (or a fixture table of this folder in place of one) and a driver that taps like a player.
class RoleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        ProcessState::ResetAll();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        RegisterRoleScreens(engine::ComponentRegistry::Instance());
        InstallGameHooks();
        engine::Screen::SetSize(1080, 1920);
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);
        ColorManager::Instance().Init();
        HoloUtils::SetTextLoader([this](const std::string& path) -> std::optional<std::string> {
            const std::string prefix = "Datas/Csv/";
            if (path.rfind(prefix, 0) == 0) {
                const std::string name = path.substr(prefix.size());
                if (auto it = _fixtures.find(name); it != _fixtures.end()) return it->second;
            }
            return ReadFile(std::string(JH_SOURCE_DIR) + "/Resources/" + path + ".csv");
        });
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(11));
    }
    void TearDown() override {
        RemoveSaveFolder();
        driver.reset();
        app.reset();
        ProcessState::ResetAll();
        engine::ResetEngine();
    }

    // Loads every table of the game in start-up order (fixture tables where chosen), a scratch save
    // folder and a fresh level-1 hero in lineup cell 4.
    void LoadGame();
    // The game's canvas bound by the window registry, the main part shown.
    void LoadCanvas();
    // A new game state: the hero "李逍遥" (男, talent 1) alone in cell 4, daily rewards open.
    static void NewSave();
    static Save& S() { return *GameManager::Instance().save; }
    static Player& Hero() { return *GameManager::Instance().save->player; }
    // The texts of the messages of one kind shown since the last call (clears all).
    static std::vector<std::string> Shown(WindowManager::MessageKind kind) {
        std::vector<std::string> texts;
        for (const auto& message : WindowManager::Instance().TakeMessages())
            if (message.kind == kind) texts.push_back(message.text);
        return texts;
    }

    // Reads this fixture table instead of the game's data.
    void UseFixture(const FixtureTable& table) { _fixtures[table.Name()] = table.Text(); }

    // A root "Canvas" holding one instance of each template, the first one's object returned.
    engine::Object* Stage(const std::vector<std::string>& prefabs) {
        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->GetRectTransform().SetAnchors({0, 0}, {1, 1});
        canvas->GetRectTransform().SetSizeDelta({0, 0});
        engine::Object* first = nullptr;
        for (const std::string& prefab : prefabs) {
            engine::Object* object = engine::Instantiate(prefab, canvas);
            if (!first) first = object;
        }
        return first;
    }

    // The messages shown since the last call, and clears them.
    static std::vector<WindowManager::Message> Messages() { return WindowManager::Instance().TakeMessages(); }

    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;

private:
    void RemoveSaveFolder();
    std::map<std::string, std::string> _fixtures;  // table name -> text
    std::string _folder;
};
