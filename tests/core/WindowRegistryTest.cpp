#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/ConfirmWindow.h"
#include "core/CoreComponents.h"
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

constexpr const char* kTabs[6] = {"JueseWindow", "BeibaoWindow", "WuxueWindow",
                                  "ZhenfaWindow", "DiziWindow",  "JianghuWindow"};
constexpr const char* kNavs[6] = {"Juese", "Beibao", "Wuxue", "Zhenfa", "Dizi", "Jianghu"};

// The game's canvas template bound by the window registry, driven like a player.
class WindowRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        RegisterCoreComponents(engine::ComponentRegistry::Instance());
        engine::Screen::SetSize(1080, 1920);
        app = std::make_unique<engine::App>();
        driver = std::make_unique<engine::TestDriver>(*app, 0.125f);
        engine::Instantiate("Prefabs/Canvas");
        wm().Init();
    }
    void TearDown() override {
        driver.reset();
        app.reset();
        engine::ResetEngine();
    }
    static WindowManager& wm() { return WindowManager::Instance(); }
    std::string Tab(int i) const { return std::string("Canvas/Main/GameLayer/") + kTabs[i]; }
    std::string Nav(int i) const { return std::string("Canvas/Main/NavLayer/") + kNavs[i]; }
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
    wm().ShowMain();
    driver->Frames(1);
    EXPECT_TRUE(driver->IsActive("Canvas/Main"));
    EXPECT_EQ(VisibleTabs(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(wm().TabButton(static_cast<GameLayerType>(i))->IsSelected());
    wm().EnterGame();
    EXPECT_TRUE(driver->IsActive(Tab(0)));
    EXPECT_EQ(VisibleTabs(), 1);
    EXPECT_TRUE(wm().TabButton(GameLayerType::角色)->IsSelected());
}

TEST_F(WindowRegistry, EachNavigationButtonShowsItsTab) {
    wm().ShowMain();
    wm().EnterGame();
    driver->Frames(1);
    for (int i = 5; i >= 0; --i) {
        driver->Tap(Nav(i));
        EXPECT_TRUE(driver->IsActive(Tab(i))) << kTabs[i];
        EXPECT_EQ(VisibleTabs(), 1);
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(wm().TabButton(static_cast<GameLayerType>(j))->IsSelected(), i == j) << kNavs[j];
    }
    wm().GameLayerShow(static_cast<GameLayerType>(6));  // out of range: everything hidden
    EXPECT_EQ(VisibleTabs(), 0);
}

TEST_F(WindowRegistry, MenuAndMainAreNeverBothActive) {
    wm().ShowMenu();
    EXPECT_TRUE(driver->IsActive("Canvas/Menu"));
    EXPECT_FALSE(driver->IsActive("Canvas/Main"));
    wm().ShowMain();
    EXPECT_FALSE(driver->IsActive("Canvas/Menu"));
    EXPECT_TRUE(driver->IsActive("Canvas/Main"));
}

TEST_F(WindowRegistry, FacadeShowsToastsAndConfirmationsInTheLayout) {
    wm().ShowMenu();
    wm().Error("银两不足！");
    wm().Error("声望不足！");
    auto toasts = wm().promptWindow()->gameObject()->GetComponentsInChildren<PromptItem>(false);
    EXPECT_EQ(toasts.size(), 2u);
    driver->Frames(13);  // past 1.5 s
    EXPECT_TRUE(wm().promptWindow()->gameObject()->GetComponentsInChildren<PromptItem>(false).empty());

    int yes = 0;
    wm().Confirm("重新开始游戏后,原存档将丢失。是否重新开始游戏?", [&](const std::any&) { ++yes; });
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/Desc"),
              "重新开始游戏后,原存档将丢失。是否重新开始游戏?");
    driver->Tap("Canvas/PromptLayer/Dialog/ConfirmWindow/Content/YesBtn");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(wm().HasPendingConfirm());

    wm().Dialog("账号信息获取失败");
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Dialog/DialogWindow/Content/Desc"), "账号信息获取失败");
    driver->Tap("Canvas/PromptLayer/Dialog/DialogWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"));
    EXPECT_EQ(wm().TakeMessages().size(), 4u);
}

TEST_F(WindowRegistry, EveryPopupIsBoundOnceAndHidden) {
    for (const std::string& path : WindowManager::PromptLayerPaths()) {
        const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        if (path.find('/') == std::string::npos) {
            EXPECT_NE(wm().Window<UIWindow>(name), nullptr) << name;
            EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/" + name)) << name;
        }
    }
    EXPECT_NE(wm().Juese(), nullptr);
    EXPECT_EQ(wm().Jianghu()->Path(), "Canvas/Main/WindowLayer/Jianghu");
}

}  // namespace
