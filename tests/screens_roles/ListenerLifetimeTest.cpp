#include "tests/screens_roles/RoleScreenFixture.h"

namespace {

// Every event name of the bus, read from its one declaration so a new name is covered too.
std::vector<std::string> AllEventNames() {
    const std::string header = ReadFile(std::string(JH_SOURCE_DIR) + "/core/EventText.h").value_or("");
    const std::string entry = "static constexpr const char* ";
    std::vector<std::string> names;
    for (auto at = header.find(entry); at != std::string::npos; at = header.find(entry, at + 1)) {
        const auto open = header.find("= \"", at);
        const auto close = open == std::string::npos ? open : header.find('"', open + 3);
        if (close == std::string::npos) break;
        names.push_back(header.substr(open + 3, close - open - 3));
    }
    return names;
}

std::map<std::string, std::size_t> ListenerCounts(const std::vector<std::string>& names) {
    std::map<std::string, std::size_t> counts;
    for (const auto& name : names) counts[name] = EventManager::Instance().ListenerCount(name);
    return counts;
}

// The windows of the canvas leave the bus with it: destroyed, nothing of theirs is called by any
// event; built again, each listens once, as the first time.
TEST_F(RoleScreenTest, CanvasWindowsLeaveTheBusWhenDestroyedAndListenOnceWhenRebuilt) {
    LoadGame();
    LoadCanvas();
    const std::vector<std::string> names = AllEventNames();
    ASSERT_GT(names.size(), 40u);
    const auto first = ListenerCounts(names);
    std::size_t total = 0;
    for (const auto& [name, count] : first) total += count;
    ASSERT_GT(total, 20u) << "the canvas windows should listen to the bus";

    engine::Object* canvas = engine::SceneManager::Instance().FindRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Object::DestroyImmediate(canvas);
    for (const auto& [name, count] : ListenerCounts(names)) EXPECT_EQ(count, 0u) << name;
    for (const auto& name : names) EXPECT_NO_THROW(EventManager::Instance().Emit(name)) << name;

    LoadCanvas();
    EXPECT_EQ(ListenerCounts(names), first);
}

}  // namespace
