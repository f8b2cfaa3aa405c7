/*
 * Exercises the basic view classes on small object trees built in code: the scrolling window, the
 * UI manager, button and pointer wiring, and sprite lookup. The fixture resets the engine,
 * registers the components and collects warnings, so a test can compare the exact complaints as
 * well as the resulting tree. Objects and their children are created first and the view's Init or
 * listener calls follow, because those look children up by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/ScrollRectWindow.h"
#include "core/SpriteResourceManager.h"
#include "core/UICtrl.h"
#include "core/UIMgr.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Widgets.h"

namespace {

class Views : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        // The height matters to the scroll test, which expects a window 170 shorter than this
        // screen.
        engine::Screen::SetSize(1080, 1920);
        // Only warnings are kept; other levels are dropped. The sink captures this fixture, so it
        // must not outlive it.
        engine::Debug::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        // Removes the sink before the fixture and its warnings list are destroyed.
        engine::Debug::SetSink(nullptr);
        engine::ResetEngine();
    }
    // A window with "ScrollView" (viewport 800 high) whose content holds children of the given heights.
    ScrollRectWindow* MakeScrollWindow(const std::vector<float>& childHeights) {
        engine::Object* window = engine::Object::Create("Window");
        engine::Object* view = engine::Object::Create("ScrollView", window);
        view->GetRectTransform().SetSizeDelta({1000, 800});
        view->AddComponent<engine::ScrollRect>();
        engine::Object* viewport = engine::Object::Create("Viewport", view);
        engine::Object* content = engine::Object::Create("Content", viewport);
        // The height of 10 is a placeholder well below the viewport's 800, so a passing height
        // check shows that Init resized the content. The width of 900 should survive.
        content->GetRectTransform().SetSizeDelta({900, 10});
        float y = 0;
        for (float h : childHeights) {
            engine::Object* row = engine::Object::Create("Row", content);
            row->GetRectTransform().SetSizeDelta({900, h});
            // Positions go negative downwards, so rows stack from the top: heights 300, 300 and
            // 400 land at 0, -300 and -600.
            row->GetRectTransform().SetAnchoredPosition({0, -y});
            y += h;
        }
        // The component comes last, when its children exist, and Init is left to the test.
        return window->AddComponent<ScrollRectWindow>();
    }
    std::vector<std::string> warnings;
};

// Covers both sizes of content. With no children it takes the viewport's 800 and scrolling is
// clamped; with taller children it grows and scrolling turns elastic.
TEST_F(Views, ScrollContentKeepsTheViewportHeightOrGrowsToItsLastChild) {
    auto* empty = MakeScrollWindow({});
    empty->Init();
    auto* scroll = empty->GameObject()->Find("ScrollView")->GetComponent<engine::ScrollRect>();
    auto* content = empty->GameObject()->Find("ScrollView/Viewport/Content");
    EXPECT_EQ(scroll->GetMovementType(), engine::ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 800.0f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().x, 900.0f);
    // 1920 - 170 = 1750 is the height of the window itself, not of the scroll view.
    EXPECT_FLOAT_EQ(empty->GetRectTransform().size().y, 1920.0f - 170.0f);

    auto* tall = MakeScrollWindow({300, 300, 400});  // last child: 400 high at -600
    tall->Init();
    scroll = tall->GameObject()->Find("ScrollView")->GetComponent<engine::ScrollRect>();
    content = tall->GameObject()->Find("ScrollView/Viewport/Content");
    EXPECT_EQ(scroll->GetMovementType(), engine::ScrollRect::MovementType::Elastic);
    // The last child starts 600 down and is 400 high, so the content must reach 1000, which is
    // more than the viewport's 800.
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 1000.0f);
}

TEST_F(Views, UIManagerKeepsTheCanvasAndRemovesViewsByLastSegment) {
    // No Canvas exists yet, so this Init only warns. The second Init below, after the canvas is
    // made, must succeed.
    UIMgr::Instance().Init();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "UI manager load  Canvas failed!!!!!");

    engine::Object* canvas = engine::Object::Create("Canvas");
    engine::Object::Create("Game", canvas);
    engine::Object::Create("BagView", canvas);
    engine::Object* game = canvas->Find("Game");
    engine::Object::Create("A", game);
    engine::Object::Create("B", game);
    UIMgr::Instance().Init();
    EXPECT_TRUE(canvas->KeptAcrossLoads());
    // The view is found by what follows the last slash, "BagView", so a resource path can be
    // passed as it is.
    UIMgr::Instance().RemoveUIView("Prefabs/Views/BagView");
    EXPECT_EQ(canvas->Find("BagView"), nullptr);
    // Empties the Game node but keeps the node itself, which is why the game pointer is still
    // usable on the next line. RemoveAllViews then clears the canvas's own children, Game
    // included.
    UIMgr::Instance().ClearGame();
    EXPECT_EQ(game->ChildCount(), 0);
    UIMgr::Instance().RemoveAllViews();
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(Views, ButtonListenersAndTheMissingButtonWarning) {
    engine::Object* root = engine::Object::Create("View");
    engine::Object* ok = engine::Object::Create("Ok", root);
    ok->AddComponent<engine::Button>();
    engine::Object::Create("Label", root);
    auto* ctrl = root->AddComponent<UICtrl>();
    ctrl->Init();
    EXPECT_EQ(ctrl->RectTransform, &root->GetRectTransform());
    int clicks = 0;
    ctrl->AddButtonListener("Ok", [&] { ++clicks; });
    ok->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // Label has no Button, so the listener is refused with a warning. Comparing the whole list
    // also proves that wiring "Ok" raised none.
    ctrl->AddButtonListener("Label", [&] { ++clicks; });
    EXPECT_EQ(warnings, (std::vector<std::string>{"UI_manager add_button_listener: not Button Component!"}));
    ctrl->Hide();
    EXPECT_FALSE(root->ActiveSelf());
}

// Three kinds of pointer entry on one child must share a single EventTrigger, and an event must
// reach only the entries of its own kind.
TEST_F(Views, PointerEntriesGoToTheChildsRelay) {
    engine::Object* root = engine::Object::Create("View");
    engine::Object* pad = engine::Object::Create("Pad", root);
    auto* ctrl = root->AddComponent<UICtrl>();
    std::vector<std::string> seen;
    ctrl->AddEventTriggerPointDown("Pad", [&](engine::PointerEventData&) { seen.push_back("down"); });
    ctrl->AddEventTriggerBeginDrag("Pad", [&](engine::PointerEventData&) { seen.push_back("begin"); });
    ctrl->AddEventTriggerPointClick("Pad", [&](engine::PointerEventData&) { seen.push_back("click"); });
    auto* relay = pad->GetComponent<engine::EventTrigger>();  // added for the first entry, then reused
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->triggers.size(), 3u);
    engine::PointerEventData e;
    // The trigger is called directly, without input or frames. No drag is begun, so "begin" must
    // not appear among the seen events.
    relay->OnPointerDown(e);
    relay->OnPointerClick(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));
}

TEST_F(Views, SpritesByNameAndGender) {
    SpriteResourceManager::Instance().Init();
    auto man = SpriteResourceManager::Instance().LoadGender(Gender::男);
    // A number cast into the enumeration: 7 is expected to give the woman sprite, not null.
    auto woman = SpriteResourceManager::Instance().LoadGender(static_cast<Gender>(7));
    ASSERT_NE(man, nullptr);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(man->name, "man");
    EXPECT_EQ(woman->name, "woman");
    // An unknown name gives null, so callers have to check the result.
    EXPECT_EQ(SpriteResourceManager::Instance().LoadSprite("no such sprite"), nullptr);
}

}  // namespace
