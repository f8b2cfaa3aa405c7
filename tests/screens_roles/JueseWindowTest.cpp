/*
 * These tests cover the character tab and the boxes it opens: level-up, potential points, saving,
 * upload, about, cultivation and daily rewards. The fixture enters the game, so the tab is already
 * on screen when a test begins. Tests then write to the hero or the save data directly and either
 * emit a refresh event or tap a button, which separates what a screen reads at once from what it
 * redraws on an event. The daily rewards case swaps in a fake HTTP client and must remove it
 * again, because the client is set globally.
 */
#include <gmock/gmock.h>

#include "core/AdIcon.h"
#include "core/ColorManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/HttpUtils.h"
#include "core/Param.h"
#include "model/ExperienceManager.h"
#include "model/SaveManager.h"
#include "platform/HttpClient.h"
#include "screens/roles/JueseWindow.h"
#include "screens/roles/AboutWindow.h"
#include "screens/roles/XiuweiWindow.h"
#include "screens/roles/LevelUpWindow.h"
#include "screens/roles/AddPointWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using Kind = WindowManager::MessageKind;

namespace {

constexpr const char* kTab = "Canvas/Main/GameLayer/JueseWindow";
constexpr const char* kLevelUp = "Canvas/Main/WindowLayer/Juese/LevelUpWindow";
constexpr const char* kAddPoint = "Canvas/PromptLayer/Window/AddPointWindow";

// The character tab on the game's tables, entered as after loading a save.
class JueseTab : public RoleScreenTest {
protected:
    // EnterGame comes last because it brings up the tab from the tables and canvas loaded before
    // it. The frame after it lets the screen settle before the first check.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
        WindowManager::Instance().EnterGame();
        driver->Frames(1);
    }
    std::string Tab(const std::string& child) const { return std::string(kTab) + "/" + child; }
    // The experience needed to leave the given level: Need(118) is the price of going from 118 to
    // 119.
    static int Need(int level) { return ExperienceManager::Instance().GetExperience(level); }
};

// A value above its base is wrapped in a colour tag and one equal to its base is plain, so the tag
// itself tells whether the talent counts.
TEST_F(JueseTab, SheetShowsThePlayerAndMarksBonusesOverTheBase) {
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Name")), "姓名：李逍遥");
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Gender")), "性别：男");
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Level")), "等级：1");
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Tianfu")), "天赋：勤学苦练");
    // talent 1 raises life and inner force, nothing else
    EXPECT_THAT(driver->TextOf(Tab("Content/Shuxing/Hp")), ::testing::StartsWith("生命：<color=#85FF79>"));
    EXPECT_EQ(driver->TextOf(Tab("Content/Point/Liliang")), "力量：" + std::to_string(Hero().liliang));
    EXPECT_EQ(driver->TextOf(Tab("Content/Point/Qianneng")), "潜能：<color=#F39D34>4</color>");
    EXPECT_TRUE(driver->IsActive(Tab("Content/Point/QiannengBtn/Btn/PointIcon")));

    // Three changes are made without any redraw, then one event has to bring them all in. With the
    // talent unknown, its bonus goes away and the life line loses its colour.
    Hero().TalentId = 987654;  // not in the table
    Hero().qianneng = 0;
    S().jinqian = 1234;
    EventManager::Instance().Emit(EventText::RefreshJueseWindow);
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Tianfu")), "天赋：无");
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Jinqian")), "银两：1234");
    EXPECT_THAT(driver->TextOf(Tab("Content/Shuxing/Hp")), ::testing::Not(::testing::HasSubstr("<color")));
    EXPECT_FALSE(driver->IsActive(Tab("Content/Point/QiannengBtn/Btn/PointIcon")));
}

TEST_F(JueseTab, AdMarkerFollowsTheFreeClaimsWithoutAFullRefresh) {
    EXPECT_TRUE(driver->IsActive(Tab("BoxContent/每日/PointIcon")));
    // A reference into the save data, so clearing a flag here is what the badge sees.
    AdSaveData& ad = S().adSaveData;
    // Four of the five claims are used up and the fifth is still open, which is enough to keep the
    // badge on.
    ad.Ad1 = ad.Ad2 = ad.Ad3 = ad.Ad4 = false;
    // A probe for the redraw: the money changes in the data, and the sheet would show 77 if the
    // badge event refreshed more than the badge.
    S().jinqian = 77;
    EventManager::Instance().Emit(EventText::RefreshShoAdIcon);
    EXPECT_TRUE(driver->IsActive(Tab("BoxContent/每日/PointIcon")));
    ad.Ad5 = false;
    EventManager::Instance().Emit(EventText::RefreshShoAdIcon);
    EXPECT_FALSE(driver->IsActive(Tab("BoxContent/每日/PointIcon")));
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Jinqian")), "银两：0");  // the sheet itself was not redrawn
}

TEST_F(JueseTab, TheRedBadgesPulseAndFade) {
    // Two of the four badges belong to disciple windows that this test does not open; their
    // components can be checked all the same.
    const std::string badges[] = {
        Tab("BoxContent/每日/PointIcon"),
        Tab("Content/Point/QiannengBtn/Btn/PointIcon"),
        "Canvas/Main/GameLayer/DiziWindow/Content/DiziItem0/Info/PointIcon",
        "Canvas/PromptLayer/Window/DiziStatusWindow/Content/BoxContent/加点/PointIcon",
    };
    for (const std::string& path : badges) {
        SCOPED_TRACE(path);
        EXPECT_NE(driver->Resolve(path)->GetComponent<AdIcon>(), nullptr);
        EXPECT_NE(driver->Resolve(path + "/Image")->GetComponent<engine::Image>(), nullptr);
    }
    // The daily-rewards badge, shown while a free claim is open, through one cycle (0.125 s a frame).
    ASSERT_TRUE(driver->IsActive(Tab("BoxContent/每日/PointIcon")));
    engine::Object* image = driver->Resolve(Tab("BoxContent/每日/PointIcon/Image"));
    const auto* picture = image->GetComponent<engine::Image>();
    // Remembered so that the end of the test can show that fading changes alpha and leaves the
    // colour alone.
    const engine::Color red = picture->GetColor();
    auto scale = [image] { return image->GetRectTransform().LocalScale().x; };
    // The badge may be anywhere in its cycle by now, so frames are run until the scale drops,
    // which marks a fresh start. A cycle grows from 0.5 to 1.5 by 0.1 a frame, about ten frames,
    // so twelve are enough to meet the drop.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = scale();
        driver->Frames(1);
        if (scale() < before) break;  // past 1.5: back to the start
    }
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
    // Each frame adds 0.1 to the scale and takes 0.2 from alpha: two frames give 0.5 + 0.2 = 0.7
    // and 1 - 0.4 = 0.6. Five more give 1.2, while alpha has stopped at 0 instead of going
    // negative.
    driver->Frames(2);
    EXPECT_NEAR(scale(), 0.7f, 1e-5f);
    EXPECT_NEAR(picture->GetColor().a, 0.6f, 1e-5f);
    driver->Frames(5);  // grown on, invisible
    EXPECT_NEAR(scale(), 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 0.0f);
    EXPECT_EQ(picture->GetColor().r, red.r);
    EXPECT_EQ(picture->GetColor().g, red.g);
    EXPECT_EQ(picture->GetColor().b, red.b);
}

// The level is checked at the moment of the tap, so writing it directly is enough here and no
// refresh is needed between the two halves.
TEST_F(JueseTab, LevelUpOpensBelowTheTopLevelOnly) {
    Hero().Level = Param::MaxLevel;
    driver->Tap(Tab("BoxContent/升级"));
    EXPECT_FALSE(driver->IsActive(kLevelUp));
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("玩家已达到最大等级"));
    Hero().Level = Param::MaxLevel - 1;
    driver->Tap(Tab("BoxContent/升级"));
    EXPECT_TRUE(driver->IsActive(kLevelUp));
    EXPECT_EQ(driver->TextOf(std::string(kLevelUp) + "/Content/LevelUpTitle"), "Lv119 => Lv Max");
}

TEST_F(JueseTab, LevelUpCarriesTheSurplusAndClosesAtTheTop) {
    const std::string title = std::string(kLevelUp) + "/Content/LevelUpTitle";
    const std::string need = std::string(kLevelUp) + "/Content/Content";
    Hero().Level = 118;
    // One point short of the price, the closest case that must still be refused.
    Hero().Experience = Need(118) - 1;
    driver->Tap(Tab("BoxContent/升级"));
    EXPECT_EQ(driver->TextOf(title), "Lv118 => Lv119");
    // The owned amount takes this colour while it is below the price.
    const std::string shortColour = ColorManager::Instance().LevelColorHtml(Level::Level9);
    EXPECT_EQ(driver->TextOf(need), "需要经验：<color=" + shortColour + ">" + std::to_string(Need(118) - 1) +
                                        "</color> / " + std::to_string(Need(118)));
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUp");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("经验不足"));
    EXPECT_EQ(Hero().Level, 118);

    // After the first click the price of level 118 is gone and Need(119) + 50 remains. That is
    // still enough for the next level, yet the level must stop at 119 until the button is tapped
    // again.
    Hero().Experience = Need(118) + Need(119) + 50;  // enough for two levels: one click raises one
    // Starting from zero makes the gain of one level readable as exactly 4 points.
    Hero().qianneng = 0;
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUp");
    EXPECT_EQ(Hero().Level, 119);
    EXPECT_EQ(Hero().Experience, Need(119) + 50);
    EXPECT_EQ(Hero().qianneng, 4);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("升级成功：Lv118 => Lv119"));
    EXPECT_EQ(driver->TextOf(title), "Lv119 => Lv Max");
    EXPECT_EQ(driver->TextOf(Tab("Base/Content/Level")), "等级：119");  // the tab heard RefreshJueseWindow
    EXPECT_TRUE(driver->IsActive(Tab("Content/Point/QiannengBtn/Btn/PointIcon")));
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    // The remainder pays for the last step. With no further level to show, the window closes by
    // itself.
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUp");
    EXPECT_EQ(Hero().Level, Param::MaxLevel);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("升级成功：Lv119 => Lv Max"));
    EXPECT_FALSE(driver->IsActive(kLevelUp));
}

TEST_F(JueseTab, PotentialPointsAreSpentOneAtATimeAndClosingRefreshesBoth) {
    int disciples = 0;
    // Counts the event that disciple sheets listen to. The point window serves the hero and
    // disciples alike, so closing it sends the refresh for both, even when the hero was the one
    // shown.
    EventManager::Instance().AddListener(EventText::DiziStatusRefresh,
                                         EventManager::Action(this, "DiziStatusRefresh",
                                                              [&](const std::string&, const std::any&) { ++disciples; }));
    // The tab is not told about this change and still shows the badge from the starting points.
    Hero().qianneng = 1;
    const int tipo = Hero().tipo;
    driver->Tap(Tab("Content/Point/QiannengBtn/Btn"));
    ASSERT_TRUE(driver->IsActive(kAddPoint));
    EXPECT_EQ(driver->TextOf(std::string(kAddPoint) + "/Content/Title"), "李逍遥 属性提升");
    driver->Tap(std::string(kAddPoint) + "/Content/Content/AddTipoItem/Btn");
    EXPECT_EQ(Hero().tipo, tipo + 1);
    EXPECT_EQ(Hero().qianneng, 0);
    EXPECT_THAT(Shown(Kind::Text), ElementsAre("体魄增加！"));
    EXPECT_EQ(driver->TextOf(std::string(kAddPoint) + "/Content/Content/AddTipoItem/Attr"),
              "体魄：" + std::to_string(tipo + 1));
    EXPECT_EQ(driver->TextOf(std::string(kAddPoint) + "/Content/Desc"), "剩余潜能点数：<color=#F39D34>0</color>");
    // The single point is gone, so trying another attribute must fail and leave the earlier gain
    // as it is.
    driver->Tap(std::string(kAddPoint) + "/Content/Content/AddShenfaItem/Btn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("潜能点不足！"));
    EXPECT_EQ(Hero().tipo, tipo + 1);
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    EXPECT_TRUE(driver->IsActive(Tab("Content/Point/QiannengBtn/Btn/PointIcon")));  // not redrawn yet
    driver->Tap(std::string(kAddPoint) + "/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive(kAddPoint));
    EXPECT_FALSE(driver->IsActive(Tab("Content/Point/QiannengBtn/Btn/PointIcon")));
    // Exactly one event in the whole run: spending the point did not send it, closing the window
    // did.
    EXPECT_EQ(disciples, 1);
}

TEST_F(JueseTab, SaveUploadAboutAndCultivationBoxes) {
    driver->Tap(Tab("BoxContent/保存"));
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("保存成功"));
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    driver->Tap(Tab("BoxContent/上传"));
    EXPECT_THAT(Shown(Kind::Confirm), ElementsAre("是否上传云存档?\n(在游戏登陆界面可以加载云存档)"));
    ASSERT_TRUE(WindowManager::Instance().AnswerConfirm(true));
    EXPECT_THAT(Shown(Kind::Dialog), ElementsAre("账号信息获取失败"));  // no account in this run
    driver->Tap("Canvas/PromptLayer/Dialog/DialogWindow/Content/CloseBtn");

    // Written after the upload step, so that step ran with the account state the run started with.
    GameManager::Instance().OpenId = "abc123";
    driver->Tap(Tab("BoxContent/关于"));
    EXPECT_EQ(driver->TextOf("Canvas/Main/WindowLayer/Juese/AboutWindow/Content/Version"), "v1.1");
    EXPECT_EQ(driver->TextOf("Canvas/Main/WindowLayer/Juese/AboutWindow/Content/UID"), "UID:abc123");
    driver->Tap("Canvas/Main/WindowLayer/Juese/AboutWindow/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive("Canvas/Main/WindowLayer/Juese/AboutWindow"));

    driver->Tap(Tab("BoxContent/修为"));
    EXPECT_EQ(driver->TextOf("Canvas/Main/WindowLayer/Juese/XiuweiWindow/Content/Xiuwei/Dushu"), "毒术：0");
    EXPECT_TRUE(driver->IsActive("Canvas/Main/WindowLayer/Juese/XiuweiWindow"));
}

// The window opens on the server's reply, not on the tap. A failed request, an empty reply and
// digits followed by letters must all leave it closed.
TEST_F(JueseTab, DailyRewardsOpenOnlyOnAWholeServerTime) {
    auto http = std::make_shared<platform::FakeHttpClient>();
    HttpUtils::SetClient(http);
    const std::string daily = "Canvas/Main/WindowLayer/Juese/EveryDayWindow";
    struct Case {
        bool fail;
        const char* reply;
        bool opens;
    };
    // The case that opens the window stands last: nothing in the loop closes it, and the cases
    // before it expect it closed.
    const Case cases[] = {{true, "connection refused", false}, {false, "12ab", false}, {false, "", false},
                          {false, "1767139200", true}};
    for (const Case& c : cases) {
        driver->Tap(Tab("BoxContent/每日"));  // every click asks the server anew
        // A count of one shows that this tap sent a request and that the earlier ones have been
        // dealt with.
        ASSERT_EQ(http->Unanswered(), 1u) << c.reply;
        EXPECT_NE(http->NextUnanswered().url.find("/Common/Time"), std::string::npos);
        if (c.fail)
            http->FailNext(c.reply);
        else
            http->ReplyNext(c.reply);
        HttpUtils::Poll();
        driver->Frames(1);
        EXPECT_EQ(driver->IsActive(daily), c.opens) << c.reply;
        // Messages are ruled out just for the cases that stay closed; the opening case is left
        // free to have some.
        EXPECT_TRUE(Messages().empty() || c.opens) << c.reply;  // a failure tells the player nothing
    }
    // The client is shared by all users of HttpUtils, so the fake is taken out before the next
    // test.
    HttpUtils::SetClient(nullptr);
}

}  // namespace
