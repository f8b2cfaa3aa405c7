/*
 * Drives the game's canvas as a player would, through taps and frames, and reads back which
 * objects are active and what they display. The window registry binds the instantiated canvas in
 * SetUp, and the tests then cover tabs, menu, messages, the paged chooser and the item detail
 * window. The chooser gets its rows from builders installed as static callbacks, and the detail
 * window its text from a static describer, so tests that install these also remove them.
 */
#include <gtest/gtest.h>

#include "tests/support/CanvasStandIns.h"

#include <any>
#include <memory>
#include <set>
#include <string>

#include "core/ConfirmWindow.h"
#include "core/CoreComponents.h"
#include "core/ItemShowWindow.h"
#include "core/ListWindow.h"
#include "core/NavBtn.h"
#include "core/PromptWindow.h"
#include "core/WindowManager.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TestDriver.h"

namespace {

// Indexed by the numeric value of GameLayerType, as kNavs is. The two arrays must keep the same
// order, because the tests use one index for a tab, its button and the enumeration value.
constexpr const char* kTabs[6] = {"JueseWindow", "BeibaoWindow", "WuxueWindow",
                                  "ZhenfaWindow", "DiziWindow",  "JianghuWindow"};
constexpr const char* kNavs[6] = {"Juese", "Beibao", "Wuxue", "Zhenfa", "Dizi", "Jianghu"};

// The game's canvas template bound by the window registry, driven like a player.
class WindowRegistry : public ::testing::Test {
protected:
    // The order matters: components are registered before the canvas is instantiated, and Init
    // comes last, because it binds objects that must already exist.
    void SetUp() override {
        engine::ResetEngine();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        RegisterCanvasStandIns();
        engine::Screen::SetSize(1080, 1920);
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);
        engine::Instantiate("Prefabs/Canvas");
        Wm().Init();
    }
    void TearDown() override {
        // The driver goes before the app it refers to, and both before the engine reset.
        driver.reset();
        app.reset();
        engine::ResetEngine();
    }
    static WindowManager& Wm() { return WindowManager::Instance(); }
    std::string Tab(int i) const { return std::string("Canvas/Main/GameLayer/") + kTabs[i]; }
    std::string Nav(int i) const { return std::string("Canvas/Main/NavLayer/") + kNavs[i]; }
    // Counts the active tab windows; 1 means that a single tab is open, 0 that none is.
    int VisibleTabs() const {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += driver->IsActive(Tab(i)) ? 1 : 0;
        return n;
    }
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::TestDriver> driver;
};

TEST_F(WindowRegistry, NothingShowsUntilEnterGameThenTheCharacterTab) {
    EXPECT_FALSE(driver->IsActive("Canvas/Main"));
    EXPECT_FALSE(driver->IsActive("Canvas/Menu"));
    Wm().ShowMain();
    driver->Frames(1);
    EXPECT_TRUE(driver->IsActive("Canvas/Main"));
    // ShowMain alone opens no tab and selects no button; that is left to EnterGame.
    EXPECT_EQ(VisibleTabs(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Wm().TabButton(static_cast<GameLayerType>(i))->IsSelected());
    Wm().EnterGame();
    EXPECT_TRUE(driver->IsActive(Tab(0)));
    EXPECT_EQ(VisibleTabs(), 1);
    EXPECT_TRUE(Wm().TabButton(GameLayerType::角色)->IsSelected());
}

TEST_F(WindowRegistry, EachNavigationButtonShowsItsTab) {
    Wm().ShowMain();
    Wm().EnterGame();
    driver->Frames(1);
    // Runs from 5 down to 0 because EnterGame has already opened tab 0. Every tap therefore has to
    // change the tab, including the last one.
    for (int i = 5; i >= 0; --i) {
        driver->Tap(Nav(i));
        EXPECT_TRUE(driver->IsActive(Tab(i))) << kTabs[i];
        EXPECT_EQ(VisibleTabs(), 1);
        // Checks all six buttons after each tap, so a previous button that stayed selected would
        // be caught.
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(Wm().TabButton(static_cast<GameLayerType>(j))->IsSelected(), i == j) << kNavs[j];
    }
    Wm().GameLayerShow(static_cast<GameLayerType>(6));  // out of range: everything hidden
    EXPECT_EQ(VisibleTabs(), 0);
}

// Showing either side must hide the other, so no separate hide call is needed when switching.
TEST_F(WindowRegistry, MenuAndMainAreNeverBothActive) {
    Wm().ShowMenu();
    EXPECT_TRUE(driver->IsActive("Canvas/Menu"));
    EXPECT_FALSE(driver->IsActive("Canvas/Main"));
    Wm().ShowMain();
    EXPECT_FALSE(driver->IsActive("Canvas/Menu"));
    EXPECT_TRUE(driver->IsActive("Canvas/Main"));
}

TEST_F(WindowRegistry, FacadeShowsToastsAndConfirmationsInTheLayout) {
    Wm().ShowMenu();
    Wm().Error("银两不足！");
    // The second error must not replace the first: both toasts are visible at once.
    Wm().Error("声望不足！");
    auto toasts = Wm().GetPromptWindow()->GameObject()->GetComponentsInChildren<PromptItem>(false);
    EXPECT_EQ(toasts.size(), 2u);
    // 13 frames of 0.125 s make 1.625 s; 12 would stop exactly at the 1.5 s limit.
    driver->Frames(13);  // past 1.5 s
    EXPECT_TRUE(Wm().GetPromptWindow()->GameObject()->GetComponentsInChildren<PromptItem>(false).empty());

    int yes = 0;
    Wm().Confirm("重新开始游戏后,原存档将丢失。是否重新开始游戏?", [&](const std::any&) { ++yes; });
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/Desc"),
              "重新开始游戏后,原存档将丢失。是否重新开始游戏?");
    // Tapping Yes runs the callback once and also clears the pending question.
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Wm().HasPendingConfirm());

    Wm().Dialog("账号信息获取失败");
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/DialogWindow/Content/Desc"), "账号信息获取失败");
    driver->Tap("Canvas/PromptLayer/Dialog/DialogWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
    // Two errors, one confirmation and one dialog. Showing, answering or closing them does not
    // take them off the record.
    EXPECT_EQ(Wm().TakeMessages().size(), 4u);
}

TEST_F(WindowRegistry, EveryPopupIsBoundOnceAndHidden) {
    for (const std::string& path : Wm().PromptLayerPaths()) {
        // Takes what follows the last slash, or the whole path when there is none: "A/B" gives "B"
        // and "A" stays "A".
        const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        // Paths without a slash are the pop-ups directly under the Window node, which is where the
        // next check looks for them.
        if (path.find('/') == std::string::npos) {
            EXPECT_NE(Wm().Window<UIWindow>(name), nullptr) << name;
            EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/" + name)) << name;
        }
    }
    EXPECT_NE(Wm().Juese(), nullptr);
    EXPECT_EQ(Wm().Jianghu()->Path(), "Canvas/Main/WindowLayer/Jianghu");
}

}  // namespace

namespace {

// Adds a row source for the chooser to the canvas fixture. The number of rows is a field, so a
// test can change it between two openings.
class Chooser : public WindowRegistry {
protected:
    void SetUp() override {
        WindowRegistry::SetUp();
        // The builder reads entries when it is called, not when it is installed. Entry i has the
        // value 100 + i and the name "丹药" followed by i.
        ListWindow::SetListBuilder(ListType::丹药, [this](const std::any&) {
            std::vector<ListItemData> rows;
            for (int i = 0; i < entries; ++i) rows.push_back({100 + i, "丹药" + std::to_string(i), Level::Level3});
            return rows;
        });
        Wm().ShowMain();
    }
    void TearDown() override {
        // The builder captures this fixture, so it is removed before the fixture goes away.
        ListWindow::ClearBuilders();
        WindowRegistry::TearDown();
    }
    // The index is the place on the current page, 0 to 9, not the entry's number: on page two,
    // Row(0) shows entry 10.
    std::string Row(int i) const {
        return "Canvas/PromptLayer/Window/ListWindow/Content/ZhenfaList/Content/ListItem" + std::to_string(i);
    }
    std::string Page() const { return driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/ZhenfaList/Page/PageCount"); }
    void Tap(const std::string& child) { driver->Tap("Canvas/PromptLayer/Window/ListWindow/" + child); }
    int entries = 11;
};

// A page holds ten rows, so eleven entries need two pages. PrePage on the first page and NextPage
// on the last must change nothing.
TEST_F(Chooser, ElevenEntriesMakeTwoPagesAndPageButtonsStayInRange) {
    Wm().ShowList(ListType::丹药, [](const std::any&) {});
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "选中丹药");
    EXPECT_EQ(Page(), "1 / 2");
    Tap("Content/ZhenfaList/Page/PrePage");
    EXPECT_EQ(Page(), "1 / 2");
    Tap("Content/ZhenfaList/Page/NextPage");
    EXPECT_EQ(Page(), "2 / 2");
    EXPECT_EQ(driver->TextOf(Row(0) + "/Text"), "丹药10");
    // The second page has one entry; its other nine rows stay in place and show the empty marker.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(driver->TextOf(Row(i) + "/Text"), "<空>");
    Tap("Content/ZhenfaList/Page/NextPage");
    EXPECT_EQ(Page(), "2 / 2");

    // Ten entries fill one page exactly and must not add an empty second one. Reopening also
    // starts from page one, although the chooser was left on page two.
    entries = 10;
    Wm().ShowList(ListType::丹药, [](const std::any&) {});
    EXPECT_EQ(Page(), "1 / 1");
}

TEST_F(Chooser, PickingARowHandsBackItsValueAndEmptyRowsIgnorePresses) {
    int chosen = -1;
    Wm().ShowList(ListType::丹药, [&](const std::any& v) { chosen = std::any_cast<int>(v); });
    Tap("Content/ZhenfaList/Page/NextPage");
    // Row 3 of page two lies past the last entry, so the tap must neither call back nor close the
    // window.
    driver->Tap(Row(3));  // "<空>"
    EXPECT_EQ(chosen, -1);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    driver->Tap(Row(0));
    // Row 0 of page two is entry 10, whose value is 100 + 10.
    EXPECT_EQ(chosen, 110);
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
}

TEST_F(Chooser, ItemModeOpensTheItemDialogFirstAndCancelRunsItsCallback) {
    std::function<void(const std::any&)> select;
    // Stands in for the item dialog: it keeps the select callback instead of showing anything, so
    // the test decides when the choice is confirmed.
    ListWindow::SetItemSelectOpener(
        [&](const engine::Rect&, const std::any&, std::function<void(const std::any&)> s) { select = std::move(s); });
    int chosen = -1;
    bool cancelled = false;
    Wm().ShowList(ListType::丹药, [&](const std::any& v) { chosen = std::any_cast<int>(v); }, {}, true,
                  [&] { cancelled = true; });
    driver->Tap(Row(2));
    // In item mode a tap on a row only opens the dialog. Nothing is chosen and the chooser stays
    // open until select is called.
    EXPECT_EQ(chosen, -1);
    ASSERT_TRUE(select);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
    // The test supplies the value of the tapped row itself, 100 + 2. Confirming it calls back and
    // closes the chooser.
    select(102);
    EXPECT_EQ(chosen, 102);
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));

    // The fixture installs no builder for this mode, yet the page text must read "1 / 1", not "1 /
    // 0".
    Wm().ShowList(ListType::阵法, [](const std::any&) {}, true, true, [&] { cancelled = true; });
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "阵法");
    // Closing without a choice is what runs the cancel callback.
    Tap("Content/CloseBtn");
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ListWindow"));
}

TEST_F(Chooser, EachModeTitlesTheChooserAndTheEquipmentListKeepsThePreviousTitle) {
    // The title is not always the mode's name: 宝石 is titled 镶嵌宝石, and 释放招式 and 治疗招式 share one
    // title.
    const std::pair<ListType, const char*> titles[] = {
        {ListType::阵法, "阵法"},         {ListType::满级基础招式, "基础招式"}, {ListType::装备蓝图, "装备蓝图"},
        {ListType::选择药方, "选择药方"}, {ListType::选择合成, "选择合成"},     {ListType::强化装备, "强化装备"},
        {ListType::打孔装备, "打孔装备"}, {ListType::鉴定装备, "鉴定装备"},     {ListType::宝石, "镶嵌宝石"},
        {ListType::所学心法, "选择心法"}, {ListType::释放招式, "选择招式"},     {ListType::治疗招式, "选择招式"},
        {ListType::传授武学, "传授武学"}, {ListType::传授心法, "传授心法"},     {ListType::丹药, "选中丹药"},
        {ListType::天赋列表, "选择天赋"},
    };
    const std::string title = "Canvas/PromptLayer/Window/ListWindow/Content/Title";
    for (const auto& [mode, text] : titles) {
        Wm().ShowList(mode, [](const std::any&) {});
        EXPECT_EQ(driver->TextOf(title), text) << ListTypeName(mode);
        // 全部装备 sets no title of its own, so the text left by the mode before it must remain.
        // Opening it after each mode shows that it really is the previous title and not a fixed
        // one.
        Wm().ShowList(ListType::全部装备, [](const std::any&) {});
        EXPECT_EQ(driver->TextOf(title), text) << "全部装备 after " << ListTypeName(mode);
    }
}

// Needs neither canvas nor engine, hence a plain test without the fixture.
TEST(ChooserModes, EveryModeOfTheEnumerationHasItsOwnNameAndNothingElseHasOne) {
    std::set<std::string> names;
    // Counts up from zero, so it relies on the enumeration's values being contiguous.
    for (int i = 0; i < EnumCount<ListType>(); ++i) {
        const std::string name = ListTypeName(static_cast<ListType>(i));
        EXPECT_FALSE(name.empty()) << i;
        // insert reports false in second when the name was already there, which exposes two modes
        // sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    EXPECT_EQ(ListTypeName(ListType::宝石), "宝石");
    EXPECT_EQ(ListTypeName(ListType::天赋列表), "天赋列表");
    // One past the last mode and -1 are the nearest values outside the range; both must give an
    // empty name.
    EXPECT_EQ(ListTypeName(static_cast<ListType>(EnumCount<ListType>())), "");
    EXPECT_EQ(ListTypeName(static_cast<ListType>(-1)), "");
}

}  // namespace


namespace {

// The panel's height is the description's height plus 400, and the description never gets less
// than 400. A short text therefore gives 400 + 400 = 800.
TEST_F(WindowRegistry, EquipmentDetailGrowsWithItsDescription) {
    auto* detail = Wm().Window<ItemShowWindow>("ItemShowWindow");
    ASSERT_NE(detail, nullptr);
    Wm().ShowMain();
    detail->ShowItem("<color=#7C37EB>玄铁剑</color>", "攻击+10");
    driver->Frames(1);
    auto* content = driver->Resolve("Canvas/PromptLayer/Window/ItemShowWindow/Content");
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, 800.0f);  // a short text still gets 400
    std::string longDesc;
    // Thirty lines are meant to need more than the minimum height, so that the panel has to grow.
    for (int i = 0; i < 30; ++i) longDesc += "第" + std::to_string(i) + "行\n";
    detail->ShowItem("玄铁剑", longDesc);
    // No frame is run after ShowItem, so the new sizes must be in place as soon as it returns.
    auto* desc = driver->Resolve("Canvas/PromptLayer/Window/ItemShowWindow/Content/Desc");
    EXPECT_GT(desc->GetRectTransform().size().y, 400.0f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().size().y, desc->GetRectTransform().size().y + 400.0f);
    driver->Tap("Canvas/PromptLayer/Window/ItemShowWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ItemShowWindow"));
}

TEST_F(WindowRegistry, DetailByItemIdDescribesThroughWhatIsInstalled) {
    auto* detail = Wm().Window<ItemShowWindow>("ItemShowWindow");
    ASSERT_NE(detail, nullptr);
    Wm().ShowMain();
    // The describer is static and shared between tests, so it is cleared here to start from a
    // known state, and again at the end so that none stays installed.
    ItemShowWindow::SetItemDescriber(nullptr);
    detail->Show(10001);  // nothing installed: stays hidden
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/ItemShowWindow"));
    // Builds the title from the id, so 10001 gives "物品10001" and the check proves that the id
    // reached the describer.
    ItemShowWindow::SetItemDescriber(
        [](int itemId) { return ItemShown{"物品" + std::to_string(itemId), "第一行\n第二行"}; });
    detail->Show(10001);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ItemShowWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ItemShowWindow/Content/Title"), "物品10001");
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ItemShowWindow/Content/Desc"), "第一行\n第二行");
    ItemShowWindow::SetItemDescriber(nullptr);
}

}  // namespace
