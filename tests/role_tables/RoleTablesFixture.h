#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/RandomSource.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "model/RoleManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "model/ZhenfaManager.h"
#include "tests/support/FixtureTables.h"
#include "core/ProcessState.h"

// Points the table loader at the role catalogues of the test fixtures, with per-test replacements of whole tables,
// and resets the managers and the random source around each test.
class RoleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColorManager::Instance().Init();
        ProcessState::ResetAll();
        UseFixtureTables(RoleTableTables(), &_overrides);
    }

    void TearDown() override {
        ProcessState::ResetAll();
    }

    // Loads the fixture tables in start-up order.
    static void LoadAll() {
        TalentManager::Instance().Init();
        ItemManager::Instance().Init();
        WuxueManager::Instance().Init();
        RoleManager::Instance().Init();
    }

    // Replaces a whole table for this test.
    void Table(const std::string& name, const std::string& text) { _overrides[name] = text; }

    // Installs scripted draws; returns the source to inspect.
    static std::shared_ptr<ScriptedRandomSource> Script(std::initializer_list<int> values) {
        auto source = std::make_shared<ScriptedRandomSource>(values);
        HoloUtils::SetRandomSource(source);
        return source;
    }

    // The text of a load that must fail: every fault as "<table> line N, column M: ...".
    template <typename Load>
    static std::string LoadErrorsOf(Load load) {
        try {
            load();
        } catch (const TableLoadError& e) {
            return e.what();
        }
        ADD_FAILURE() << "the load did not fail";
        return "";
    }

    std::map<std::string, std::string> _overrides;
};

// "<color=#hex>" of a grade's colour.
inline std::string ColorTag(Level level) { return "<color=" + ColorManager::Instance().LevelColorHtml(level) + ">"; }
