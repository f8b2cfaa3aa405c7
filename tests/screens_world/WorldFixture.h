/*
 * Sets up a playable game for the screen tests and takes it down again after each one. SetUp
 * resets all process-wide state, loads the tables, points the saves at a scratch folder, creates a
 * save and then builds the canvas and shows the main screen. Tests act through the driver and read
 * results through the short accessors for the save, the game and the window manager. The managers
 * are singletons, so state left in one would reach the next test if the resets were dropped.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BuffManager.h"
#include "battle/HeadlessBattleView.h"
#include "core/ColorManager.h"
#include "core/Param.h"
#include "core/CoreComponents.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/RandomSource.h"
#include "core/SpriteResourceManager.h"
#include "core/UIWindow.h"
#include "core/WindowManager.h"
#include "screens/GameHooks.h"
#include "screens/world/CodeWindow.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "platform/DataFolder.h"
#include "screens/world/WorldScreens.h"
#include "tests/support/CanvasStandIns.h"
#include "core/ProcessState.h"

// The game's canvas bound by the window registry on the game's own tables, a fresh level-1 hero
// in lineup cell 4, a headless battle screen and a scratch save folder; driven like a player.
class WorldScreensTest : public ::testing::Test {
protected:
    // The order matters: the resets come before all registration, component and screen classes are
    // registered before the canvas prefab is instantiated, and the tables are loaded before
    // NewSave creates a role from them.
    void SetUp() override {
        engine::ResetEngine();
        ProcessState::ResetAll();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        RegisterScreens(engine::ComponentRegistry::Instance());
        InstallGameHooks();
        engine::Screen::SetSize(1080, 1920);
        ColorManager::Instance().Init();
        SpriteResourceManager::Instance().Init();
        // A fixed seed makes the random draws repeat from run to run.
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(11));
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        PassiveManager::Instance().Init();
        RoleManager::Instance().Init();
        JianghuManager::Instance().Init();
        DuanzaoManager::Instance().Init();
        ExperienceManager::Instance().Init();
        BuffManager::Instance().Init();
        // The process ID and the test name keep the folders of test processes running side by side
        // apart.
        folder = std::filesystem::temp_directory_path() /
                 ("jh_screens_world_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(folder));
        NewSave();
        view = std::make_shared<HeadlessBattleView>();
        BattleManager::Instance().BindView(view);
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);
        RegisterCanvasStandIns();
        CodeWindow::SetCodes({"Qp7rTm", "Wk3sGv", "Hb8xLc", "Zf2nPq", "Mt6yRd", "Gs9kVa", "Xe5wBh", "Ud4jCn"});
        engine::Instantiate("Prefabs/Canvas");
        WindowManager::Instance().Init();
        WindowManager::Instance().ShowMain();
        driver->Frames(1);
        // Throws away the messages of the start-up, so a test sees only its own.
        WindowManager::Instance().TakeMessages();
    }

    // The screen classes the test links; a group that links more screens adds its own.
    virtual void RegisterScreens(engine::ComponentRegistry& registry) { RegisterWorldScreens(registry); }

    void TearDown() override {
        // The driver was built on a reference to the app, so it goes first.
        driver.reset();
        app.reset();
        engine::ResetEngine();
        ProcessState::ResetAll();
        // With an error code, a failed delete does not throw, so a leftover folder cannot fail the
        // test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void NewSave() {
        auto save = std::make_shared<Save>();
        save->player = RoleManager::Instance().CreatePlayer("李逍遥", Gender::男, 1);
        save->zhenfaRoles[4] = save->player;
        save->juexingTalentIds = {1};
        GameManager::Instance().save = save;
    }

    static GameManager& Game() { return GameManager::Instance(); }
    // The reference belongs to the current save. NewSave replaces that object, so do not keep a
    // reference from S() across it.
    static Save& S() { return *GameManager::Instance().save; }
    static WindowManager& Windows() { return WindowManager::Instance(); }

    // The texts of the messages of one kind shown since the last call (clears all).
    static std::vector<std::string> Shown(WindowManager::MessageKind kind) {
        std::vector<std::string> texts;
        for (const auto& message : WindowManager::Instance().TakeMessages())
            if (message.kind == kind) texts.push_back(message.text);
        return texts;
    }
    // Reading the errors also discards waiting messages of the other kinds, so a test that wants
    // several kinds has to call TakeMessages once and sort them itself.
    static std::vector<std::string> Errors() { return Shown(WindowManager::MessageKind::Error); }

    // Fills the bag with distinct one-piece entries up to its capacity.
    void FillBag() {
        // Entries are pushed straight into the list and bypass AddItem, which would merge them
        // into one stack. The loop above it leaves the last ID of the table that is neither
        // equipment nor a page. Entries already in the bag stay and count towards the 200.
        auto& items = S().items;
        int id = 0;
        for (const auto& [itemId, data] : ItemManager::Instance().ItemDatas())
            if (!ItemManager::Instance().IsEquip(itemId) && !ItemManager::Instance().IsCanye(itemId)) id = itemId;
        while (items.size() < 200) items.push_back(ItemManager::Instance().CreateNewItem(id, 1));
    }

    std::filesystem::path folder;
    std::shared_ptr<HeadlessBattleView> view;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
};
