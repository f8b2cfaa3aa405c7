/*
 * Exercises the martial-arts tab, its detail pop-up and the level-up and teaching windows by
 * tapping objects by path and reading back texts, active flags and game state. A test puts arts
 * straight into a role's lists with Learn and then calls Open or WuxueInfoShow to have that state
 * drawn. After a later change to the model, another Open or a WuxueInfoRefresh event brings the
 * screen up to date. Art ids come from the loaded tables, so the tests depend on which kinds and
 * manuals those tables hold. Reading messages of a kind also takes them away, which lets a test
 * expect the same error twice in a row.
 */
#include <gmock/gmock.h>

#include "core/ColorManager.h"
#include "core/EventText.h"
#include "core/HoloUtils.h"
#include "core/Param.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleOpeners.h"
#include "screens/roles/WuxueWindow.h"
#include "screens/roles/WuxueInfoWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using Kind = WindowManager::MessageKind;

namespace {

// Tests append child names to these paths, so a renamed canvas object shows up as a failing test
// and not as a compile error.
constexpr const char* kTab = "Canvas/Main/GameLayer/WuxueWindow";
constexpr const char* kInfo = "Canvas/PromptLayer/Window/WuxueInfoWindow";

// The martial-arts tab and the detail pop-up on the game's tables.
class WuxueTab : public RoleScreenTest {
protected:
    // An override replaces the inherited set-up, so the base version has to be called by hand
    // before the game and the canvas are loaded.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
    }
    WuxueWindow* Tab() const { return WindowManager::Instance().Window<WuxueWindow>("WuxueWindow"); }
    // Calling this again while the tab is already up redraws it, which the paging test uses to
    // show newly learned arts.
    void Open() {
        WindowManager::Instance().GameLayerShow(GameLayerType::武学);
        driver->Frames(1);
    }
    // The table's arts of a kind that have level-up stages (at most n).
    static std::vector<int> WuxueIds(WuxueType type, std::size_t n) {
        // Ids come out in the table's iteration order. The size test only stops further additions,
        // so a kind with fewer than n arts gives a shorter list, possibly an empty one.
        std::vector<int> ids;
        for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
            if (data->WuxueType == type && data->wuxueLevelUpStages && ids.size() < n) ids.push_back(id);
        return ids;
    }
    // The level is written directly, so nothing is spent or checked, and an art learned twice
    // would be listed twice. Inner arts (心法) go to Xinfas and the other kinds to Wuxues. The
    // returned pointer shares the object in the role's list, so a test that later changes its
    // level changes the role's art.
    static std::shared_ptr<Wuxue> Learn(Role& role, int id, int level = 1) {
        auto art = WuxueManager::Instance().CreateWuxue(id);
        art->level = level;
        (art->WuxueType == WuxueType::心法 ? role.Xinfas : role.Wuxues).push_back(art);
        return art;
    }
    // The text reads "current / total", counted from one, as in "1 / 2".
    std::string Page() const { return driver->TextOf(std::string(kTab) + "/Page/PageCount"); }
    // Collects the arts of the current page in cell order. A cell without an art gives null and is
    // skipped, so the size is the number of filled cells. This name hides the fixture's message
    // reader of the same name, which is why the tests write RoleScreenTest::Shown for messages.
    std::vector<std::shared_ptr<Wuxue>> Shown() const {
        std::vector<std::shared_ptr<Wuxue>> arts;
        for (int i = 0; i < Tab()->Limit(); ++i)
            if (auto art = Tab()->GameObject()->Find("Content/WuxueItem" + std::to_string(i))->GetComponent<WuxueItem>()->GetWuxue())
                arts.push_back(art);
        return arts;
    }
    // Counts the cells of the nine-cell range grid whose colour equals the selected colour
    // exactly. The argument is a path below the pop-up, such as "Content/Range".
    int Lit(const std::string& range) const {
        int lit = 0;
        engine::Object* grid = engine::Object::FindRoot("Canvas")->Find("PromptLayer/Window/WuxueInfoWindow/" + range);
        for (int i = 0; i < 9; ++i)
            lit += grid->Find("Item" + std::to_string(i))->GetComponent<engine::Image>()->GetColor() ==
                           ColorManager::Instance().zhenfaSelectedColor
                       ? 1
                       : 0;
        return lit;
    }
};

TEST_F(WuxueTab, PagesHoldTheCellsAndClampAtBothEnds) {
    Open();
    // Without any arts the total is still one page, not zero.
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_TRUE(Shown().empty());
    std::vector<int> ids;
    // Arts of six kinds are pooled because the test needs one more than a page can hold.
    for (WuxueType type : {WuxueType::拳掌, WuxueType::剑术, WuxueType::刀法, WuxueType::棍法, WuxueType::奇门, WuxueType::暗器})
        for (int id : WuxueIds(type, 100)) ids.push_back(id);
    const std::size_t limit = static_cast<std::size_t>(Tab()->Limit());
    ASSERT_GE(ids.size(), limit + 1);
    // Exactly one full page must still count as a single page; only the art after it starts a
    // second one.
    for (std::size_t i = 0; i < limit; ++i) Learn(Hero(), ids[i]);
    Open();
    EXPECT_EQ(Page(), "1 / 1");
    Learn(Hero(), ids[limit]);
    Open();
    EXPECT_EQ(Page(), "1 / 2");
    // Going back from the first page must leave the page number as it is.
    driver->Tap(std::string(kTab) + "/Page/PrePage");
    EXPECT_EQ(Page(), "1 / 2");
    driver->Tap(std::string(kTab) + "/Page/NextPage");
    // The first tap reaches page 2 and the second tries to go past the end.
    driver->Tap(std::string(kTab) + "/Page/NextPage");
    EXPECT_EQ(Page(), "2 / 2");
    // With limit + 1 arts, page 1 takes limit of them and one is left: the last learned, since
    // Learn appends.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], Hero().Wuxues.back());
    EventManager::Instance().Emit(EventText::WuxueInfoRefresh);  // keeps the page
    EXPECT_EQ(Page(), "2 / 2");
}

TEST_F(WuxueTab, FiltersListInnerArtsLastAndSurviveLeavingTheTab) {
    const auto swords = WuxueIds(WuxueType::剑术, 1);
    const auto inner = WuxueIds(WuxueType::心法, 1);
    const auto heals = WuxueIds(WuxueType::医术, 1);
    // A list holds at most one id here, so a sum of 3 proves that none of the three is empty
    // before index 0 is read.
    ASSERT_EQ(swords.size() + inner.size() + heals.size(), 3u);
    // Learned first on purpose: it must still be listed last, which shows that the order is by
    // list and not by time of learning.
    auto innerArt = Learn(Hero(), inner[0], Param::wuxueLevelMax);
    auto sword = Learn(Hero(), swords[0], 9);
    auto heal = Learn(Hero(), heals[0]);
    Open();
    EXPECT_THAT(Shown(), ElementsAre(sword, heal, innerArt));
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Content/WuxueItem0/Info/Count"), "等级：9");
    // At the highest level the cell writes "Max" in place of the number.
    EXPECT_EQ(driver->TextOf(std::string(kTab) + "/Content/WuxueItem2/Info/Count"), "等级：Max");
    // Three arts fill cells 0 to 2, so cell 3 is the first empty one and swaps its Info child for
    // Null.
    EXPECT_FALSE(driver->IsActive(std::string(kTab) + "/Content/WuxueItem3/Info"));
    EXPECT_TRUE(driver->IsActive(std::string(kTab) + "/Content/WuxueItem3/Null"));
    driver->Tap(std::string(kTab) + "/Nav/Xinfa");
    EXPECT_THAT(Shown(), ElementsAre(innerArt));
    driver->Tap(std::string(kTab) + "/Nav/Yishu");
    EXPECT_THAT(Shown(), ElementsAre(heal));
    driver->Tap(std::string(kTab) + "/Nav/Jianshu");
    // Leaves for another tab and comes back; the sword filter chosen before must still be in
    // force, so the heal and the inner art stay out.
    WindowManager::Instance().GameLayerShow(GameLayerType::角色);
    Open();
    EXPECT_EQ(Tab()->GetWuxueType(), WuxueNavType::剑术);
    EXPECT_THAT(Shown(), ElementsAre(sword));
}

TEST_F(WuxueTab, DetailShowsTitleRangeAndTheHerosButton) {
    const auto swords = WuxueIds(WuxueType::剑术, 1);
    const auto inner = WuxueIds(WuxueType::心法, 1);
    auto sword = Learn(Hero(), swords[0], 3);
    auto innerArt = Learn(Hero(), inner[0]);
    Open();
    // Cell 0 holds the sword, because inner arts follow the others in the unfiltered list.
    driver->Tap(std::string(kTab) + "/Content/WuxueItem0");
    ASSERT_TRUE(driver->IsActive(kInfo));
    const WuxueManager& wuxues = WuxueManager::Instance();
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/WuxueName"),
              "【剑】" + wuxues.GetWuxueData(sword->wuxueId).wuxueName + " Lv3");
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/Desc"), wuxues.WuxueEffectText(sword->wuxueId, 3));
    const RangeType range = wuxues.GetRangeType(*sword);
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/RangeName"), "范围·" + RangeTypeName(range));
    // Number of lit cells, indexed by the numeric value of RangeType: value 0 lights one cell and
    // value 4 the whole grid of nine. Reordering or extending that enum means changing this table
    // too.
    const int expectedLit[5] = {1, 3, 3, 5, 9};
    EXPECT_EQ(Lit("Content/Range"), expectedLit[static_cast<int>(range)]);
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/LevelBtn/Text"), "升级");
    EXPECT_FALSE(driver->IsActive(std::string(kInfo) + "/Content/LevelDesc"));

    // sword is the object in the hero's own list, so this write is what the redraw picks up.
    sword->level = Param::wuxueLevelMax;
    EventManager::Instance().Emit(EventText::WuxueInfoRefresh);  // follows the change without reopening
    EXPECT_THAT(driver->TextOf(std::string(kInfo) + "/Content/WuxueName"), ::testing::EndsWith(" LvMax"));
    // The button can still be tapped at the top level, but it answers with an error.
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre("当前武学已达到最高等级"));

    // Shows another art in the pop-up that is already open. An inner art has no range, so both the
    // grid and its caption must disappear.
    WuxueInfoShow(GameManager::Instance().Player(), innerArt);
    EXPECT_FALSE(driver->IsActive(std::string(kInfo) + "/Content/Range"));
    EXPECT_FALSE(driver->IsActive(std::string(kInfo) + "/Content/RangeName"));
}

TEST_F(WuxueTab, TeachingChecksTheManualBeforeTheMastersLevel) {
    const auto swords = WuxueIds(WuxueType::剑术, 1);
    // The disciple is built by hand and borrows the first role template of the table for its id.
    auto dizi = std::make_shared<Dizi>();
    dizi->RoleName = "阿青";
    dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
    S().dizis.push_back(dizi);
    auto taught = Learn(*dizi, swords[0], 3);
    WuxueInfoShow(dizi, taught);
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/LevelBtn/Text"), "传授");
    // The stage is looked up by the current level, so 3 gives the cost of going from 3 to 4.
    const int mijiId = WuxueManager::Instance().GetWuxueLevelUpStage(swords[0], 3).mijiId;
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    // A stage may name no manual. Then the tap above has already reached the check of the master's
    // level, and its message is the one read after this block. Otherwise the manual is added and a
    // second tap gets that far.
    if (mijiId > 0) {
        EXPECT_THAT(RoleScreenTest::Shown(Kind::Error),
                    ElementsAre(ItemManager::Instance().ItemNameWithColor(mijiId) + "数量不足"));
        GameManager::Instance().AddItem(mijiId, 1);
        driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    }
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre("掌门武学等级不足，无法传授"));  // the hero lacks the art
    // Equal levels, 3 and 3, are refused: the master has to be strictly higher. The manual added
    // earlier is still there, as a refused attempt spends nothing.
    Learn(Hero(), swords[0], 3);
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre("掌门武学等级不足，无法传授"));  // not above the disciple
    // 4 against 3 is enough, and the teaching window opens without an error.
    Hero().Wuxues.back()->level = 4;
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    EXPECT_TRUE(RoleScreenTest::Shown(Kind::Error).empty());
    EXPECT_TRUE(driver->IsActive(std::string(kInfo) + "/Windows/WuxueChuanshouWindow"));
}

}  // namespace

namespace {

// Both windows sit inside the detail pop-up's own object, so they are reached through its path.
constexpr const char* kLevelUp = "Canvas/PromptLayer/Window/WuxueInfoWindow/Windows/WuxueLevelUpWindow";
constexpr const char* kTeach = "Canvas/PromptLayer/Window/WuxueInfoWindow/Windows/WuxueChuanshouWindow";

// The level-up and teaching windows over the detail pop-up.
class WuxueSteps : public WuxueTab {
protected:
    // A table art of an attack kind with a stage that names a manual, or 0.
    static int WuxueWithManual() {
        // The size test comes before the indexing, so entry 8 exists when it is read. Entries 1
        // and 8, the second and the ninth, must both name a manual, because the tests below start
        // from levels 2 and 9.
        for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
            if (data->WuxueType != WuxueType::心法 && data->wuxueLevelUpStages && data->wuxueLevelUpStages->size() >= 9 &&
                (*data->wuxueLevelUpStages)[1].mijiId > 0 && (*data->wuxueLevelUpStages)[8].mijiId > 0)
                return id;
        // 0 stands for no match, so callers assert a positive id before they use it.
        return 0;
    }
};

TEST_F(WuxueSteps, HeroLevelUpSpendsTheStageAndClosesAtTheTop) {
    const int id = WuxueWithManual();
    ASSERT_GT(id, 0);
    // Level 9 is one step below the top, so a single success reaches the maximum.
    auto art = Learn(Hero(), id, 9);
    // The cost is copied before anything is spent, so the expectations below don't depend on the
    // art's later level.
    const WuxueLevelUpStage stage = WuxueManager::Instance().GetWuxueLevelUpStage(id, 9);
    WuxueInfoShow(GameManager::Instance().Player(), art);
    driver->Frames(1);
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    ASSERT_TRUE(driver->IsActive(kLevelUp));
    const std::string name = WuxueManager::Instance().GetWuxueData(id).wuxueName;
    EXPECT_EQ(driver->TextOf(std::string(kLevelUp) + "/Content/WuxueName"), name + " Lv9 => LvMax");
    EXPECT_EQ(driver->TextOf(std::string(kLevelUp) + "/Content/Need/NeedMiji"),
              ItemManager::Instance().ItemName(stage.mijiId) + "：" + HoloUtils::CountShow(0, 1));
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUpBtn");
    // Manual and experience are checked in turn, and the manual comes first.
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre(ItemManager::Instance().ItemName(stage.mijiId) + "数量不足"));
    GameManager::Instance().AddItem(stage.mijiId, 1);
    // One point short, to pin the limit: stage.experience - 1 is refused and stage.experience is
    // accepted.
    Hero().Experience = stage.experience - 1;
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUpBtn");
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre("经验值不足"));
    Hero().Experience = stage.experience;
    driver->Tap(std::string(kLevelUp) + "/Content/LevelUpBtn");
    EXPECT_EQ(art->level, Param::wuxueLevelMax);
    // The hero had exactly the cost, so a remainder of 0 shows that it was charged once and in
    // full.
    EXPECT_EQ(Hero().Experience, 0);
    EXPECT_EQ(GameManager::Instance().GetItemCount(stage.mijiId), 0);
    // Reaching the top adds a second message after the success, and the window closes itself.
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Prompt), ElementsAre("升级成功", "当前武学已达到最高等级"));
    EXPECT_FALSE(driver->IsActive(kLevelUp));
    EXPECT_THAT(driver->TextOf(std::string(kInfo) + "/Content/WuxueName"), ::testing::EndsWith(" LvMax"));
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

TEST_F(WuxueSteps, TeachingSpendsOneManualAndStopsAtTheMastersLevel) {
    const int id = WuxueWithManual();
    ASSERT_GT(id, 0);
    auto dizi = std::make_shared<Dizi>();
    dizi->RoleName = "阿青";
    dizi->roleId = RoleManager::Instance().RoleDatas().begin()->first;
    S().dizis.push_back(dizi);
    // Disciple at 2 and hero at 3 leave room for exactly one lesson.
    auto taught = Learn(*dizi, id, 2);
    Learn(Hero(), id, 3);
    const int mijiId = WuxueManager::Instance().GetWuxueLevelUpStage(id, 2).mijiId;
    // Two manuals are given so that the one left over proves that a lesson takes one and not the
    // whole stack.
    GameManager::Instance().AddItem(mijiId, 2);
    WuxueInfoShow(dizi, taught);
    driver->Frames(1);
    driver->Tap(std::string(kInfo) + "/Content/LevelBtn");
    ASSERT_TRUE(driver->IsActive(kTeach));
    const std::string name = WuxueManager::Instance().WuxueName(id);
    EXPECT_EQ(driver->TextOf(std::string(kTeach) + "/Content/Title"), name + " Lv2 => Lv3");
    driver->Tap(std::string(kTeach) + "/Content/ChuanshouBtn");
    EXPECT_EQ(taught->level, 3);
    EXPECT_EQ(GameManager::Instance().GetItemCount(mijiId), 1);
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Text), ElementsAre(name + "等级提升"));
    // Unlike the level-up window at the top level, this one stays open after a lesson, so the next
    // tap needs no reopening.
    EXPECT_TRUE(driver->IsActive(kTeach));
    EXPECT_EQ(driver->TextOf(std::string(kInfo) + "/Content/WuxueName"),
              "【" + WuxueManager::WuxueTypeShortName(taught->WuxueType) + "】" + name + " Lv3");
    // The next stage's manual is supplied so that the refusal below comes from the levels, now 3
    // against 3, and not from a lacking item.
    const int nextManual = WuxueManager::Instance().GetWuxueLevelUpStage(id, 3).mijiId;
    GameManager::Instance().AddItem(nextManual, 1);
    driver->Tap(std::string(kTeach) + "/Content/ChuanshouBtn");
    EXPECT_THAT(RoleScreenTest::Shown(Kind::Error), ElementsAre("掌门武学等级不足，无法传授"));
    EXPECT_EQ(taught->level, 3);
}

}  // namespace
