/*
 * These tests drive the disciple tab, its sheet and the windows opened from it through taps on
 * object paths in the loaded canvas, then compare the shown text and the saved state with the
 * game's own tables. The Disciples fixture puts disciples straight into the save data, so a tab
 * that is already open shows them after it is opened again or hears DiziRefresh. DiscipleGrowth
 * builds on it for teaching and insight. Messages to the player are read back with Shown, and a
 * confirm question waits until the test answers it with AnswerConfirm. A test that scripts the
 * random source has to put it back, as that source is shared beyond the fixture.
 */
#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/ListWindow.h"
#include "core/RandomSource.h"
#include "core/Param.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/TalentManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/DiziWindow.h"
#include "screens/roles/DiziRenameWindow.h"
#include "screens/roles/DiziStatusWindow.h"
#include "screens/roles/RoleOpeners.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using Kind = WindowManager::MessageKind;

namespace {

constexpr const char* kTab = "Canvas/Main/GameLayer/DiziWindow";
constexpr const char* kSheet = "Canvas/PromptLayer/Window/DiziStatusWindow";

// The disciple tab and sheet on the game's tables.
class Disciples : public RoleScreenTest {
protected:
    // The tables and the canvas are both in place before a test body runs, so a test can look up
    // table entries and resolve object paths from its first line.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
    }
    // Builds a disciple by hand and appends it to the save data without emitting an event. The
    // returned pointer and the list entry share one object, so a test can change the disciple
    // later and the screens will read the new values. The role is the first one in the role table,
    // which lets a test find the expected role name through begin() as well.
    std::shared_ptr<Dizi> AddDizi(const std::string& name, int level = 3) {
        auto dizi = std::make_shared<Dizi>();
        dizi->UnquieID = CreateUnquieID();
        dizi->RoleName = name;
        dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
        dizi->roleLevel = Level::Level5;
        dizi->Level = level;
        dizi->Gender = Gender::女;
        dizi->RecoverStrategy = RecoverStrategy::CreateDefault();
        S().dizis.push_back(dizi);
        return dizi;
    }
    // Opening also redraws: a second call in the same test makes the tab pick up state that was
    // written directly in between.
    void Open() {
        WindowManager::Instance().GameLayerShow(GameLayerType::弟子);
        driver->Frames(1);
    }
    // With an empty child the path names the cell itself, which is what gets tapped. Cell(0,
    // "Null") gives "Canvas/Main/GameLayer/DiziWindow/Content/DiziItem0/Null".
    std::string Cell(int i, const std::string& child = "") const {
        return std::string(kTab) + "/Content/DiziItem" + std::to_string(i) + (child.empty() ? "" : "/" + child);
    }
    std::string Sheet(const std::string& child) const { return std::string(kSheet) + "/" + child; }
};

// The limit and the hint both follow the hero's level: a new hero may have 3 disciples and gets
// the next place at level 15, while a hero at level 42 may have 5.
TEST_F(Disciples, TabCountsAgainstTheLimitAndNamesTheNextLevel) {
    Open();
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Desc"), "当前弟子人数：(0 / 3)");
    // All eight cells exist from the start and show their empty state, although the limit is 3 at
    // this point.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(driver->IsActive(Cell(i, "Null"))) << i;
    const std::string green = ColorManager::Instance().LevelColorHtml(Level::Level2);
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Info"), "玩家等级达到<color=" + green + ">15</color>级后可多招募一名弟子");
    driver->Tap(Cell(0));  // an empty cell opens nothing
    EXPECT_FALSE(driver->IsActive(kSheet));

    auto dizi = AddDizi("阿青");
    // The level is written past the normal level-up path, so nothing is redrawn until Open runs
    // again.
    Hero().Level = 42;
    Open();
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Desc"), "当前弟子人数：(1 / 5)");
    // Kept in a variable because the last check of this test expects exactly this text again after
    // the level has changed.
    const std::string hint = "玩家等级达到<color=" + green + ">" + std::to_string(GameManager::Instance().NextDiziLevel()) +
                             "</color>级后可多招募一名弟子";
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Info"), hint);
    EXPECT_EQ(driver->TextOf(Cell(0, "Info/ItemName")), "Lv3 阿青");
    EXPECT_EQ(driver->TextOf(Cell(0, "Info/Desc")), "阿青<color=#FF6CC5>【女】</color>");
    EXPECT_FALSE(driver->IsActive(Cell(0, "Info/PointIcon")));
    // Setting the points alone does not touch the screen; the badge appears once the event makes
    // the tab read the disciple again.
    dizi->qianneng = 1;
    EventManager::Instance().Emit(EventText::DiziRefresh);
    EXPECT_TRUE(driver->IsActive(Cell(0, "Info/PointIcon")));

    Hero().Level = 100;
    EventManager::Instance().Emit(EventText::DiziRefresh);  // no next level: the hint keeps its text
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Info"), hint);
}

// A disciple at the top level is used so that the title has to print "Lv Max" in place of a
// number. One talent is set and the other left out, which covers both the named and the "无" form
// of the talent lines.
TEST_F(Disciples, SheetShowsTheDiscipleAndItsButtonsOpenTheRoleWindowsOnIt) {
    auto dizi = AddDizi("阿青", Param::MaxLevel);
    dizi->TalentId = 1;
    Open();
    driver->Tap(Cell(0));
    ASSERT_TRUE(driver->IsActive(kSheet));
    EXPECT_EQ(driver->TextOf(Sheet("Content/Title")), "阿青 Lv Max");
    // The same first table entry that AddDizi took its roleId from.
    const RoleData& data = *RoleManager::Instance().RoleDatas().begin()->second;
    EXPECT_EQ(driver->TextOf(Sheet("Content/AttrContent/Shenfen")), "身份：" + data.RoleName);
    EXPECT_EQ(driver->TextOf(Sheet("Content/AttrContent/Zizhi")), "资质：" + RoleManager::Instance().ZizhiName(Level::Level5));
    EXPECT_EQ(driver->TextOf(Sheet("Content/AttrContent/Talent1")), "天赋1：" + TalentManager::Instance().TalentName(1));
    EXPECT_EQ(driver->TextOf(Sheet("Content/AttrContent/Talent2")), "天赋2：无");
    EXPECT_EQ(driver->TextOf(Sheet("Content/Content/Point/Wuxue")), "所会武学：0 / 10");
    EXPECT_EQ(driver->TextOf(Sheet("Content/Content/Point/Xinfa")), "心法：无");

    // The second talent is the empty one, and tapping it still opens the talent window, titled
    // with the disciple's name.
    driver->Tap(Sheet("Content/AttrContent/Talent2"));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/TalentInfoWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/TalentInfoWindow/Content/Title"), "阿青");
    driver->Tap("Canvas/PromptLayer/Window/TalentInfoWindow/Content/CloseBtn");
    // Two points are given and one is spent on strength, so the sheet must show 2 - 1 = 1 once the
    // point window closes.
    dizi->qianneng = 2;
    driver->Tap(Sheet("Content/BoxContent/加点"));
    ASSERT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/AddPointWindow"));
    driver->Tap("Canvas/PromptLayer/Window/AddPointWindow/Content/Content/AddLiliangItem/Btn");
    driver->Tap("Canvas/PromptLayer/Window/AddPointWindow/Content/CloseBtn");  // the sheet hears DiziStatusRefresh
    EXPECT_EQ(driver->TextOf(Sheet("Content/Content/Point/Qianneng")), "潜能：<color=#F39D34>1</color>");
    driver->Tap(Sheet("Content/BoxContent/装备"));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ZhuangbeiWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ZhuangbeiWindow/Content/RoleName"), "阿青");
}

// The new name has to reach three places: the disciple itself, the title of the open sheet and the
// cell in the tab behind it, without either screen being opened again.
TEST_F(Disciples, RenameTrimsRefusesBlanksAndTellsTheTab) {
    auto dizi = AddDizi("阿青");
    Open();
    driver->Tap(Cell(0));
    driver->Tap(Sheet("Content/BoxContent/改名"));
    const std::string rename = Sheet("Windows/DiziRenameWindow");
    EXPECT_EQ(driver->TextOf(rename + "/Content/OldName/Text"), "阿青");
    // The rename window is nested inside the sheet, so its input field is looked up by a path
    // relative to the sheet's object, and the text is set on the component directly.
    auto* input = WindowManager::Instance().Window<DiziStatusWindow>("DiziStatusWindow")->GameObject()->Find(
        "Windows/DiziRenameWindow/Content/Name/Input")->GetComponent<engine::InputField>();
    // A blank that takes three bytes, followed by two plain spaces. Trimming that knew just the
    // ASCII blanks would leave something over here and the name would be accepted.
    input->SetText("\xE3\x80\x80  ");
    driver->Tap(rename + "/Content/Submit");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请输入弟子名字"));
    EXPECT_EQ(dizi->RoleName, "阿青");
    // Trimming works on the two ends alone: the space between the characters has to survive.
    input->SetText(" 小 青 ");
    driver->Tap(rename + "/Content/Submit");
    EXPECT_EQ(dizi->RoleName, "小 青");
    EXPECT_FALSE(driver->IsActive(rename));
    EXPECT_EQ(driver->TextOf(Sheet("Content/Title")), "小 青 Lv3");
    EXPECT_EQ(driver->TextOf(Cell(0, "Info/ItemName")), "Lv3 小 青");
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(Disciples, DismissalAsksThenEmptiesItsCellAndReturnsItsEquipment) {
    auto dizi = AddDizi("阿青");
    // The disciple also stands in a formation place, which holds a second pointer to the same
    // object. Dismissal must clear that place too, or the formation would keep someone who has
    // left the list.
    S().zhenfaRoles[0] = dizi;
    // Takes the first piece of equipment in the item table: once piece is set, the condition stops
    // further ones from being created.
    std::shared_ptr<EquipItem> piece;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        if (!piece && ItemManager::Instance().IsEquip(id)) piece = ItemManager::Instance().CreateShopEquip(id);
    *dizi->EquipSlots()[0] = piece;
    Open();
    driver->Tap(Cell(0));
    driver->Tap(Sheet("Content/BoxContent/逐出师门"));
    EXPECT_THAT(Shown(Kind::Confirm), ElementsAre("是否将 " + RoleManager::Instance().RoleNameWithColor(*dizi) + " 逐出师门?"));
    // A refusal leaves the list as it was. The question is used up by the answer, so the button is
    // tapped again below for the accepting run.
    WindowManager::Instance().AnswerConfirm(false);
    EXPECT_EQ(S().dizis.size(), 1u);

    driver->Tap(Sheet("Content/BoxContent/逐出师门"));
    WindowManager::Instance().AnswerConfirm(true);
    EXPECT_TRUE(S().dizis.empty());
    EXPECT_FALSE(S().zhenfaRoles[0]);
    ASSERT_EQ(S().items.size(), 1u);
    // Compares pointers: the very piece that was worn must be in the bag, not a new one of the
    // same kind.
    EXPECT_EQ(S().items[0], piece);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("逐出师门成功"));
    EXPECT_FALSE(driver->IsActive(kSheet));
    EXPECT_TRUE(driver->IsActive(Cell(0, "Null")));
}

// Dismissal has to give the equipment back, so with no room for it the whole action is called off:
// list, weapon and open sheet stay as they were and no success prompt appears, even though the
// player confirmed.
TEST_F(Disciples, DismissalWithAFullBagKeepsTheDiscipleAndItsEquipment) {
    auto dizi = AddDizi("阿青");
    std::shared_ptr<EquipItem> piece;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        if (!piece && ItemManager::Instance().IsEquip(id)) piece = ItemManager::Instance().CreateShopEquip(id);
    dizi->Wuqi = piece;
    // The pills are pushed directly, so each takes an entry of its own despite the shared id, and
    // the bag reaches 200 entries with no place left for the weapon.
    while (S().items.size() < 200) {
        auto pill = std::make_shared<PillItem>();
        pill->itemId = 900000;
        pill->itemCount = 1;
        S().items.push_back(pill);
    }
    // Opens the sheet without going through the tab, as the tab plays no part in this case.
    DiziStatusWindowShow(dizi);
    driver->Frames(1);
    driver->Tap(Sheet("Content/BoxContent/逐出师门"));
    WindowManager::Instance().AnswerConfirm(true);
    EXPECT_EQ(S().dizis.size(), 1u);
    EXPECT_EQ(dizi->Wuqi, piece);
    EXPECT_TRUE(driver->IsActive(kSheet));
    EXPECT_TRUE(Shown(Kind::Prompt).empty());
}

}  // namespace

namespace {

// The teaching and insight windows live inside the sheet's own object tree, whereas the chooser is
// a separate window of the prompt layer.
constexpr const char* kTeachWuxues = "Canvas/PromptLayer/Window/DiziStatusWindow/Windows/DiziWuxueWindow";
constexpr const char* kInsight = "Canvas/PromptLayer/Window/DiziStatusWindow/Windows/DiziWuxingWindow";
constexpr const char* kChooser = "Canvas/PromptLayer/Window/ListWindow";

// The disciple's teaching and insight windows.
class DiscipleGrowth : public Disciples {
protected:
    // The first table art of that kind whose first stage names a manual, or 0.
    static int WuxueWithFirstManual(bool xinfa) {
        // The comparison with xinfa selects inner arts when it is true and other arts when it is
        // false. The stage list may be null or empty, so both are ruled out before its first entry
        // is read.
        for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
            if ((data->WuxueType == WuxueType::心法) == xinfa && data->wuxueLevelUpStages &&
                !data->wuxueLevelUpStages->empty() && (*data->wuxueLevelUpStages)[0].mijiId > 0)
                return id;
        // Callers assert that the result is above 0, so a table without such an art stops the test
        // there.
        return 0;
    }
    static std::vector<std::string> ChooserRows() {
        std::vector<std::string> rows;
        // Rows without a value are skipped, so the result holds just the arts on offer, in the
        // order the components are found.
        for (ListItem* row : WindowManager::Instance().Window<ListWindow>("ListWindow")->GameObject()->GetComponentsInChildren<ListItem>())
            if (row->HasValue()) rows.push_back(row->GameObject()->Find("Text")->GetComponent<engine::Text>()->GetText());
        return rows;
    }
};

// Follows one art from the hero to the disciple. The first attempt has no manual and must change
// nothing; the second has exactly one, which is used up while the count goes from 0 / 10 to 1 /
// 10.
TEST_F(DiscipleGrowth, TeachingOffersOnlyUnknownArtsAndSpendsTheFirstManual) {
    const int id = WuxueWithFirstManual(false);
    ASSERT_GT(id, 0);
    auto dizi = AddDizi("阿青");
    Hero().Wuxues.push_back(WuxueManager::Instance().CreateWuxue(id));
    DiziStatusWindowShow(dizi);
    driver->Frames(1);
    driver->Tap(Sheet("Content/BoxContent/武学"));
    ASSERT_TRUE(driver->IsActive(kTeachWuxues));
    EXPECT_EQ(driver->TextOf(std::string(kTeachWuxues) + "/Content/WuxueDesc"), "所会武学（0 / 10）");
    EXPECT_EQ(driver->TextOf(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem0/Text"), "< 传授 >");
    driver->Tap(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem0");
    EXPECT_EQ(driver->TextOf(std::string(kChooser) + "/Content/Title"), "传授武学");
    EXPECT_THAT(ChooserRows(), ElementsAre(WuxueManager::Instance().GetWuxueData(id).wuxueName));
    // Stage 1 is the step that teaches the art. The helper picked an art with a manual there, so
    // there is something to run short of.
    const int mijiId = WuxueManager::Instance().GetWuxueLevelUpStage(id, 1).mijiId;
    driver->Tap(std::string(kChooser) + "/Content/ZhenfaList/Content/ListItem0");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("秘籍" + ItemManager::Instance().ItemNameWithColor(mijiId) + "数量不足"));
    EXPECT_TRUE(dizi->Wuxues.empty());

    GameManager::Instance().AddItem(mijiId, 1);
    // Choosing again starts from the slot, since the first choice ended in an error.
    driver->Tap(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem0");
    driver->Tap(std::string(kChooser) + "/Content/ZhenfaList/Content/ListItem0");
    ASSERT_EQ(dizi->Wuxues.size(), 1u);
    EXPECT_EQ(dizi->Wuxues[0]->level, 1);
    EXPECT_EQ(GameManager::Instance().GetItemCount(mijiId), 0);
    EXPECT_EQ(driver->TextOf(std::string(kTeachWuxues) + "/Content/WuxueDesc"), "所会武学（1 / 10）");
    EXPECT_EQ(driver->TextOf(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem0/Text"),
              WuxueManager::Instance().WuxueNameWithColor(id));

    driver->Tap(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem1");
    EXPECT_TRUE(ChooserRows().empty());  // the disciple knows every art the hero has
    driver->Tap(std::string(kChooser) + "/Content/CloseBtn");
    // What a slot does depends on its content: a free one opens the chooser, while one that holds
    // an art opens that art's details.
    driver->Tap(std::string(kTeachWuxues) + "/Content/WuxueList/Content/DiziReleaseItem0");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/LevelBtn/Text"), "传授");
}

TEST_F(DiscipleGrowth, TeachingListsLeaveOutInventedArts) {
    const int art = WuxueWithFirstManual(false);
    const int inner = WuxueWithFirstManual(true);
    ASSERT_GT(art, 0);
    ASSERT_GT(inner, 0);
    Hero().Wuxues.push_back(WuxueManager::Instance().CreateWuxue(art));
    Hero().Xinfas.push_back(WuxueManager::Instance().CreateWuxue(inner));
    // one invented move and one invented inner art, both learned by the hero (IDs from 100000)
    for (bool xinfa : {false, true}) {
        CanyeItem zong;
        // The two pages must agree on the kind of art. The outline page is particular to swords or
        // inner arts, while a sword art takes the general essence page.
        zong.WuxueType = xinfa ? WuxueType::心法 : WuxueType::剑术;
        zong.canyeType = xinfa ? CanyeType::心法总纲 : CanyeType::剑术总纲;
        CanyeItem jing;
        jing.WuxueType = zong.WuxueType;
        jing.canyeType = xinfa ? CanyeType::心法精要 : CanyeType::武学精要;
        EXPECT_GE(GameManager::Instance().CreateCustomWuxue(zong, jing, xinfa ? "归元功" : "青锋剑"), Param::CustomStartNumber);
    }
    // Confirms that the hero knows two arts of each sort, so the single row found later is due to
    // filtering and not to an art that was never learned.
    ASSERT_EQ(Hero().Wuxues.size(), 2u);
    ASSERT_EQ(Hero().Xinfas.size(), 2u);
    auto dizi = AddDizi("阿青");
    DiziStatusWindowShow(dizi);
    driver->Frames(1);
    driver->Tap(Sheet("Content/BoxContent/武学"));
    // One row for each list on the teaching window, with the table art that must be its sole
    // offer.
    const struct {
        const char* slot;
        const char* title;
        int offered;
    } lists[] = {{"/Content/WuxueList/Content/DiziReleaseItem0", "传授武学", art},
                 {"/Content/XinfaList/Content/DiziXinfaItem0", "传授心法", inner}};
    for (const auto& list : lists) {
        driver->Tap(std::string(kTeachWuxues) + list.slot);
        EXPECT_EQ(driver->TextOf(std::string(kChooser) + "/Content/Title"), list.title);
        EXPECT_THAT(ChooserRows(), ElementsAre(WuxueManager::Instance().GetWuxueData(list.offered).wuxueName));
        driver->Tap(std::string(kChooser) + "/Content/CloseBtn");
    }
}

// Walks through the four outcomes in turn: no fruit, success, failure and the upper limit. Success
// and failure both cost the fruit, while an attempt at the limit does not.
TEST_F(DiscipleGrowth, InsightSpendsAFruitPerAttemptAndStopsAtTheTop) {
    auto dizi = AddDizi("阿青");
    DiziStatusWindowShow(dizi);
    driver->Frames(1);
    driver->Tap(Sheet("Content/BoxContent/悟性"));
    ASSERT_TRUE(driver->IsActive(kInsight));
    const int fruit = ItemManager::ZhihuiGuoItemId(0);
    driver->Tap(std::string(kInsight) + "/Content/Btn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre(ItemManager::Instance().ItemName(fruit) + " 数量不足"));
    GameManager::Instance().AddItem(fruit, 1);
    driver->Tap(std::string(kInsight) + "/Content/Btn");  // insight 0 always succeeds
    EXPECT_EQ(dizi->wuxing, 1);
    EXPECT_THAT(Shown(Kind::Prompt), ::testing::Contains("悟性提升成功 Lv0 => Lv1"));
    // The line still names the same fruit after the rise to 1, which is why the failing attempt
    // below can be paid with it too.
    EXPECT_EQ(driver->TextOf(std::string(kInsight) + "/Content/Guo"),
              ItemManager::Instance().ItemNameWithColor(fruit) + "：" + HoloUtils::CountShow(0, 1));

    dizi->wuxing = 1;
    GameManager::Instance().AddItem(fruit, 1);
    // Scripts a single roll, so the failure does not depend on chance.
    HoloUtils::SetRandomSource(std::make_shared<ScriptedRandomSource>(std::initializer_list<int>{95}));
    driver->Tap(std::string(kInsight) + "/Content/Btn");  // 95 > 90: fails, the fruit is gone
    EXPECT_EQ(dizi->wuxing, 1);
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("悟性提升失败"));
    EXPECT_EQ(GameManager::Instance().GetItemCount(fruit), 0);

    dizi->wuxing = Param::wuxingMax;
    const int topFruit = ItemManager::ZhihuiGuoItemId(Param::wuxingMax);
    // The right fruit is in the bag, so a shortage cannot be what stops the attempt, and the count
    // of 1 afterwards shows it was not spent.
    GameManager::Instance().AddItem(topFruit, 1);
    driver->Tap(std::string(kInsight) + "/Content/Btn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("当前悟性已达到上限"));
    EXPECT_EQ(GameManager::Instance().GetItemCount(topFruit), 1);
    // The source was installed through a static call and would outlast this test; clearing it
    // keeps later rolls away from the script.
    HoloUtils::SetRandomSource(nullptr);
}

}  // namespace
