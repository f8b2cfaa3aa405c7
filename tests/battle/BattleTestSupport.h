#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BattleRoleRules.h"
#include "battle/BattleSave.h"
#include "battle/BuffManager.h"
#include "battle/HeadlessBattleView.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "core/WindowManager.h"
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
#include "tests/support/ReadFile.h"
#include "core/ProcessState.h"

namespace battle_test {

// A fighter with plain numbers, no passives, no arts; full HP and MP.
inline std::shared_ptr<BattleRole> MakeRole(const std::string& name, Camp camp, int hp = 100, int mp = 50) {
    return PlainBattleRole(name, camp, hp, mp);
}

inline void SetPassive(BattleRole& role, int type, int value) { role.Passives.Merge(static_cast<PassiveType>(type), value); }

// Installs a scripted random source for the test's scope and restores the default afterwards.
class ScriptedRandom {
public:
    ScriptedRandom(std::initializer_list<int> values) : _source(std::make_shared<ScriptedRandomSource>(values)) {
        HoloUtils::SetRandomSource(_source);
    }
    ~ScriptedRandom() { HoloUtils::SetRandomSource(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    void Push(int value) { _source->Push(value); }
    int Draws() const { return _source->Draws(); }
    std::size_t Remaining() const { return _source->Remaining(); }

private:
    std::shared_ptr<ScriptedRandomSource> _source;
};

// Points the table loader at a folder holding "<name>.csv".
inline void UseTables(const std::string& folder) {
    HoloUtils::SetTextLoader([folder](const std::string& path) -> std::optional<std::string> {
        return ReadFile(folder + "/" + path.substr(path.find_last_of('/') + 1) + ".csv");
    });
}

// Loads the tables the battle reads, in start-up order, through the current table loader.
inline void InitBattleTables() {
    TalentManager::Instance().Init();
    ItemManager::Instance().Init();
    WuxueManager::Instance().Init();
    PassiveManager::Instance().Init();
    RoleManager::Instance().Init();
    JianghuManager::Instance().Init();
    ExperienceManager::Instance().Init();
    BuffManager::Instance().Init();
}

// Loads the tables the battle reads from a folder holding "<name>.csv".
inline void LoadTables(const std::string& folder) {
    UseTables(folder);
    InitBattleTables();
}

// Loads the battle tests' fixture tables.
inline void LoadFixtureTables() {
    UseFixtureTables(BattleTables());
    InitBattleTables();
}

}  // namespace battle_test

namespace battle_test {

// The fixture world: tables loaded, a save with one strong hero in lineup cell 4, a headless
// screen, and every save the battle asks for counted (with the currencies at that moment).
class BattleWorld : public ::testing::Test {
protected:
    struct SaveSnapshot {
        int shengwang = 0;
        int jinqian = 0;
        int yuanbao = 0;
        int experience = 0;
    };

    void SetUp() override {
        LoadFixtureTables();
        auto save = std::make_shared<Save>();
        hero = std::make_shared<Player>();
        hero->UnquieID = "hero";
        hero->RoleName = "少侠";
        hero->Level = 5;
        hero->liliang = hero->tipo = hero->neigong = hero->zhenqi = hero->shenfa = hero->qinggong = 30;
        hero->RecoverStrategy = RecoverStrategy::CreateDefault();
        save->player = hero;
        save->zhenfaRoles[4] = hero;
        GameManager::Instance().save = save;
        view = std::make_shared<HeadlessBattleView>();
        BattleManager::Instance().BindView(view);
        battle_save::SetSaveHook([this] {
            const Save& s = *GameManager::Instance().save;
            saves.push_back({s.shengwang, s.jinqian, s.yuanbao, hero->Experience});
        });
        HoloUtils::SetRandomSource(std::make_shared<SeededRandomSource>(7));
    }
    void TearDown() override { ProcessState::ResetAll(); }

    BattleManager& Battle() { return BattleManager::Instance(); }
    Save& CurrentSave() { return *GameManager::Instance().save; }

    // Calls NextStep as the idle screen would until the predicate holds; false when it never does.
    template <typename Pred>
    bool RunUntil(Pred pred, int maxCalls = 2000) {
        for (int i = 0; i < maxCalls; ++i) {
            if (pred()) return true;
            Battle().NextStep();
        }
        return pred();
    }

    std::shared_ptr<Player> hero;
    std::shared_ptr<HeadlessBattleView> view;
    std::vector<SaveSnapshot> saves;
};

}  // namespace battle_test
