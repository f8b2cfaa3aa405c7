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
#include "engine/Widgets.h"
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
            EXPECT_NO_THROW(window->Init()) << window->GameObject()->Path();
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

// Rows written once with a repeat count come out as the numbered or named children the windows
// and their tests look up, in order, each in its place of the grid and with its own label.
TEST_F(LayoutInit, RepeatedRowsComeOutUnderTheNamesAndPlacesTheWindowsLookUp) {
    BootToMenu();
    struct Grid {
        const char* layout;
        const char* list;       // the parent of the copies
        const char* stem;       // copy i is stem + i
        int count, columns;
        engine::Vector2 first, step;  // place of copy 0; along a line, from line to line
    };
    const Grid grids[] = {
        {"Prefabs/Battle/BattleWindow", "Action/Content", "ActionRole", 18, 9, {66, -40}, {118, -70}},
        {"Prefabs/Canvas/Windows/DiziXiaohaoWindow", "Content/DiziList/Content", "DiziConsumeItem", 10, 2, {0, 0},
         {440, -100}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.layout);
        engine::Object* built = engine::Instantiate(g.layout);
        const engine::Object* list = built->Find(g.list);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->ChildCount(), g.count);
        for (int i = 0; i < g.count; ++i) {
            const engine::Object* copy = list->GetChild(i);
            EXPECT_EQ(copy->Name(), g.stem + std::to_string(i));
            const engine::Vector2 place{g.first.x + static_cast<float>(i % g.columns) * g.step.x,
                                        g.first.y + static_cast<float>(i / g.columns) * g.step.y};
            EXPECT_EQ(copy->GetRectTransform().AnchoredPosition(), place) << copy->Name();
        }
        engine::Object::DestroyImmediate(built);
    }

    engine::Object* sellAll = engine::Instantiate("Prefabs/Canvas/Windows/SellAllWindow");
    std::vector<std::pair<std::string, std::string>> toggles;  // path, label
    const char* grades[] = {"一品", "二品", "三品", "四品", "五品", "六品", "七品", "八品", "九品"};
    for (int i = 0; i < 9; ++i) toggles.emplace_back("Content/ItemLevelBox/ItemLevel" + std::to_string(i + 1), grades[i]);
    for (const char* kind : {"装备", "秘籍", "丹药", "道具", "材料", "残页", "配方"})
        toggles.emplace_back(std::string("Content/ItemTypeBox/") + kind, kind);
    for (const std::string box : {"Content/ItemLevelBox", "Content/ItemTypeBox"}) {
        const engine::Object* parent = sellAll->Find(box);
        ASSERT_NE(parent, nullptr);
        int index = 0;
        for (const auto& [path, label] : toggles)
            if (path.starts_with(box + "/")) {
                const engine::Object* toggle = parent->GetChild(index++);
                EXPECT_EQ(toggle, sellAll->Find(path)) << path << " stands in its order";
                EXPECT_NE(toggle->GetComponent<engine::Toggle>(), nullptr) << path;
                EXPECT_EQ(toggle->Find("Label")->GetComponent<engine::Text>()->GetText(), label) << path;
            }
        EXPECT_EQ(parent->ChildCount(), index);
    }
    engine::Object::DestroyImmediate(sellAll);
}

}  // namespace
