/*
 * Follows a sect's invented arts through their whole life on the game's tables: inventing,
 * listing, levelling, forgetting and opening the lists from the hub. One fixture places the list
 * window in the world layer, and another builds on it to put page items in the bag and drive the
 * invention window nested inside. Tests change the shared game state, act through taps, and then
 * check the messages, the bag and the art held by the hero. Page objects are shared between bag
 * and windows, so a test can alter a page after it has been chosen. Messages are read by kind with
 * Shown, and reading removes them, so each check sees only new ones.
 */
#include <gmock/gmock.h>

#include "core/EventText.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/CreateCustomWuxueWindow.h"
#include "screens/roles/CreateWuxueMainWindow.h"
#include "screens/roles/CreateWuxueWindow.h"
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
        // The canvas has to be loaded by now, because the window is placed inside one of its
        // layers.
        engine::Object* layer = engine::Object::FindRoot("Canvas")->Find("Main/WindowLayer/Jianghu");  // under the sect hub's layer
        window = engine::Instantiate("Prefabs/Canvas/Windows/CreateWuxueMainWindow", layer)
                     ->GetComponent<CreateWuxueMainWindow>();
        // Initialised but not shown, because each test opens it for the kind of art it wants.
        window->Init();
    }
    // Invents an art from a pair of pages: a sword art, or an inner art.
    static int Invent(const std::string& name, bool xinfa) {
        // Creates the art through the game manager instead of the windows. The pages are locals
        // that never enter the bag, so nothing is spent there.
        CanyeItem zong;
        zong.itemLevel = Level::Level3;
        // The outline's art type and page kind have to describe the same sort of art, so both
        // follow the same flag.
        zong.WuxueType = xinfa ? WuxueType::心法 : WuxueType::剑术;
        zong.canyeType = xinfa ? CanyeType::心法总纲 : CanyeType::剑术总纲;
        zong.value1 = 0;
        zong.value2 = 100;
        zong.value3 = 50;
        zong.value4 = 10;
        CanyeItem jing;
        jing.WuxueType = zong.WuxueType;
        // Inner arts have an essence kind of their own, while the sword art uses the general one
        // for moves.
        jing.canyeType = xinfa ? CanyeType::心法精要 : CanyeType::武学精要;
        return GameManager::Instance().CreateCustomWuxue(zong, jing, name);
    }
    std::vector<int> RowIds() const {
        std::vector<int> ids;
        // Hidden rows are skipped because the pool keeps spare ones after the list shrinks. The
        // ids come back in row order.
        for (CreateWuxueItem* item : window->CreateWuxueItems())
            if (item->GameObject()->ActiveSelf()) ids.push_back(item->WuxueId());
        return ids;
    }
    CreateWuxueMainWindow* window = nullptr;
};

TEST_F(SectArts, ListsShowTheirOwnKindWithCounts) {
    window->Show(CustomWuxueType::招式);
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Title"), "门派招式");
    EXPECT_EQ(driver->TextOf(std::string(kMain) + "/Content/Count"), "当前招式 0 / 3");
    EXPECT_TRUE(RowIds().empty());
    // Two moves and one inner art: the moves list must read 2 / 3 and the inner arts list 1 / 1,
    // so neither counts the other's kind.
    const int a = Invent("青锋剑", false);
    const int b = Invent("落雁剑", false);
    const int x = Invent("归元功", true);
    // Shown again so that the list takes in the arts invented since the first opening.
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
    // The disciple both knows the art and has it in a release slot; forgetting has to clear the
    // two places.
    dizi->Wuxues.push_back(WuxueManager::Instance().CreateWuxue(a));
    dizi->Release[0] = a;
    S().dizis.push_back(dizi);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    const std::string row = std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0";
    driver->Tap(row + "/Remove");
    EXPECT_THAT(Shown(Kind::Confirm),
                ElementsAre("是否遗忘 " + WuxueManager::Instance().WuxueNameWithColor(a) + "? 已学会该武学的单位将全部遗忘。"));
    // A refusal must leave both rows as they were. The second tap then raises a new question,
    // which is accepted.
    WindowManager::Instance().AnswerConfirm(false);
    EXPECT_THAT(RowIds(), ElementsAre(a, b));
    driver->Tap(row + "/Remove");
    WindowManager::Instance().AnswerConfirm(true);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("遗忘成功！"));
    EXPECT_THAT(RowIds(), ElementsAre(b));
    EXPECT_EQ(window->CreateWuxueItems().size(), 2u);  // the pool keeps the spare row hidden
    EXPECT_TRUE(dizi->Wuxues.empty());
    // An emptied slot holds 0.
    EXPECT_EQ(dizi->Release[0], 0);
    // The hero learns an art when it is invented, so the hero's copy has to go as well.
    EXPECT_EQ(GameManager::Instance().GetWuxue(Hero(), a), nullptr);
}

TEST_F(SectArts, RowOpensTheHerosDetailWithoutALevelUpButtonAndMovesOpenTheKindChooser) {
    Invent("青锋剑", false);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    driver->Tap(std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0/Name");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow"));
    // The detail opened from this list shows the level description in place of the level-up
    // button.
    EXPECT_FALSE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/LevelBtn"));
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/LevelDesc"));
    driver->Tap("Canvas/PromptLayer/Window/WuxueInfoWindow/Content/CloseBtn");

    std::vector<WuxueType> kinds;
    // The chooser reports the picked kind through an event carrying a WuxueType, so the test
    // listens for it before tapping.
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

namespace {

// The invention window is nested in the list window, so it can be reached only while that list is
// open.
constexpr const char* kEdit = "Canvas/Main/WindowLayer/Jianghu/CreateWuxueMainWindow/CreateCustomWuxueWindow";

// The invention and level-up window inside the sect's lists.
class SectInvention : public SectArts {
protected:
    // Puts a page in the bag and returns the same object, so a test can later change its kind or
    // check whether it was spent.
    static std::shared_ptr<CanyeItem> Page(WuxueType type, CanyeType kind, int value1 = 3) {
        auto page = std::make_shared<CanyeItem>();
        // Every page shares this id, so tests tell pages apart by object and not by id.
        page->itemId = 60001;
        // A single copy, so spending the page takes it out of the bag altogether.
        page->itemCount = 1;
        page->itemLevel = Level::Level2;
        page->WuxueType = type;
        page->canyeType = kind;
        // For a sword outline tests pass a RangeType cast to int here.
        page->value1 = value1;
        page->value2 = 80;
        page->value3 = 30;
        page->value4 = 5;
        S().items.push_back(page);
        return page;
    }
    CreateCustomWuxueWindow* Edit() const {
        return window->GameObject()->Find("CreateCustomWuxueWindow")->GetComponent<CreateCustomWuxueWindow>();
    }
    engine::InputField* Name() const {
        return Edit()->GameObject()->Find("Content/WuxueName/InputField")->GetComponent<engine::InputField>();
    }
    // Opens a page chooser and picks a row (the first by default) through the item dialog's select button.
    void Pick(const std::string& button, int row = 0) {
        driver->Tap(std::string(kEdit) + button);
        driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/ZhenfaList/Content/ListItem" + std::to_string(row));
        driver->Tap("Canvas/PromptLayer/Window/ItemDialog/SelectBtn");
    }
    bool InBag(const std::shared_ptr<CanyeItem>& page) const {
        // Compares pointers, not contents: two pages with equal fields still count as different
        // ones.
        return std::find(S().items.begin(), S().items.end(), std::shared_ptr<Item>(page)) != S().items.end();
    }
    std::vector<std::shared_ptr<Item>> ChooserValues() const {
        std::vector<std::shared_ptr<Item>> values;
        // Rows without a value are left out. The cast asks for std::shared_ptr<Item>, the exact
        // type stored, although the pages themselves are CanyeItem objects.
        for (ListItem* row : WindowManager::Instance().Window<ListWindow>("ListWindow")->GameObject()->GetComponentsInChildren<ListItem>())
            if (row->HasValue()) values.push_back(std::any_cast<std::shared_ptr<Item>>(row->GetValue()));
        return values;
    }
};

TEST_F(SectInvention, ChoosersOfferOnlyFittingPagesAndInventingSpendsBoth) {
    // The bag holds one fitting outline, one fitting essence and two decoys: an outline of another
    // weapon, and a healing essence marked as a sword page.
    auto sword = Page(WuxueType::剑术, CanyeType::剑术总纲, static_cast<int>(RangeType::十字));
    Page(WuxueType::刀法, CanyeType::刀法总纲);
    auto essence = Page(WuxueType::剑术, CanyeType::武学精要);
    Page(WuxueType::剑术, CanyeType::治疗精要);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    driver->Tap(std::string(kMain) + "/Content/CreateWuxue");
    driver->Tap(std::string(kMain) + "/CreateWuxueWindow/Content/BtnBox/Jian");
    ASSERT_TRUE(driver->IsActive(kEdit));
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Title"), "自创剑术武学");
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Info"), "武学5级时可再次使用精要");
    // An essence is chosen to suit an outline, so asking for one first is refused.
    driver->Tap(std::string(kEdit) + "/Content/Jingyao/Btn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请先选择武学总纲！"));

    driver->Tap(std::string(kEdit) + "/Content/ZongGang/Btn");
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "剑术总纲");
    // The blade outline is left out because its art type differs.
    EXPECT_THAT(ChooserValues(), ElementsAre(std::shared_ptr<Item>(sword)));
    driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");
    auto* edit = Edit();
    edit->Show(WuxueType::剑术);  // the item dialog's select button would hand the page back; pick directly
    // The wrapped page tells the chooser what to match. It is cast to std::shared_ptr<Item> first,
    // because std::any keeps the exact type it is given. For a sword outline only the general
    // essence fits.
    WindowManager::Instance().ShowList(ListType::武学精要, nullptr, std::any(std::shared_ptr<Item>(sword)), true);
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "剑术精要");
    EXPECT_THAT(ChooserValues(), ElementsAre(std::shared_ptr<Item>(essence)));
    driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");
    // Opened for an essence page itself, the chooser offers every essence of that art kind.
    WindowManager::Instance().ShowList(ListType::武学精要, nullptr, std::any(std::shared_ptr<Item>(essence)), true);
    // Both essences are sword pages, so the healing one, hidden while an outline was given, now
    // appears as well.
    ASSERT_EQ(ChooserValues().size(), 2u);
    EXPECT_EQ(ChooserValues()[0], std::shared_ptr<Item>(essence));
    driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");

    // The name is checked before the pages: a blank one gives the name error although no outline
    // is chosen either. With a real name the missing outline is reported.
    Name()->SetText("   ");
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请输入武学名称！"));
    Name()->SetText(" 青锋剑 ");
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学总纲！"));
    // Refused submits spend nothing.
    EXPECT_EQ(S().items.size(), 4u);
}

TEST_F(SectInvention, InventedArtIsLearnedListedAndLevelledWithEssencesAtFiveAndNine) {
    auto sword = Page(WuxueType::剑术, CanyeType::剑术总纲, static_cast<int>(RangeType::十字));
    auto essence = Page(WuxueType::剑术, CanyeType::武学精要);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    driver->Tap(std::string(kMain) + "/Content/CreateWuxue");
    driver->Tap(std::string(kMain) + "/CreateWuxueWindow/Content/BtnBox/Jian");
    // The outline comes first, since the essence chooser depends on it.
    Pick("/Content/ZongGang/Btn");
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/ZongGang/Text"), ItemManager::Instance().ItemNameWithColor(sword.get()));
    EXPECT_TRUE(driver->IsActive(std::string(kEdit) + "/Content/Range"));
    Pick("/Content/Jingyao/Btn");
    Name()->SetText("青锋剑");
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    ASSERT_EQ(S().customReleaseDatas.size(), 1u);
    // The new art is the only entry, so the key of the first one is its id.
    const int id = S().customReleaseDatas.begin()->first;
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("成功领悟武学：" + WuxueManager::Instance().WuxueNameWithColor(id) + "！"));
    EXPECT_TRUE(S().items.empty());  // both pages are spent
    // This is the hero's own art, not a copy. Its level changes as the windows level it up, which
    // the loops below rely on to end.
    auto art = GameManager::Instance().GetWuxue(Hero(), id);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->level, 1);
    EXPECT_FALSE(driver->IsActive(kEdit));
    EXPECT_FALSE(driver->IsActive(std::string(kMain) + "/CreateWuxueWindow"));
    EXPECT_THAT(RowIds(), ElementsAre(id));
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    const std::string row = std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0";
    // one step: a new outline, and an essence on the steps from 5 and from 9
    const auto step = [&](bool withEssence) {
        // The window can still be open from the step before and is closed first, so that the row's
        // button starts a new round.
        if (driver->IsActive(kEdit)) driver->Tap(std::string(kEdit) + "/Content/CloseBtn");
        driver->Tap(row + "/LevelUp");
        // The essence slot shows only at levels 5 and 9; on other steps the outline alone is
        // enough.
        EXPECT_EQ(driver->IsActive(std::string(kEdit) + "/Content/Jingyao"), art->level == 5 || art->level == 9);
        // Added before the chooser opens. Earlier outlines have been spent, so the new one is row
        // 0.
        Page(WuxueType::剑术, CanyeType::剑术总纲);
        Pick("/Content/ZongGang/Btn");
        if (withEssence) {
            Page(WuxueType::剑术, CanyeType::武学精要);
            Pick("/Content/Jingyao/Btn");
        }
        driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    };
    step(false);
    EXPECT_EQ(art->level, 2);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre(WuxueManager::Instance().WuxueNameWithColor(id) + "升级成功\nLv1 => Lv2"));
    while (art->level < 5) step(false);
    // The art is at level 5 now, the first level that asks for an essence. The hint already names
    // 9 as the next one.
    driver->Tap(row + "/LevelUp");
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Info"), "武学9级时可再次使用精要");
    Page(WuxueType::剑术, CanyeType::剑术总纲);
    Pick("/Content/ZongGang/Btn");
    // Submitted with the outline only, so the level must stay at 5.
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");  // from 5 an essence is needed
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学精要！"));
    EXPECT_EQ(art->level, 5);
    // The refused submit left its outline in the bag. Clearing it lets the next step start with
    // nothing but its own pages.
    S().items.clear();
    while (art->level < Param::wuxueLevelMax) step(art->level == 5 || art->level == 9);
    // Drops the success prompts gathered while levelling to the top.
    Shown(Kind::Prompt);
    step(false);  // the top stays the top and the page stays in the bag
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("当前武学已达到最高等级"));
    EXPECT_EQ(art->level, Param::wuxueLevelMax);
    // The one item is the outline that this last step added and could not spend.
    EXPECT_EQ(S().items.size(), 1u);
}

TEST_F(SectInvention, ChangingTheOutlineKindDropsTheEssenceAndSubmitChecksThePair) {
    // Bag order sets the chooser rows: the healing outline is row 0 and the purifying one row 1.
    auto heal = Page(WuxueType::医术, CanyeType::治疗总纲);
    auto purify = Page(WuxueType::医术, CanyeType::净化总纲);
    auto essence = Page(WuxueType::医术, CanyeType::治疗精要);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    driver->Tap(std::string(kMain) + "/Content/CreateWuxue");
    driver->Tap(std::string(kMain) + "/CreateWuxueWindow/Content/BtnBox/Yishu");
    Name()->SetText("回春诀");
    Pick("/Content/ZongGang/Btn", 0);
    Pick("/Content/Jingyao/Btn");
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Jingyao/Text"), ItemManager::Instance().ItemNameWithColor(essence.get()));
    Pick("/Content/ZongGang/Btn", 1);  // the purifying outline takes no healing essence
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/ZongGang/Text"), ItemManager::Instance().ItemNameWithColor(purify.get()));
    // Changing to an outline of another kind empties the essence slot, so the submit that follows
    // asks for an essence again.
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Jingyao/Text"), "空");
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学精要！"));

    Pick("/Content/ZongGang/Btn", 0);
    Pick("/Content/Jingyao/Btn");
    // The window holds the same object as the bag, so this change reaches the page already chosen.
    // Submit therefore has to check the pair again and not rely on the check made when it was
    // picked.
    essence->canyeType = CanyeType::净化精要;  // the pair no longer fits by the time it is submitted
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学精要！"));
    EXPECT_EQ(driver->TextOf(std::string(kEdit) + "/Content/Jingyao/Text"), "空");
    // The refusal comes before anything is spent: all three pages remain and no art is created.
    EXPECT_EQ(S().items.size(), 3u);
    EXPECT_TRUE(S().customReleaseDatas.empty());

    essence->canyeType = CanyeType::治疗精要;
    // Only the essence is picked again. The submit then succeeds, which shows that the chosen
    // outline survived the refusal.
    Pick("/Content/Jingyao/Btn");
    driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
    ASSERT_EQ(S().customReleaseDatas.size(), 1u);
    // The category follows the healing pair, though the art type is the general medical one.
    EXPECT_EQ(S().customReleaseDatas.begin()->second->WuxueCategory, WuxueCategory::治疗);
    // The two chosen pages are spent, and the purifying outline that was looked at and dropped
    // stays in the bag.
    EXPECT_FALSE(InBag(heal));
    EXPECT_FALSE(InBag(essence));
    EXPECT_TRUE(InBag(purify));
}

TEST_F(SectInvention, LevellingAHealingArtOffersOnlyItsOutlineKindAndLosesNoPageAtAnyLevel) {
    CanyeItem zong;
    zong.WuxueType = WuxueType::医术;
    zong.canyeType = CanyeType::治疗总纲;
    zong.value2 = 100;
    CanyeItem jing;
    jing.WuxueType = WuxueType::医术;
    jing.canyeType = CanyeType::治疗精要;
    // Invented directly, so the test starts at the level-up part with an empty history in the
    // windows.
    const int id = GameManager::Instance().CreateCustomWuxue(zong, jing, "回春诀");
    auto art = GameManager::Instance().GetWuxue(Hero(), id);
    ASSERT_TRUE(art);
    window->Show(CustomWuxueType::招式);
    driver->Frames(1);
    const std::string row = std::string(kMain) + "/Content/ScrollView/Viewport/Content/CreateWuxueItem0";
    // Covers each level below the top, as the rule that no page is lost must hold both with and
    // without an essence.
    while (art->level < Param::wuxueLevelMax) {
        const int level = art->level;
        // The same two levels at which the window asks for an essence.
        const bool withEssence = level == 5 || level == 9;
        // Each round begins with exactly three pages, so leftovers from the round before cannot
        // change the chooser's rows.
        S().items.clear();
        auto purify = Page(WuxueType::医术, CanyeType::净化总纲);
        auto heal = Page(WuxueType::医术, CanyeType::治疗总纲);
        auto essence = Page(WuxueType::医术, CanyeType::治疗精要);
        if (driver->IsActive(kEdit)) driver->Tap(std::string(kEdit) + "/Content/CloseBtn");
        driver->Tap(row + "/LevelUp");
        driver->Tap(std::string(kEdit) + "/Content/ZongGang/Btn");
        EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ListWindow/Content/Title"), "医术总纲");
        // Both outlines are medical, but an existing healing art accepts only its own kind.
        // Inventing a new art offers both.
        EXPECT_THAT(ChooserValues(), ElementsAre(std::shared_ptr<Item>(heal))) << "level " << level;
        driver->Tap("Canvas/PromptLayer/Window/ListWindow/Content/CloseBtn");

        // a chosen page that stops fitting before the submit is refused before anything leaves the bag
        Pick("/Content/ZongGang/Btn");
        if (withEssence) Pick("/Content/Jingyao/Btn");
        // Turns the chosen outline into a kind the art does not accept, after the chooser has let
        // it through.
        heal->canyeType = CanyeType::净化总纲;
        driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
        EXPECT_THAT(Shown(Kind::Error), ElementsAre("请选择武学总纲！"));
        EXPECT_EQ(art->level, level);
        // All three are checked, including the essence picked at levels 5 and 9: a refusal over
        // the outline must not cost the essence.
        EXPECT_TRUE(InBag(purify) && InBag(heal) && InBag(essence)) << "level " << level;

        heal->canyeType = CanyeType::治疗总纲;
        // With its kind restored, the outline is picked again, followed by the essence where one
        // is needed.
        Pick("/Content/ZongGang/Btn");
        if (withEssence) Pick("/Content/Jingyao/Btn");
        driver->Tap(std::string(kEdit) + "/Content/SubmitBtn");
        // An ASSERT rather than an EXPECT, because the loop ends only if the level rises; a
        // failure here leaves the test.
        ASSERT_EQ(art->level, level + 1);
        EXPECT_FALSE(InBag(heal));
        // The essence is spent at levels 5 and 9 and stays in the bag at the others.
        EXPECT_EQ(InBag(essence), !withEssence) << "level " << level;
        EXPECT_TRUE(InBag(purify));
    }
}

}  // namespace

namespace {

// The sect hub opens the two lists from its own buttons.
class SectHub : public RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
    }
};

TEST_F(SectHub, HubButtonsOpenTheMoveAndInnerArtLists) {
    const std::string hub = "Canvas/Main/WindowLayer/Jianghu/MenpaiWindow";
    // The sect is set up before the hub is shown, so the hub opens for a player who has one.
    S().hasMenpai = true;
    S().menpaiName = "逍遥派";
    // The hub is shown through its base window type, as the test needs nothing of its own
    // interface.
    engine::Object::FindRoot("Canvas")->Find("Main/WindowLayer/Jianghu/MenpaiWindow")->GetComponent<UIWindow>()->Show();
    driver->Frames(1);
    driver->Tap(hub + "/Content/BoxContent/Wuxue");
    // Here the list sits beneath the hub, not directly in the layer where the other fixture places
    // its copy.
    ASSERT_TRUE(driver->IsActive(hub + "/CreateWuxueMainWindow"));
    EXPECT_EQ(driver->TextOf(hub + "/CreateWuxueMainWindow/Content/Title"), "门派招式");
    driver->Tap(hub + "/CreateWuxueMainWindow/Content/CloseBtn");
    // The same window path serves both buttons. Closing it and opening the other kind must change
    // the title, so no state of the first list may remain.
    driver->Tap(hub + "/Content/BoxContent/Xinfa");
    EXPECT_EQ(driver->TextOf(hub + "/CreateWuxueMainWindow/Content/Title"), "门派心法");
}

}  // namespace
