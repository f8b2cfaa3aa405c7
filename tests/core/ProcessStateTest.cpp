#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/HoloUtils.h"
#include "core/ProcessState.h"
#include "core/RandomSource.h"
#include "core/Singleton.h"

namespace {

std::vector<std::string> dropped;

// A manager that records when its instance goes.
class Earlier : public Singleton<Earlier> {
    friend class Singleton<Earlier>;
    friend std::default_delete<Earlier>;
    Earlier() = default;
    ~Earlier() override { dropped.push_back("Earlier"); }
};

// One made from the first, so it has to go before it.
class Later : public Singleton<Later> {
    friend class Singleton<Later>;
    friend std::default_delete<Later>;
    Later() { Earlier::Instance(); }
    ~Later() override { dropped.push_back("Later"); }

public:
    int value = 0;
};

TEST(ProcessState, OneCallDropsEverySingletonTheLatestFirstAndEveryHook) {
    ProcessState::ResetAll();
    dropped.clear();
    Later::Instance().value = 7;
    HoloUtils::SetTextLoader([](const std::string&) { return std::optional<std::string>("stub"); });
    auto script = std::make_shared<ScriptedRandomSource>(std::initializer_list<int>{42});
    HoloUtils::SetRandomSource(script);

    ProcessState::ResetAll();
    EXPECT_EQ(dropped, (std::vector<std::string>{"Later", "Earlier"}));
    EXPECT_EQ(Later::Instance().value, 0);  // a fresh one
    EXPECT_NE(HoloUtils::LoadText("no/such/file"), std::optional<std::string>("stub"));
    HoloUtils::Range(0, 100);
    EXPECT_EQ(script->Draws(), 0);  // the game's own source draws again

    // The registrations stay: the instance made again goes with the next call as well.
    dropped.clear();
    ProcessState::ResetAll();
    EXPECT_EQ(dropped, (std::vector<std::string>{"Later", "Earlier"}));
}

}  // namespace
