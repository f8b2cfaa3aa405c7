#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/DuanzaoManager.h"
#include "model/ExperienceManager.h"
#include "model/GameManager.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/PassiveManager.h"
#include "model/Records.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "tests/support/FixtureTables.h"
#include "core/ProcessState.h"

// Loads the game-state tables of the test fixtures into every manager the game state uses and
// gives each test a fresh game state with one player in the centre of the lineup.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        ColorManager::Instance().Init();
        UseFixtureTables(ModelTables(), &_overrides);
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(7));
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
        JianghuManager::Instance().Init();
        DuanzaoManager::Instance().Init();
        ExperienceManager::Instance().Init();
        NewSave();
    }

    void TearDown() override {
        ProcessState::ResetAll();
    }

    // Replaces a whole table text for this test (takes effect at the next Init).
    void Table(const std::string& name, const std::string& text) { _overrides[name] = text; }

    // A new game state: a level-1 player in cell 4, every daily reward open.
    void NewSave() {
        auto save = std::make_shared<Save>();
        save->player = RoleManager::Instance().CreatePlayer("李逍遥", Gender::男, 1);
        save->player->UnquieID = CreateUnquieID();
        save->zhenfaRoles[4] = save->player;
        save->juexingTalentIds = {1};
        AdSaveData& ad = save->adSaveData;
        ad.Ad1 = ad.Ad2 = ad.Ad3 = ad.Ad4 = ad.Ad5 = true;
        ad.AdTime1 = ad.AdTime2 = ad.AdTime3 = ad.AdTime4 = ad.AdTime5 = 5;
        Game().save = save;
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static Save& S() { return *GameManager::Instance().save; }
    static Player& Hero() { return *GameManager::Instance().save->player; }

    // Installs scripted draws; returns the source to inspect.
    std::shared_ptr<ScriptedRandomSource> Script(std::initializer_list<int> values) {
        auto source = std::make_shared<ScriptedRandomSource>(values);
        HoloUtils::SetRandomSource(source);
        return source;
    }

    // Every message shown since the last call, and clears them.
    static std::vector<WindowManager::Message> Messages() { return WindowManager::Instance().TakeMessages(); }

    // The texts of the error toasts shown since the last call.
    static std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const auto& message : WindowManager::Instance().TakeMessages())
            if (message.kind == WindowManager::MessageKind::Error) texts.push_back(message.text);
        return texts;
    }

    // Fills the bag with distinct single pills until `free` places are left.
    static void FillBag(int free) {
        auto& items = S().items;
        const long long capacity = 200 + S().additionBeibaoCount;
        while (static_cast<long long>(items.size()) < capacity - free) {
            auto pill = std::make_shared<PillItem>();
            pill->itemId = 900000 + static_cast<int>(items.size());
            pill->itemCount = 1;
            items.push_back(pill);
        }
    }

    // A fresh equipment piece of the catalogue with no random parts.
    static std::shared_ptr<EquipItem> Equip(int itemId, Level level = Level::Level1) {
        auto equip = ItemManager::Instance().CreateShopEquip(itemId);
        equip->itemLevel = level;
        return equip;
    }

    // A disciple of role template `roleId` at `level`, already in the save.
    static std::shared_ptr<Dizi> AddDizi(int roleId, int level, const std::string& name = "弟子") {
        auto dizi = std::make_shared<Dizi>();
        dizi->UnquieID = CreateUnquieID();
        dizi->RoleName = name;
        dizi->roleId = roleId;
        dizi->Level = level;
        dizi->RecoverStrategy = RecoverStrategy::CreateDefault();
        GameManager::Instance().AddDizi(dizi);
        return dizi;
    }

private:
    std::map<std::string, std::string> _overrides;
};
