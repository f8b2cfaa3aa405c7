/*
 * Covers founding a sect, its hub window, the list where talents are awakened and the window that
 * puts them into slots. Tests write reputation, silver, ingots and level straight into the save,
 * tap through the windows, and check both the texts and what was paid. Founding runs from the cost
 * dialog to the name input, and the cost is tested in both but paid only on submitting. The later
 * tests skip that path with Found, which marks the sect as existing and opens the hub. Limits are
 * tested one unit short and then exactly met.
 */
#include "core/ColorManager.h"
#include "screens/world/smithy/MenpaiWindow.h"
#include "screens/world/smithy/CreateMenpaiConsumeWindow.h"
#include "screens/world/smithy/CreateMenpaiWindow.h"
#include "screens/world/smithy/TalentDialogWindow.h"
#include "screens/world/smithy/JuexingWindow.h"
#include "screens/world/smithy/SwitchTalentWindow.h"
#include "tests/screens_smithy/SmithyFixture.h"

namespace {

// Strings, not character pointers, so that child paths can be added with +. Later ones are built
// from earlier ones, and constants in one file are initialised in order of definition, so the
// order matters.
const std::string kTab = "Canvas/Main/GameLayer/JianghuWindow";
const std::string kConsume = "Canvas/Main/WindowLayer/Jianghu/CreateMenpaiConsumeWindow";
const std::string kName = "Canvas/PromptLayer/Window/CreateMenpaiWindow";
const std::string kHub = "Canvas/Main/WindowLayer/Jianghu/MenpaiWindow";
const std::string kJuexing = kHub + "/JuexingWindow";
const std::string kTalent = kJuexing + "/TalentDialogWindow";
const std::string kSlots = kHub + "/SwitchTalentWindow";
const std::string kList = "Canvas/PromptLayer/Window/ListWindow";

class Sect : public SmithyScreensTest {
protected:
    // Builds the expected "held / needed" text. Only the held number is coloured: Level9 when
    // short, Level2 otherwise. Held(1500, 2000) takes the first, while Held(2000, 2000) takes the
    // second, since an equal amount is enough.
    static std::string Held(int held, int need) {
        return "<color=" + ColorManager::Instance().LevelColorHtml(held < need ? Level::Level9 : Level::Level2) + ">" +
               std::to_string(held) + "</color> / " + std::to_string(need);
    }
    // The dialog texts shown since the last call; the box is closed again.
    std::vector<std::string> Dialogs() {
        std::vector<std::string> texts = Shown(WindowManager::MessageKind::Dialog);
        // The texts are taken first and the close button is tapped only if a box is up, so the
        // helper also works when no dialog was shown.
        if (driver->IsActive("Canvas/PromptLayer/Dialog/DialogWindow"))
            driver->Tap("Canvas/PromptLayer/Dialog/DialogWindow/Content/CloseBtn");
        return texts;
    }
    void OpenTab() {
        Windows().GameLayerShow(GameLayerType::江湖);
        driver->Frames(1);
    }
    // Replaces the whole text of the input field. The path starts below the canvas, because the
    // search begins at the canvas object itself.
    void TypeName(const std::string& name) {
        RequireComponent<engine::InputField>(engine::Object::FindRoot("Canvas"), "PromptLayer/Window/CreateMenpaiWindow/Content/Input")
            ->SetText(name);
    }
    // Sets the sect in the save before the tab is opened, since the tab then offers the Menpai box
    // in place of the founding one. Nothing is paid.
    void Found() {
        S().hasMenpai = true;
        S().menpaiName = "青云门";
        OpenTab();
        driver->Tap(kTab + "/BoxContent/Menpai");
    }
    // Cuts the leading "Canvas/" from the path, as the lookup starts at that root: "Canvas/Main/X"
    // becomes "Main/X". The argument must therefore begin with it. Asking for a Graphic lets this
    // serve texts and images alike.
    engine::Color ImageColor(const std::string& path) {
        return RequireComponent<engine::Graphic>(engine::Object::FindRoot("Canvas"), path.substr(std::string("Canvas/").size()))
            ->GetColor();
    }
    // The index is the position on the visible page, not in the catalogue; Row(0) is a different
    // talent after a page turn.
    std::string Row(int i) { return kJuexing + "/Content/Content/TalentJuexingItem" + std::to_string(i); }
};

TEST_F(Sect, TheCostDialogTestsReputationThenSilverAndOpensTheNameInput) {
    // Reputation is 500 short of the 2000 needed while silver is ample, so only the first check
    // can fail.
    S().shengwang = 1500;
    S().jinqian = 5000;
    OpenTab();
    driver->Tap(kTab + "/BoxContent/CreateMenpai");
    ASSERT_TRUE(driver->IsActive(kConsume));
    EXPECT_EQ(driver->TextOf(kConsume + "/Content/Desc"),
              "创建门派需要资源\n声望：" + Held(1500, 2000) + "\n金钱：" + Held(5000, 2000));
    driver->Tap(kConsume + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"声望不足！"});
    S().shengwang = 2000;
    // One coin below the cost of 2000, now that reputation is exactly enough.
    S().jinqian = 1999;
    driver->Tap(kConsume + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"银两不足！"});
    EXPECT_FALSE(driver->IsActive(kName));
    S().jinqian = 2000;
    driver->Tap(kConsume + "/Content/Btn");
    EXPECT_TRUE(driver->IsActive(kName));
    // The cost dialog stays open behind the name input, and reputation is untouched, because
    // passing this check pays nothing yet.
    EXPECT_TRUE(driver->IsActive(kConsume));
    EXPECT_EQ(S().shengwang, 2000);
    EXPECT_EQ(RequireComponent<engine::InputField>(engine::Object::FindRoot("Canvas"),
                                                   "PromptLayer/Window/CreateMenpaiWindow/Content/Input")
                  ->GetText(),
              "我的门派");
}

TEST_F(Sect, SubmittingChecksAgainThenPaysRecordsTheTrimmedNameAndSwapsTheBoxes) {
    S().shengwang = 2000;
    S().jinqian = 2000;
    OpenTab();
    driver->Tap(kTab + "/BoxContent/CreateMenpai");
    driver->Tap(kConsume + "/Content/Btn");
    // Ordinary spaces around a full-width one. The trimming has to remove both sorts, which leaves
    // an empty name to be refused.
    TypeName(" 　 ");
    driver->Tap(kName + "/Content/Submit");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"请输入门派名称"});
    TypeName("  青云门 ");
    // Both amounts fall short after the name input was opened. Submitting tests them again, and
    // reputation is reported first.
    S().shengwang = 1999;
    S().jinqian = 1999;
    driver->Tap(kName + "/Content/Submit");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"声望不足！"});
    S().shengwang = 2000;
    driver->Tap(kName + "/Content/Submit");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"银两不足！"});
    // Three refused attempts have neither founded the sect nor written a save.
    EXPECT_FALSE(S().hasMenpai);
    EXPECT_FALSE(SaveManager::Instance().HasSave());

    S().jinqian = 2000;
    // The name typed earlier is still in the field after the refusals, so it is not typed again.
    driver->Tap(kName + "/Content/Submit");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"门派创建成功"});
    EXPECT_TRUE(S().hasMenpai);
    EXPECT_EQ(S().menpaiName, "青云门");
    // Both amounts were exactly 2000, so 0 shows a single payment of the full cost.
    EXPECT_EQ(S().shengwang, 0);
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    EXPECT_FALSE(driver->IsActive(kName));
    EXPECT_FALSE(driver->IsActive(kConsume));
    // The tab swaps its boxes without being reopened.
    EXPECT_FALSE(driver->IsActive(kTab + "/BoxContent/CreateMenpai"));
    EXPECT_TRUE(driver->IsActive(kTab + "/BoxContent/Menpai"));
}

TEST_F(Sect, TheDefaultNameIsAcceptedUnchanged) {
    S().shengwang = 3000;
    S().jinqian = 3000;
    // Opens the name input directly, without the cost dialog; submitting does its own checks and
    // payment.
    Windows().MenpaiNameInput();
    driver->Tap(kName + "/Content/Submit");
    EXPECT_EQ(S().menpaiName, "我的门派");
    // 3000 less the cost of 2000.
    EXPECT_EQ(S().shengwang, 1000);
}

TEST_F(Sect, TheHubShowsNameLeaderAndDisciplesAndOpensItsWindows) {
    Found();
    ASSERT_TRUE(driver->IsActive(kHub));
    EXPECT_EQ(driver->TextOf(kHub + "/Content/Title"), "青云门");
    EXPECT_EQ(driver->TextOf(kHub + "/Content/Desc"), "门派掌门：李逍遥\n门中弟子：0人");
    // Tapping Gaiming changes no name and shows no message.
    driver->Tap(kHub + "/Content/BoxContent/Gaiming");
    EXPECT_EQ(S().menpaiName, "青云门");
    EXPECT_TRUE(Windows().TakeMessages().empty());
    driver->Tap(kHub + "/Content/BoxContent/Juexing");
    EXPECT_TRUE(driver->IsActive(kJuexing));
    // The awakening window is closed before the slots window is opened from the hub, and both
    // before the hub itself.
    driver->Tap(kJuexing + "/Content/CloseBtn");
    driver->Tap(kHub + "/Content/BoxContent/Qiehuan");
    EXPECT_TRUE(driver->IsActive(kSlots));
    driver->Tap(kSlots + "/Content/CloseBtn");
    driver->Tap(kHub + "/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive(kHub));
}

TEST_F(Sect, TheAwakeningListPagesThroughTheCatalogueAndMarksAwakenedTalents) {
    const std::vector<int>& ids = TalentManager::Instance().JuexingTalentIds();
    // More than 20 talents mean at least three pages of ten, so there is a page between the first
    // and the last.
    ASSERT_GT(ids.size(), 20u);
    // Marked before the hub opens, so that row 0 shows as awakened and row 1 as not.
    S().juexingTalentIds.push_back(ids[0]);
    Found();
    driver->Tap(kHub + "/Content/BoxContent/Juexing");
    // Division rounded up: 21 talents give (21 + 9) / 10 = 3 pages, and 30 also give 3.
    const int pages = static_cast<int>((ids.size() + 9) / 10);
    EXPECT_EQ(driver->TextOf(kJuexing + "/Content/Page/PageCount"), "1 / " + std::to_string(pages));
    EXPECT_EQ(driver->TextOf(Row(0) + "/Info/ItemName"), TalentManager::Instance().TalentNameWithColor(ids[0]));
    EXPECT_EQ(driver->TextOf(Row(0) + "/Info/StatusName"), "已觉醒");
    EXPECT_EQ(ImageColor(Row(0) + "/Info/StatusName"), *engine::ParseColor("#66FA66"));
    EXPECT_EQ(driver->TextOf(Row(1) + "/Info/StatusName"), "未觉醒");
    EXPECT_EQ(ImageColor(Row(1) + "/Info/StatusName"), *engine::ParseColor("#F62E2E"));
    driver->Tap(kJuexing + "/Content/Page/PrePage");
    EXPECT_EQ(driver->TextOf(kJuexing + "/Content/Page/PageCount"), "1 / " + std::to_string(pages));
    // One tap more than the pages - 1 needed, so the last one tests that paging stops at the end.
    for (int i = 1; i <= pages; ++i) driver->Tap(kJuexing + "/Content/Page/NextPage");
    EXPECT_EQ(driver->TextOf(kJuexing + "/Content/Page/PageCount"),
              std::to_string(pages) + " / " + std::to_string(pages));
    // Talents left for the last page: 25 on 3 pages leave 25 - 20 = 5, so row 4 is filled and row
    // 5 shows Null. The check looks at the row after the last filled one, so it relies on a last
    // page that is not full.
    const int onLast = static_cast<int>(ids.size()) - (pages - 1) * 10;
    EXPECT_TRUE(driver->IsActive(Row(onLast - 1) + "/Info"));
    EXPECT_TRUE(driver->IsActive(Row(onLast) + "/Null"));
    EXPECT_FALSE(driver->IsActive(Row(onLast) + "/Info"));

    // The dialog of an awakened talent has no cost lines and no button.
    driver->Tap(kJuexing + "/Content/Page/PrePage");
    // Together with the tap above this makes as many taps as there are pages, which ends on page
    // 1, where row 0 is ids[0] again.
    for (int i = 1; i < pages; ++i) driver->Tap(kJuexing + "/Content/Page/PrePage");
    driver->Tap(Row(0));
    ASSERT_TRUE(driver->IsActive(kTalent));
    const TalentData& data = *TalentManager::Instance().TalentDatas().Find(ids[0]);
    EXPECT_EQ(driver->TextOf(kTalent + "/Content/TalentDesc"),
              data.talentDesc + "\n" + PassiveManager::GetEquipPassiveText(data.Passives, ","));
    EXPECT_FALSE(driver->IsActive(kTalent + "/Content/JuexingItem"));
    EXPECT_FALSE(driver->IsActive(kTalent + "/Content/Yuanbao"));
    EXPECT_FALSE(driver->IsActive(kTalent + "/Content/JuexingBtn"));
}

TEST_F(Sect, AwakeningTestsTheItemThenTheIngotsAndThenPaysExactly) {
    // The second talent of the catalogue, which is row 1 of the first page and not yet awakened.
    const int id = TalentManager::Instance().JuexingTalentIds()[1];
    const TalentData& data = *TalentManager::Instance().TalentDatas().Find(id);
    // The talent must cost both an item and ingots; with either at zero, one of the refusals below
    // could not occur.
    ASSERT_GT(data.juexingItemId, 0);
    ASSERT_GT(data.yuanbao, 0);
    const std::string item = ItemManager::Instance().ItemName(data.juexingItemId);
    Found();
    driver->Tap(kHub + "/Content/BoxContent/Juexing");
    driver->Tap(Row(1));
    EXPECT_EQ(driver->TextOf(kTalent + "/Content/JuexingItem"), item + "：" + Held(0, 1));
    EXPECT_EQ(driver->TextOf(kTalent + "/Content/Yuanbao"), "元宝：" + Held(0, data.yuanbao));
    EXPECT_TRUE(driver->IsActive(kTalent + "/Content/JuexingBtn"));
    driver->Tap(kTalent + "/Content/JuexingBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{item + "数量不足！"});
    Game().AddItem(data.juexingItemId, 1);
    // The item is now there and the ingots are one short, so the second check is the one that
    // refuses.
    S().yuanbao = data.yuanbao - 1;
    driver->Tap(kTalent + "/Content/JuexingBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"元宝数量不足！"});
    // The refusal must not have taken the item, although its check had already passed.
    EXPECT_EQ(Game().GetItemCount(data.juexingItemId), 1);
    EXPECT_FALSE(Game().TalentIsJuexing(id));

    S().yuanbao = data.yuanbao;
    driver->Tap(kTalent + "/Content/JuexingBtn");
    EXPECT_EQ(Shown(WindowManager::MessageKind::Text),
              std::vector<std::string>{TalentManager::Instance().TalentNameWithColor(id) + "觉醒成功！"});
    EXPECT_TRUE(Game().TalentIsJuexing(id));
    // One item and the exact ingots were held, so both end at 0.
    EXPECT_EQ(Game().GetItemCount(data.juexingItemId), 0);
    EXPECT_EQ(S().yuanbao, 0);
    EXPECT_FALSE(driver->IsActive(kTalent));
    // The dialog closes and the list beneath it shows the new status without being reopened.
    EXPECT_EQ(driver->TextOf(Row(1) + "/Info/StatusName"), "已觉醒");
}

TEST_F(Sect, SlotsOpenAtTheirLevelsAndAPickMovesTheTalent) {
    const int other = TalentManager::Instance().JuexingTalentIds()[0];
    // The order matters: the choice list follows it, so ListItem0 is talent 1 and ListItem1 the
    // other one.
    S().juexingTalentIds = {1, other};
    S().player->TalentId = 1;
    // One level below the 25 that slot 2 needs.
    S().player->Level = 24;
    Found();
    driver->Tap(kHub + "/Content/BoxContent/Qiehuan");
    const std::string slot = kSlots + "/Content/Content/TalentInfoItem";
    EXPECT_EQ(driver->TextOf(slot + "1/Text"),
              TalentManager::Instance().TalentNameWithColor(1) + "\n" + TalentManager::Instance().TalentDesc(1));
    EXPECT_EQ(driver->TextOf(slot + "2/Text"), "等级 >= 25级可觉醒");
    EXPECT_EQ(ImageColor(slot + "2"), *engine::ParseColor("#21232F"));
    EXPECT_EQ(driver->TextOf(slot + "4/Text"), "等级 >= 100级可觉醒");
    // A tap on a slot that is still locked must not open the choice list.
    driver->Tap(slot + "2");
    EXPECT_FALSE(driver->IsActive(kList));

    S().player->Level = 25;
    // The level was written straight into the save, so the window is closed and opened again to
    // draw it.
    driver->Tap(kSlots + "/Content/CloseBtn");
    driver->Tap(kHub + "/Content/BoxContent/Qiehuan");
    // At exactly 25 the slot is open but empty, with a text and background colour different from
    // the locked state.
    EXPECT_EQ(driver->TextOf(slot + "2/Text"), "<未设置>");
    EXPECT_EQ(ImageColor(slot + "2"), *engine::ParseColor("#1A1818"));
    driver->Tap(slot + "2");
    ASSERT_TRUE(driver->IsActive(kList));
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "选择天赋");
    EXPECT_EQ(driver->TextOf(kList + "/Content/ZhenfaList/Content/ListItem1/Text"),
              TalentManager::Instance().TalentNameWithColor(other));
    // The name carries the talent's own colour; the row keeps the first grade's.
    ASSERT_NE(TalentManager::Instance().TalentDatas().Find(other)->talentLevel, Level::Level1);
    // The assert above makes this meaningful: if the talent were of the first grade, both colours
    // would be the same and the check would prove nothing.
    EXPECT_EQ(ImageColor(kList + "/Content/ZhenfaList/Content/ListItem1/Text"),
              ColorManager::Instance().LevelColor(Level::Level1));
    // Picks talent 1, which already sits in slot 1. A talent fills one slot at a time, so choosing
    // it for slot 2 has to empty the first.
    driver->Tap(kList + "/Content/ZhenfaList/Content/ListItem0");
    EXPECT_FALSE(driver->IsActive(kList));
    // Talent 1 moved from slot 1 to slot 2.
    EXPECT_EQ(S().player->TalentId, 0);
    EXPECT_EQ(S().player->TalentId2, 1);
    // The slots window behind the list is redrawn after the pick, without being reopened.
    EXPECT_EQ(driver->TextOf(slot + "1/Text"), "<未设置>");
}

}  // namespace
