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
#include "model/TableCheck.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/SchemaHeader.h"
#include "core/ProcessState.h"

// Points the table loader at the loaders' world of the test fixtures, with per-test replacements of whole
// tables, and resets the managers and the random source around each test.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        ColorManager::Instance().Init();
        UseFixtureTables(WorldTables(), &_overrides);
    }

    void TearDown() override {
        ProcessState::ResetAll();
    }

    // Replaces a whole table for this test.
    void Table(const std::string& name, const std::string& text) { _overrides[name] = text; }

    // Installs scripted draws; returns the source to inspect.
    std::shared_ptr<ScriptedRandomSource> Script(std::initializer_list<int> values) {
        auto source = std::make_shared<ScriptedRandomSource>(values);
        HoloUtils::SetRandomSource(source);
        return source;
    }

    // The faults that loading with `load` raises (empty when it loads).
    template <typename F>
    static LoadErrors FaultsOf(F&& load) {
        try {
            load();
        } catch (const TableLoadError& e) {
            return e.Errors();
        }
        return {};
    }

    std::map<std::string, std::string> _overrides;
};

// The fixture's "Item" header line.
inline const std::string kItemHeader = SchemaHeader("Item");
// The fixture's "Area" header line.
inline const std::string kAreaHeader = SchemaHeader("Area");
