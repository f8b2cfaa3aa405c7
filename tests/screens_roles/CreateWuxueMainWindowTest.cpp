#include <gmock/gmock.h>

#include "core/EventText.h"
#include "model/ItemData.h"
#include "model/WuxueManager.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using Kind = WindowManager::MessageKind;

namespace {

constexpr const char* kMain = "Canvas/Main/WindowLayer/Jianghu/CreateWuxueMainWindow";

// The sect's invented-arts lists, placed in the world layer below the pop-ups, on the game's tables.
class SectArts : public RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
        engine::Object* layer = engine::Object::FindRoot("Canvas")->Find("Main/WindowLayer/Jianghu");  // under the sect hub's layer
        window = engine::Instantiate("Prefabs/Canvas/Windows/CreateWuxueMainWindow", layer)
                     ->GetComponent<CreateWuxueMainWindow>();
        window->Init();
    }
    // Invents an art from a pair of pages: a sword art, or an inner art.
    static int Invent(const std::string& name, bool xinfa) {
        CanyeItem zong;
        zong.itemLevel = Level::Level3;
        zong.WuxueType = xinfa ? WuxueType::心法 : WuxueType::剑术;
        zong.canyeType = xinfa ? CanyeType::心法总纲 : CanyeType::剑术总纲;
        zong.value1 = 0;
        zong.value2 = 100;
        zong.value3 = 50;
        zong.value4 = 10;
        CanyeItem jing;
        jing.WuxueType = zong.WuxueType;
        jing.canyeType = xinfa ? CanyeType::心法精要 : CanyeType::武学精要;
        return GameManager::Instance().CreateCustomWuxue(zong, jing, name);
    }
    std::vector<int> RowIds() const {
        std::vector<int> ids;
        for (CreateWuxueItem* item : window->createWuxueItems())
            if (item->gameObject()->activeSelf()) ids.push_back(item->wuxueId());
        return ids;
    }
    CreateWuxueMainWindow* window = nullptr;
};

TEST_F(SectArts, ListsShowTheirOwnKindWithCounts) {
    window->Show(CustomWuxueType::招式);
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Title"), "门派招式");
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Count"), "当前招式 0 / 3");
    EXPECT_TRUE(RowIds().empty());
    const int a = Invent("青锋剑", false);
    const int b = Invent("落雁剑", false);
    const int x = Invent("归元功", true);
    window->Show(CustomWuxueType::招式);
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Count"), "当前招式 2 / 3");
    EXPECT_THAT(RowIds(), ElementsAre(a, b));
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/CreateWuxue/Text"), "自创招式");
    const std::string row = std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0";
    EXPECT_EQ(driver->TextOf(row + "/Type"), "【剑】");
    EXPECT_EQ(driver->TextOf(row + "/Name"), "青锋剑");
    window->Show(CustomWuxueType::心法);
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Title"), "门派心法");
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Count"), "当前心法 1 / 1");
    EXPECT_THAT(RowIds(), ElementsAre(x));
}

TEST_F(SectArts, ForgettingAsksThenRemovesTheArtFromEveryRole) {
    const int a = Invent("青锋剑", false);
    const int b = Invent("落雁剑", false);
    auto dizi = std::make_shared<Dizi>();
    dizi->RoleName = "阿青";
    dizi->Wuxues.push_back(WuxueManager::Instance().CreateWuxue(a));
    dizi->Release[0] = a;
    S().dizis.push_back(dizi);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    const std::string row = std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0";
    driver->Tap(row + "/Remove");
    EXPECT_THAT(Shown(Kind::Confirm),
                ElementsAre("是否遗忘 " + WuxueManager::Instance().WuxueNameWithColor(a) + "? 已学会该武学的单位将全部遗忘。"));
    WindowManager::Instance().AnswerConfirm(false);
    EXPECT_THAT(RowIds(), ElementsAre(a, b));
    driver->Tap(row + "/Remove");
    WindowManager::Instance().AnswerConfirm(true);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("遗忘成功！"));
    EXPECT_THAT(RowIds(), ElementsAre(b));
    EXPECT_EQ(window->createWuxueItems().size(), 2u);  // the pool keeps the spare row hidden
    EXPECT_TRUE(dizi->Wuxues.empty());
    EXPECT_EQ(dizi->Release[0], 0);
    EXPECT_EQ(GameManager::Instance().GetWuxue(Hero(), a), nullptr);
}

TEST_F(SectArts, RowOpensTheHerosDetailWithoutALevelUpButtonAndMovesOpenTheKindChooser) {
    Invent("青锋剑", false);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    driver->Tap(std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0/Name");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow"));
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/LevelBtn"));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/LevelDesc"));
    driver->Tap("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/CloseBtn");

    std::vector<WuxueType> kinds;
    EventManager::Instance().AddListener(EventText::CreateCustomWuxue,
                                         EventManager::Action(this, "kinds", [&](const std::string&, const std::any& d) {
                                             kinds.push_back(std::any_cast<WuxueType>(d));
                                         }));
    driver->Tap(std::string(kMain) + "/Content/CreateWuxue");
    ASSERT_TRUE(driver->IsActive(std::string(kMain) + "/CreateWuxueWindow"));
    driver->Tap(std::string(kMain) + "/CreateWuxueWindow/Content/BtnBox/Dushu");
    EXPECT_THAT(kinds, ElementsAre(WuxueType::毒术));
}

}  // namespace
