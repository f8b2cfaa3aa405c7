#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/UIWindow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "tests/startup/StartupFixture.h"

namespace {

// Every shipped layout, as the path Instantiate takes ("Prefabs/Battle/BattleItem").
std::vector<std::string> ShippedLayouts() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(engine::Resources::Root()) / "Prefabs";
    std::vector<std::string> layouts;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        layouts.push_back("Prefabs/" + fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    std::sort(layouts.begin(), layouts.end());
    return layouts;
}

// The registered names whose component is a window (made, never attached: no hook runs).
std::set<std::string> WindowClasses() {
    std::set<std::string> windows;
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& name : registry.Names())
        if (std::dynamic_pointer_cast<UIWindow>(registry.Create(name))) windows.insert(name);
    return windows;
}

// The game booted to its menu, every class registered, with a scripted HTTP client.
class LayoutInit : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        UseFakeHttp();
    }
};

// Each shipped layout builds on its own with the game's real classes, and every window in it runs
// its Init there; every window class of the game is placed in some layout.
TEST_F(LayoutInit, EveryShippedLayoutBuildsAndEachOfItsWindowsInitialises) {
    BootToMenu();
    const std::vector<std::string> layouts = ShippedLayouts();
    ASSERT_FALSE(layouts.empty());
    std::set<std::string> placed;
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        engine::Object* built = nullptr;
        ASSERT_NO_THROW(built = engine::Instantiate(layout));
        ASSERT_NE(built, nullptr);
        for (UIWindow* window : built->GetComponentsInChildren<UIWindow>(true)) {
            placed.insert(engine::ComponentRegistry::Instance().NameOf(*window));
            EXPECT_NO_THROW(window->Init()) << window->gameObject()->Path();
        }
        driver->Frames(1);
        engine::Object::DestroyImmediate(built);
    }
    // The bases are never placed; the menu attaches its two panels to named objects itself.
    const std::set<std::string> notPlaced = {"UIWindow", "NormalWindow", "MoreWindow", "TiaoshiWindow"};
    for (const std::string& window : WindowClasses())
        if (!notPlaced.contains(window)) {
            EXPECT_TRUE(placed.contains(window)) << window << " is in no layout";
        }
}

}  // namespace
