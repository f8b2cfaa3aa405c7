/*
 * Runs the play:: operations against a real save folder and checks the Outcome they return, what
 * they took and gave, and whether they wrote the save file. Refusal() is the common path for a
 * refused call: it also demands that no message was shown and that no file exists. Because a file
 * left by an earlier success would fail that check, tests call ForgetSave() between a saving
 * operation and the next refusal. Most tests walk through an operation's conditions in order,
 * supplying one missing thing at a time.
 */
#include <gmock/gmock.h>

#include "core/Param.h"
#include "model/JianghuData.h"
#include "model/Operations.h"
#include "model/Price.h"
#include "model/SaveManager.h"
#include "platform/DataFolder.h"
#include "ModelFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The operations run without a canvas: a refusal changes nothing and shows nothing, a done one
// pays and answers its text.
class OperationsTest : public ModelTest {
protected:
    void SetUp() override {
        // The base set-up resets the process state, so the data folder is installed after it.
        ModelTest::SetUp();
        // The process ID and the test name keep test processes that run side by side out of each
        // other's folder.
        _folder = std::filesystem::temp_directory_path() / ("jh-ops-" + std::to_string(::getpid()) + "-" +
                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name; an old System.data in it
        // would make Saved() true from the start.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        SaveManager::Instance().SetDataFolder(std::make_shared<platform::DataFolder>(_folder));
    }
    void TearDown() override {
        // The manager lets go of the folder before it is deleted, and the base class tears down
        // last, in the reverse order of SetUp.
        SaveManager::Instance().SetDataFolder(nullptr);
        std::filesystem::remove_all(_folder);
        ModelTest::TearDown();
    }

    bool Saved() const { return std::filesystem::exists(_folder / "System.data"); }
    // Removing a file that is not there is no error, so this may be called whether or not the last
    // operation saved.
    void ForgetSave() const { std::filesystem::remove(_folder / "System.data"); }

    // The refusal text, with nothing shown and no file written.
    std::string Refusal(const play::Outcome& outcome) {
        // EXPECT is needed here, as a fatal ASSERT cannot be used in a function that returns a
        // value. The text is returned even when a check fails, so the caller's comparison still
        // runs.
        EXPECT_TRUE(outcome.IsRefused()) << outcome.text;
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_FALSE(Saved());
        return outcome.text;
    }

    std::filesystem::path _folder;
};

TEST_F(OperationsTest, PriceKindsHoldPayAndRefuseByWindow) {
    S().jinqian = 100;
    S().yuanbao = 5;
    S().shengwang = 7;
    ASSERT_TRUE(Game().AddItem(20001, 3));
    // One more than the 100 held. For silver the refusal text is the caller's own, which is why
    // two wordings are tried; ingots and reputation ignore the text passed in.
    const Price silver{PriceType::银两, 101, 0};
    EXPECT_EQ(silver.Refusal("银两不足"), "银两不足");
    EXPECT_EQ(silver.Refusal("金钱不足"), "金钱不足");
    EXPECT_EQ((Price{PriceType::元宝, 6, 0}.Refusal("x")), "元宝不足");
    EXPECT_EQ((Price{PriceType::声望, 8, 0}.Refusal("x")), "声望不足");

    // A shop pays 物品 in the item it names; a workshop and a recipe name none and pay nothing.
    ShopItemData offer;
    offer.PriceType = PriceType::物品;
    offer.Price = 3;
    offer.NeedItemId = 20001;
    const Price shop = Price::Of(offer);
    EXPECT_EQ(shop.Held(), 3);
    EXPECT_TRUE(shop.CanPay());
    offer.Price = 4;
    // 4 asked against 3 held. The price built earlier as `shop` still stands at 3.
    EXPECT_EQ(Price::Of(offer).Refusal("x"), ItemManager::Instance().ItemNameWithColor(20001) + "数量不足");
    MakeItemData workshop;
    workshop.PriceType = PriceType::物品;
    workshop.NeedJinqian = 1000;
    EXPECT_TRUE(Price::Of(workshop).CanPay());
    // `shop` takes its 3 and leaves 0 of 20001. The workshop price takes nothing although its
    // offer says 1000, so the silver ends at 100 - 40 = 60.
    shop.Pay();
    Price::Of(workshop).Pay();
    for (const Price& price : {Price{PriceType::银两, 40, 0}, Price{PriceType::元宝, 2, 0}, Price{PriceType::声望, 7, 0}})
        price.Pay();
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    EXPECT_EQ(Game().Jinqian(), 60);
    EXPECT_EQ(Game().Yuanbao(), 3);
    EXPECT_EQ(Game().Shengwang(), 0);
}

TEST_F(OperationsTest, ShopBuysRefusePriceThenRoomAndPayTheOffersKind) {
    const auto& shop = JianghuManager::Instance().AreaAs<ShopData>(202).ShopItemDatas;
    const ShopItemData& sword = shop[0];  // 500 silver
    const ShopItemData& pill = shop[1];   // three 强化石
    EXPECT_EQ(Refusal(play::BuyShopItem(nullptr)), "信息异常无法购买");
    // One silver short of the sword's 500, and no 20001 at all for the pill, so both offers fail
    // on their own kind of price.
    S().jinqian = 499;
    EXPECT_EQ(Refusal(play::BuyShopItem(&sword)), "银两不足");
    EXPECT_EQ(Refusal(play::BuyShopItem(&pill)), ItemManager::Instance().ItemNameWithColor(20001) + "数量不足");
    S().jinqian = 500;
    // The price can now be paid, so the full bag is what refuses. The purchase below succeeds with
    // the same 500 silver, which shows that this refusal took none of it.
    FillBag(0);
    EXPECT_EQ(Refusal(play::BuyShopItem(&sword)), "背包已满，无法获得物品");
    S().items.clear();

    const play::Outcome bought = play::BuyShopItem(&sword);
    ASSERT_TRUE(bought.IsDone());
    // Equipment is handed back as the piece that was made, and the text is built from that piece
    // instead of the catalogue ID.
    ASSERT_TRUE(bought.piece);
    EXPECT_EQ(bought.text, "购买 " + ItemManager::Instance().ItemNameWithColor(bought.piece.get()) + " 成功！");
    EXPECT_EQ(Game().Jinqian(), 0);
    EXPECT_TRUE(Saved());

    // The paying stack going to 0 frees the place the pill needs.
    FillBag(1);
    // The stones take the one place FillBag left, so the bag is full when the pill is bought.
    // Paying 3 of 3 removes the stack and makes room.
    ASSERT_TRUE(Game().AddItem(20001, 3));
    ASSERT_TRUE(play::BuyShopItem(&pill).IsDone());
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    EXPECT_EQ(Game().GetItemCount(20010), 1);
}

TEST_F(OperationsTest, SalesRefuseLockedEntriesAndEmptyChoicesAndDoNotSave) {
    ASSERT_TRUE(Game().AddItem(20010, 2));  // a Level4 pill: 10 x 2 x 4
    const std::shared_ptr<Item> pills = S().items.back();
    pills->isLocked = true;
    EXPECT_EQ(Refusal(play::SellItem(pills)), "物品已锁定");
    pills->isLocked = false;
    // The whole stack is sold in one go, not a single pill.
    const play::Outcome sold = play::SellItem(pills);
    EXPECT_TRUE(sold.IsDone());
    EXPECT_EQ(sold.text, "银两 + 80");
    EXPECT_EQ(Game().Jinqian(), 80);
    EXPECT_TRUE(S().items.empty());

    // One flag per item level and one per item kind; a list with no flag set counts as no choice
    // made.
    const std::vector<bool> none(9, false), all(9, true), kinds(7, true);
    EXPECT_EQ(Refusal(play::SellAll(none, kinds)), "请选择出售物品等级");
    EXPECT_EQ(Refusal(play::SellAll(all, std::vector<bool>(7, false))), "请选择出售物品类型");
    // The bag is already empty here: a sale with valid choices is done even when it finds nothing
    // to sell.
    EXPECT_TRUE(play::SellAll(all, kinds).IsDone());
    EXPECT_FALSE(Saved());
}

TEST_F(OperationsTest, WorkshopsAndRecipesRefuseInOrderAndTellTheProduct) {
    MakeItemData offer;  // two 强化石 and one 精炼石 make a pill; its 物品 price costs nothing
    offer.MakeItemId = 20010;
    offer.NeedItems = {{20001, 2}, {20002, 1}};
    offer.PriceType = PriceType::物品;
    offer.NeedJinqian = 100;
    const ItemManager& items = ItemManager::Instance();
    EXPECT_EQ(Refusal(play::Gongfang(offer)), items.ItemNameWithColor(20001) + "数量不足");
    ASSERT_TRUE(Game().AddItem(20001, 2));
    EXPECT_EQ(Refusal(play::Gongfang(offer)), items.ItemNameWithColor(20002) + "数量不足");
    ASSERT_TRUE(Game().AddItem(20002, 1));
    // The ingredients are complete by now, so changing the kind to silver, of which there is none,
    // brings out the price refusal.
    offer.PriceType = PriceType::银两;
    EXPECT_EQ(Refusal(play::Gongfang(offer)), "金钱不足");
    offer.PriceType = PriceType::物品;
    const play::Outcome made = play::Gongfang(offer);
    ASSERT_TRUE(made.IsDone());
    EXPECT_EQ(made.text, "获得 " + items.ItemNameWithColor(20010) + " x 1");
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    EXPECT_EQ(Game().GetItemCount(20010), 1);

    // Refusal() demands that no save file exists, so whatever the finished workshop wrote is
    // removed first.
    ForgetSave();
    const std::pair<PeifangType, const char*> empty[] = {
        {PeifangType::蓝图, "请选择装备蓝图"}, {PeifangType::药方, "请选择药方"}, {PeifangType::宝石, "请选择宝石合成书"}};
    // ID 0 means that no recipe has been chosen, and the text then depends on the mode of the
    // window.
    for (const auto& [mode, text] : empty) EXPECT_EQ(Refusal(play::Peifang(mode, 0)), text);
    // 20030: 2 x 20001 and 1 x 20024 and 300 silver make the sword, a fresh piece.
    ASSERT_TRUE(Game().AddItem(20030, 1));
    EXPECT_EQ(Refusal(play::Peifang(PeifangType::蓝图, 20030)), "强化石 数量不足");
    ASSERT_TRUE(Game().AddItem(20001, 2));
    ASSERT_TRUE(Game().AddItem(20024, 1));
    S().jinqian = 299;
    EXPECT_EQ(Refusal(play::Peifang(PeifangType::蓝图, 20030)), "银两不足");
    S().jinqian = 300;
    const play::Outcome forged = play::Peifang(PeifangType::蓝图, 20030);
    ASSERT_TRUE(forged.IsDone());
    ASSERT_TRUE(forged.piece);
    EXPECT_EQ(forged.text, items.ItemNameWithColor(forged.piece.get()) + " 锻造成功");
    // The recipe itself is used up along with its ingredients and the silver.
    EXPECT_EQ(Game().GetItemCount(20030), 0);
    EXPECT_EQ(Game().Jinqian(), 0);
}

TEST_F(OperationsTest, SmithyWorkRefusesInEachWindowsOrderThenPaysAndWorks) {
    auto piece = Equip(10001);  // Level1
    EXPECT_EQ(Refusal(play::Qianghua(nullptr)), "请选择强化装备");
    EXPECT_EQ(Refusal(play::Dakong(nullptr)), "请选择打孔装备");
    EXPECT_EQ(Refusal(play::Jianding(nullptr)), "请选择需要鉴定的装备");
    // Gem ID 0 means none chosen; this is told before the socket index is looked at, as the piece
    // has no sockets yet.
    EXPECT_EQ(Refusal(play::Xiangqian(piece, 0, 0)), "请选择镶嵌宝石");
    EXPECT_EQ(Refusal(play::Qianghua(piece)), "强化石 数量不足");
    ASSERT_TRUE(Game().AddItem(20001, 1));
    EXPECT_EQ(Refusal(play::Qianghua(piece)), "金钱不足");
    // Exactly the price of the first step, so the purse ends at 0. The stone is asked for before
    // the silver.
    S().jinqian = 100;
    const play::Outcome strengthened = play::Qianghua(piece);
    ASSERT_TRUE(strengthened.IsDone());
    EXPECT_EQ(strengthened.text, "青锋剑Lv0 => 1");
    EXPECT_EQ(piece->qianghuaLevel, 1);
    EXPECT_EQ(Game().Jinqian(), 0);
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    ForgetSave();
    // The level is set by hand to reach the cap without paying for the steps between.
    piece->qianghuaLevel = Param::QianghuaMax;
    EXPECT_EQ(Refusal(play::Qianghua(piece)), "已强化到最高等级！");

    // Sockets: all open refuses silently; one opened tells the count.
    ASSERT_TRUE(Game().AddItem(20006, 1));
    S().jinqian = 1000;
    const play::Outcome opened = play::Dakong(piece);
    ASSERT_TRUE(opened.IsDone());
    EXPECT_EQ(opened.text, "打孔成功,装备孔位：0 => 1");
    ForgetSave();
    // The added entries are null, so a socket counts as opened by its place in the list, whether
    // or not it holds a gem.
    piece->slots.resize(Param::SlotMax);
    EXPECT_EQ(Refusal(play::Dakong(piece)), "");
    // Leaves one open, empty socket for the inlay below.
    piece->slots.resize(1);

    // The inlay asks for the ingots before the gem.
    EXPECT_EQ(Refusal(play::Xiangqian(piece, 0, 20024)), "元宝数量不足！");
    // 3 ingots are exactly the cost of one inlay. With them in hand the refusal moves on to the
    // missing gem.
    S().yuanbao = 3;
    EXPECT_EQ(Refusal(play::Xiangqian(piece, 0, 20024)), "赤玉 数量不足");
    ASSERT_TRUE(Game().AddItem(20024, 1));
    EXPECT_EQ(play::Xiangqian(piece, 0, 20024).text, "镶嵌成功！");
    ASSERT_TRUE(piece->slots[0]);
    EXPECT_EQ(Game().Yuanbao(), 0);
    EXPECT_EQ(Game().GetItemCount(20024), 0);

    ForgetSave();
    EXPECT_EQ(Refusal(play::Jianding(piece)), "鉴定符 数量不足");
    ASSERT_TRUE(Game().AddItem(20013, 1));
    EXPECT_TRUE(play::Jianding(piece).IsDone());
    EXPECT_EQ(Game().GetItemCount(20013), 0);
}

TEST_F(OperationsTest, FoundingASectAsksNameThenReputationThenSilver) {
    // A name made of spaces counts as no name, and the name is asked for before reputation and
    // silver, which are both missing here as well.
    EXPECT_EQ(Refusal(play::CreateMenpai("  ")), "请输入门派名称");
    EXPECT_EQ(Refusal(play::CreateMenpai("青城")), "声望不足！");
    S().shengwang = Param::CreateMenpaiShengwang;
    // This asks about the costs alone, with no name needed. Reputation is now covered, so silver
    // is next.
    EXPECT_EQ(play::CreateMenpaiRefusal(), "银两不足！");
    S().jinqian = Param::CreateMenpaiJinqian;
    // Spaces around the name are trimmed before it is stored, as menpaiName shows below.
    EXPECT_EQ(play::CreateMenpai(" 青城 ").text, "门派创建成功");
    EXPECT_TRUE(S().hasMenpai);
    EXPECT_EQ(S().menpaiName, "青城");
    EXPECT_EQ(Game().Shengwang(), 0);
    EXPECT_EQ(Game().Jinqian(), 0);
    EXPECT_TRUE(Saved());
}

// A bag page of the given kind and values.
std::shared_ptr<CanyeItem> BagPage(CanyeType type, WuxueType wuxueType, int v1, int v2, int v3, int v4) {
    auto page = std::make_shared<CanyeItem>();
    page->itemId = 20026;
    page->itemCount = 1;
    page->canyeType = type;
    page->itemLevel = Level::Level3;
    page->WuxueType = wuxueType;
    page->value1 = v1;
    page->value2 = v2;
    page->value3 = v3;
    page->value4 = v4;
    // The page has to be in the bag, since the operations refuse one that is not. A failed add
    // marks the test as failed but still returns the page.
    EXPECT_TRUE(GameManager::Instance().AddCanyeItem(page));
    return page;
}

TEST_F(OperationsTest, InventedArtsAskNamePagesAndExperienceInOrderAndUseThePagesUp) {
    auto outline = BagPage(CanyeType::剑术总纲, WuxueType::剑术, 1, 20, 10, 5);
    auto essence = BagPage(CanyeType::武学精要, WuxueType::剑术, 4, 1, 30, 0);
    // It has the same contents as the essence, so its refusal below shows that a page is
    // recognised as the very object in the bag and not by its values.
    auto stray = std::make_shared<CanyeItem>(*essence);  // a copy that is not in the bag
    EXPECT_EQ(Refusal(play::CreateCustomWuxue(WuxueType::剑术, outline, essence, " ")), "请输入武学名称！");
    // The outline belongs to 剑术 while the art asked for is 刀法; a page of the wrong kind is
    // answered as if none had been chosen.
    EXPECT_EQ(Refusal(play::CreateCustomWuxue(WuxueType::刀法, outline, essence, "独孤剑")), "请选择武学总纲！");
    EXPECT_EQ(Refusal(play::CreateCustomWuxue(WuxueType::剑术, outline, stray, "独孤剑")), "请选择武学精要！");
    // A null art asks for the cost of inventing a new one, and one point less must be refused.
    Hero().Experience = WuxueManager::GetCustomWuxueExperience(nullptr) - 1;
    EXPECT_EQ(Refusal(play::CreateCustomWuxue(WuxueType::剑术, outline, essence, "独孤剑")), "经验不足！");
    Hero().Experience = Param::ResourceMax;
    const play::Outcome made = play::CreateCustomWuxue(WuxueType::剑术, outline, essence, "独孤剑");
    ASSERT_TRUE(made.IsDone());
    // The first invented art gets the first number of the custom range.
    const auto art = Game().GetPlayerWuxue(Param::CustomStartNumber);
    ASSERT_TRUE(art);
    EXPECT_EQ(made.text, "成功领悟武学：" + WuxueManager::Instance().WuxueNameWithColor(art->wuxueId) + "！");
    EXPECT_TRUE(S().items.empty());

    // Raising it from level 1 takes an outline only: an essence offered is kept.
    ForgetSave();
    EXPECT_EQ(Refusal(play::LevelUpCustomWuxue(art, nullptr, nullptr)), "请选择武学总纲！");
    auto next = BagPage(CanyeType::剑术总纲, WuxueType::剑术, 1, 20, 10, 5);
    auto spare = BagPage(CanyeType::武学精要, WuxueType::剑术, 4, 1, 30, 0);
    EXPECT_FALSE(play::NeedsJingyao(*art));
    const play::Outcome raised = play::LevelUpCustomWuxue(art, next, spare);
    ASSERT_TRUE(raised.IsDone()) << raised.text;
    EXPECT_EQ(art->level, 2);
    // The outline is gone and the spare essence remains, so a page that the step does not need is
    // not consumed.
    EXPECT_THAT(S().items, ElementsAre(spare));
    // Level 5 is a step that does need an essence; the level is set by hand to skip those between.
    art->level = 5;
    auto fifth = BagPage(CanyeType::剑术总纲, WuxueType::剑术, 1, 20, 10, 5);
    ForgetSave();
    EXPECT_EQ(Refusal(play::LevelUpCustomWuxue(art, fifth, nullptr)), "请选择武学精要！");
    art->level = Param::wuxueLevelMax;
    // Both pages are offered here, so the level cap is the only reason left to refuse.
    EXPECT_EQ(Refusal(play::LevelUpCustomWuxue(art, fifth, spare)), "当前武学已达到最高等级");
}

TEST_F(OperationsTest, TeachingADiscipleWhoseListIsFullKeepsTheManual) {
    auto dizi = AddDizi(1001, 5);
    // The manual's ID is read from the art's first stage, so the test follows the tables instead
    // of repeating a number.
    const int manual = WuxueManager::Instance().GetWuxueLevelUpStage(5001, 1).mijiId;
    EXPECT_EQ(Refusal(play::TeachWuxue(*dizi, 5001)),
              "秘籍" + ItemManager::Instance().ItemNameWithColor(manual) + "数量不足");
    ASSERT_TRUE(Game().AddItem(manual, 1));
    while (dizi->Wuxues.size() < static_cast<std::size_t>(Param::DiziWuxueCountMax)) dizi->Wuxues.push_back(std::make_shared<Wuxue>());
    EXPECT_EQ(Refusal(play::TeachWuxue(*dizi, 5001)), "学习招式数量已达上限");
    // The full list must be noticed before the payment; otherwise the manual would be lost with
    // nothing learned.
    EXPECT_EQ(Game().GetItemCount(manual), 1);
    dizi->Wuxues.clear();
    EXPECT_TRUE(play::TeachWuxue(*dizi, 5001).IsDone());
    EXPECT_EQ(Game().GetItemCount(manual), 0);
    ASSERT_EQ(dizi->Wuxues.size(), 1u);
}

TEST_F(OperationsTest, InsightRollsAfterThePaymentAndTellsAMiss) {
    auto dizi = AddDizi(1001, 5);
    dizi->wuxing = 1;  // a 90 % chance
    // The fruit depends on the present insight. A miss leaves that at 1, so the same fruit pays
    // for both tries.
    const int fruit = ItemManager::ZhihuiGuoItemId(dizi->wuxing);
    EXPECT_EQ(Refusal(play::Wuxing(*dizi)), ItemManager::Instance().ItemName(fruit) + " 数量不足");
    ASSERT_TRUE(Game().AddItem(fruit, 2));
    // Just past the 90 % chance: a draw of 91 misses, while the 90 drawn below still succeeds.
    Script({91});
    const play::Outcome missed = play::Wuxing(*dizi);
    // A miss is a result of its own, apart from a refusal: the fruit is spent (2 to 1) and the
    // game is saved, though the insight stays the same.
    EXPECT_EQ(missed.kind, play::Outcome::Kind::Missed);
    EXPECT_EQ(missed.text, "悟性提升失败");
    EXPECT_EQ(dizi->wuxing, 1);
    EXPECT_EQ(Game().GetItemCount(fruit), 1);
    EXPECT_TRUE(Saved());
    Script({90});
    EXPECT_EQ(play::Wuxing(*dizi).text, "悟性提升成功 Lv1 => Lv2");
    EXPECT_EQ(Game().GetItemCount(fruit), 0);

}

// A challenge of a level that asks a ticket begins only with one at hand; asking takes nothing
// (the battle takes the ticket when its last wave is won).
TEST_F(OperationsTest, AChallengeAsksItsTicketToBeginAndTakesNone) {
    const int ticket = JianghuManager::Instance().GetChallengeItemId(JianghuManager::Instance().AreaAs<ChallengeData>(203).ChallengeLevel);
    // Stops the test early if the table names another ticket, since the later expectations would
    // then mean little.
    ASSERT_EQ(ticket, 20018);
    EXPECT_EQ(play::ChallengeRefusal(203), ItemManager::Instance().ItemNameWithColor(ticket) + " 数量不足");
    ASSERT_TRUE(Game().AddItem(ticket, 1));
    // No text means that the challenge may begin. The count below is still 1, because asking does
    // not pay.
    EXPECT_EQ(play::ChallengeRefusal(203), std::nullopt);
    EXPECT_EQ(Game().GetItemCount(ticket), 1);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(OperationsTest, HeroLevelsPointsAndGear) {
    Hero().Experience = 0;
    EXPECT_EQ(Refusal(play::LevelUp()), "经验不足");
    Hero().Experience = Param::ResourceMax;
    EXPECT_EQ(play::LevelUp().text, "升级成功：Lv1 => Lv2");
    // The points are set by hand, so the outcome does not depend on what the level-up above may
    // have given.
    Hero().qianneng = 0;
    ForgetSave();
    EXPECT_EQ(Refusal(play::AddPoint(Hero(), PlayerAttrType::体魄)), "潜能点不足！");
    Hero().qianneng = 1;
    const int tipo = Hero().tipo;
    EXPECT_EQ(play::AddPoint(Hero(), PlayerAttrType::体魄).text, "体魄增加！");
    EXPECT_EQ(Hero().tipo, tipo + 1);

    // A piece worn goes back to the bag's end when another takes its slot.
    auto first = Equip(10001);
    // Both pieces share one catalogue ID, so the checks below compare the pointers to tell which
    // is worn and which is in the bag.
    auto second = Equip(10001);
    ASSERT_TRUE(Game().AddEquipItem(first));
    ASSERT_TRUE(Game().AddEquipItem(second));
    ForgetSave();
    // The refusal text is empty: the call does nothing and gives the player no reason.
    EXPECT_EQ(Refusal(play::Equip(Hero(), Equip(10001))), "");  // not in the bag
    ASSERT_TRUE(play::Equip(Hero(), first).IsDone());
    ASSERT_TRUE(play::Equip(Hero(), second).IsDone());
    EXPECT_EQ(Hero().Wuqi, second);
    EXPECT_THAT(S().items, ElementsAre(first));
    ASSERT_TRUE(play::Unequip(Hero(), EquipType::武器).IsDone());
    EXPECT_FALSE(Hero().Wuqi);
    // Taking the weapon off appends it, so `second` comes after the piece that went back earlier.
    EXPECT_THAT(S().items, ElementsAre(first, second));
}

TEST_F(OperationsTest, DailyClaimsAndGiftPacks) {
    // The second reward is closed and has no claims left, which is the state after a day's last
    // claim.
    S().adSaveData.Ad2 = false;
    S().adSaveData.AdTime2 = 0;
    EXPECT_EQ(Refusal(play::ClaimAd(2)), "今日已领取完毕");
    FillBag(0);
    EXPECT_EQ(Refusal(play::ClaimAd(1)), "背包已满，无法获得物品");
    // The refusal for want of room leaves the reward open, so it can be claimed once there is a
    // place, as happens next.
    EXPECT_TRUE(S().adSaveData.Ad1);
    S().items.clear();
    const play::Outcome claimed = play::ClaimAd(1);
    EXPECT_EQ(claimed.text, "获得" + ItemManager::Instance().ItemNameWithColor(GameManager::AdItemId(1)) + " x 5");
    EXPECT_FALSE(S().adSaveData.Ad1);
    EXPECT_EQ(Game().GetItemCount(GameManager::AdItemId(1)), 5);

    ForgetSave();
    EXPECT_EQ(Refusal(play::ClaimLiBao(9)), "");  // a code past the built-in packs grants nothing
    EXPECT_EQ(play::ClaimLiBao(2).text, "金钱 + 1000");
    ForgetSave();
    // A pack can be claimed once: the second try is refused and the silver stays at 1000.
    EXPECT_EQ(Refusal(play::ClaimLiBao(2)), "兑换码已使用");
    EXPECT_EQ(Game().Jinqian(), 1000);
    // Gifts are told one per line in the order given. Currencies carry item ID 0, as they name no
    // item.
    EXPECT_EQ(play::ApplyGifts({{GiftType::元宝, 0, 4}, {GiftType::声望, 0, 6}}).text, "元宝 + 4\n声望 + 6");
}

TEST_F(OperationsTest, ABatchWritesTheFileOnceWhenItEnds) {
    S().jinqian = Param::CreateMenpaiJinqian;
    S().shengwang = Param::CreateMenpaiShengwang;
    {
        // Batches nest. The sect is founded inside the inner one, yet the end of that batch writes
        // nothing; the file appears when the outer batch ends.
        play::SaveBatch batch;
        {
            play::SaveBatch inner;
            ASSERT_TRUE(play::CreateMenpai("青城").IsDone());
        }
        EXPECT_FALSE(Saved());
    }
    EXPECT_TRUE(Saved());
    ForgetSave();
    { play::SaveBatch idle; }
    // A batch in which nothing asked for a save writes no file when it ends.
    EXPECT_FALSE(Saved());
}

}  // namespace
