/*
 * Builds the state the role-screen tests stand on and removes its folder afterwards. LoadGame
 * comes before LoadCanvas, because the canvas is drawn from the tables and the save. NewSave can
 * be called again for a fresh state.
 */
#include "RoleScreenFixture.h"

#include <unistd.h>

#include <filesystem>

#include "battle/BuffManager.h"
#include "core/SpriteResourceManager.h"
#include "platform/DataFolder.h"
#include "screens/world/WorldScreens.h"
#include "screens/world/smithy/SmithyScreens.h"

#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"
#include "core/ProcessState.h"

void RoleScreenTest::LoadGame() {
    SpriteResourceManager::Instance().Init();
    TalentManager::Instance().Init();
    ItemManager::Instance().Init();
    WuxueManager::Instance().Init();
    PassiveManager::Instance().Init();
    RoleManager::Instance().Init();
    JianghuManager::Instance().Init();
    DuanzaoManager::Instance().Init();
    ExperienceManager::Instance().Init();
    BuffManager::Instance().Init();
    ZhenfaManager::Instance().Init();
    // The process id and test name keep the folder apart from those of other tests and parallel
    // runs.
    _folder = (std::filesystem::temp_directory_path() /
               ("jh_screens_roles_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
    std::filesystem::create_directories(_folder);
    SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(_folder));
    NewSave();
}

void RoleScreenTest::LoadCanvas() {
    RegisterWorldScreens(engine::ComponentRegistry::Instance());
    RegisterSmithyScreens(engine::ComponentRegistry::Instance());
    RegisterCanvasStandIns();
    engine::Instantiate("Prefabs/Canvas");
    WindowManager::Instance().Init();
    WindowManager::Instance().ShowMain();
    driver->Frames(1);
    // Drops messages raised while the canvas started, so a test begins with none.
    WindowManager::Instance().TakeMessages();
}

// Needs the role table loaded. It replaces the whole save, so references taken earlier from S() or
// Hero() do not follow.
void RoleScreenTest::NewSave() {
    auto save = std::make_shared<Save>();
    save->player = RoleManager::Instance().CreatePlayer("李逍遥", Gender::男, 1);
    save->player->UnquieID = CreateUnquieID();
    // The lineup cell shares the player object; a change to the hero shows in both.
    save->zhenfaRoles[4] = save->player;
    save->juexingTalentIds = {1};
    AdSaveData& ad = save->adSaveData;
    ad.Ad1 = ad.Ad2 = ad.Ad3 = ad.Ad4 = ad.Ad5 = true;
    GameManager::Instance().save = save;
}

void RoleScreenTest::RemoveSaveFolder() {
    // Empty when the test never called LoadGame.
    if (_folder.empty()) return;
    // With an error code, a failed removal does not throw during teardown.
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
    _folder.clear();
}
