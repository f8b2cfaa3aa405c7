#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleManager.h"
#include "screens/GameHooks.h"
#include "screens/battle/BattlePools.h"
#include "battle/BattleSave.h"
#include "screens/battle/BattleWindow.h"
#include "battle/BuffManager.h"
#include "battle/DecorationRandom.h"
#include "battle/HeadlessBattleView.h"
#include "core/CoreComponents.h"
#include "core/HoloUtils.h"
#include "core/ListWindow.h"
#include "core/RandomSource.h"
#include "core/SpriteResourceManager.h"
#include "core/UIWindow.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"
#include "model/BattleRole.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/PlainBattleRole.h"
#include "tests/support/CanvasStandIns.h"
#include "tests/support/ReadFile.h"
#include "core/ProcessState.h"

namespace battle_screen_test {

inline const std::string kWindow = "Canvas/Main/BattleLayer/BattleWindow";

// Points the table loader at this group's fixture tables and loads what a battle reads.
inline void LoadFixtureTables() {
    UseFixtureTables(BattleScreenTables());
    TalentManager::Instance().Init();
    ItemManager::Instance().Init();
    WuxueManager::Instance().Init();
    PassiveManager::Instance().Init();
    RoleManager::Instance().Init();
    JianghuManager::Instance().Init();
    ExperienceManager::Instance().Init();
    BuffManager::Instance().Init();
}

// A new save with one hero in lineup cell 4.
inline std::shared_ptr<Save> MakeSave() {
    auto save = std::make_shared<Save>();
    auto hero = std::make_shared<Player>();
    hero->UnquieID = "hero";
    hero->RoleName = "少侠";
    hero->Level = 5;
    hero->liliang = hero->tipo = hero->neigong = hero->zhenqi = hero->shenfa = hero->qinggong = 30;
    hero->RecoverStrategy = RecoverStrategy::CreateDefault();
    save->player = hero;
    save->zhenfaRoles[4] = hero;
    return save;
}

// A fighter with plain numbers and no arts, at full HP and MP.
inline std::shared_ptr<BattleRole> MakeRole(const std::string& name, Camp camp, int hp = 1000, int mp = 100) {
    return PlainBattleRole(name, camp, hp, mp);
}

// The game's canvas with the battle screen bound to the battle engine, driven frame by frame
// with a fixed step and seeded rolls; every save the battle asks for is counted.
class BattleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        ProcessState::ResetAll();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        InstallGameHooks();
        engine::Screen::SetSize(1080, 1920);
        app = std::make_unique<engine::App>(MakeRenderer());
        driver = std::make_unique<engine::TestDriver>(*app, 0.05f);
        LoadFixtureTables();
        SpriteResourceManager::Instance().Init();
        GameManager::Instance().save = MakeSave();
        RegisterCanvasStandIns();
        canvas = engine::Instantiate("Prefabs/Canvas");
        WindowManager::Instance().Init();
        WindowManager::Instance().ShowMain();
        window = BattleWindow::BindTo(canvas);
        ASSERT_NE(window, nullptr);
        BattleManager::Instance().Init();
        battle_save::SetSaveHook([this] { ++saves; });
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(7));
        DecorationRandom::SetRandomSource(std::make_shared<SeededRandomSource>(3));
    }
    void TearDown() override {
        driver.reset();
        app.reset();
        engine::ResetEngine();
        ListWindow::ClearBuilders();
        ProcessState::ResetAll();
    }
    // The renderer of the app (tests that take a picture use a real one).
    virtual std::unique_ptr<engine::Renderer> MakeRenderer() { return nullptr; }

    BattleManager& Battle() { return BattleManager::Instance(); }
    Save& CurrentSave() { return *GameManager::Instance().save; }
    std::string Path(const std::string& below) const { return kWindow + "/" + below; }

    // Runs frames until the predicate holds; false when it does not within maxFrames.
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            driver->Frames(1);
        }
        return pred();
    }

    // A custom battle of the given fighters shown on the screen (no area, no rewards).
    void BeginCustom(const BattleGrid& actors, const BattleGrid& enemies) {
        Battle().BeginCustomBattle(actors, enemies);
        window->Show("", true);
    }

    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
    engine::Object* canvas = nullptr;
    BattleWindow* window = nullptr;
    int saves = 0;
};

}  // namespace battle_screen_test
