/*
 * Exercises the smithy hub and the windows behind its boxes: strengthening, socket opening, gem
 * inlay and identification. The tests put equipment, stones and money straight into the game
 * state, open the hub from the world tab, choose a piece by tapping the chooser or by calling the
 * window's callback, and tap the action button. Results are read from the shared equipment object,
 * the bag, the displayed texts and the queued messages. Reading messages drains them, so each
 * expectation covers what was said since the previous read. Several tests withhold one requirement
 * at a time to pin down the order in which a window checks its costs.
 */
#include "tests/screens_smithy/SmithyFixture.h"

namespace {

const std::string kHub = "Canvas/Main/WindowLayer/Jianghu/ZhujianWindow";
const std::string kQianghua = kHub + "/Windows/QianghuaWindow";
const std::string kDakong = kHub + "/Windows/DakongWindow";
const std::string kDuanzao = kHub + "/Windows/DuanzaoWindow";
// The inlay window sits below the socket window, not directly below the hub, so its path builds on
// kDuanzao.
const std::string kXiangqian = kDuanzao + "/Windows/XiangqianWindow";
const std::string kJianding = kHub + "/Windows/JiandingWindow";
const std::string kList = "Canvas/PromptLayer/Window/ListWindow";
const std::string kDialog = "Canvas/PromptLayer/Window/ItemDialog";
const std::string kItemShow = "Canvas/PromptLayer/Window/ItemShowWindow";

class Smithy : public SmithyScreensTest {
protected:
    // The search starts at the Canvas root, so the path leaves out the leading "Canvas" that kHub
    // has. The hub object is the way to the child windows when a test calls them directly.
    ZhujianWindow& Hub() {
        return *RequireComponent<ZhujianWindow>(engine::Object::FindRoot("Canvas"), "Main/WindowLayer/Jianghu/ZhujianWindow");
    }
    // A bag equipment of the given grade, upgrade level and socket count.
    std::shared_ptr<EquipItem> AddEquip(Level level, int qianghuaLevel = 0, int sockets = 0,
                                        IdentifyType identify = IdentifyType::不可鉴定) {
        // Only the base item comes from the tables; the fields set below replace whatever grade,
        // level, sockets and identification state the created piece had.
        auto equip = ItemManager::Instance().CreateShopEquip(30001);
        equip->itemLevel = level;
        equip->qianghuaLevel = qianghuaLevel;
        // A null pointer is an open socket without a gem, so a count of 2 gives two empty sockets
        // and 0 gives a piece with no sockets at all.
        equip->slots.assign(static_cast<std::size_t>(sockets), nullptr);
        equip->identifyType = identify;
        // The bag and the caller share one object, which lets a test see a window's changes
        // through the returned pointer without searching the bag.
        S().items.push_back(equip);
        return equip;
    }
    // Meeting the need exactly gives the Level2 colour, as in Held(1, 1); falling short, as in
    // Held(0, 1), gives the Level9 colour.
    static std::string Held(int held, int need) {
        return "<color=" + ColorManager::Instance().LevelColorHtml(held < need ? Level::Level9 : Level::Level2) + ">" +
               std::to_string(held) + "</color> / " + std::to_string(need);
    }
    static std::string Name(int itemId) { return ItemManager::Instance().ItemName(itemId); }
    // Takes the piece and not its id, because AddEquip changes the grade of the individual object
    // and the expected colour has to follow that.
    static std::string Coloured(const std::shared_ptr<EquipItem>& equip) {
        return ItemManager::Instance().ItemNameWithColor(equip.get());
    }
    std::string Row(int i) { return kList + "/Content/ZhenfaList/Content/ListItem" + std::to_string(i); }
    // Picks chooser row i through the item dialog's select button, as the player does.
    void Pick(int i) {
        driver->Tap(Row(i));
        driver->Tap(kDialog + "/SelectBtn");
    }
    // Every message since the last call as its kind and text (clears them).
    static std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const auto& message : WindowManager::Instance().TakeMessages()) {
            // The kind becomes a prefix so that one vector comparison checks channel, text and
            // order together. A kind without a case of its own still appears, as "Other ", instead
            // of being dropped.
            const char* kind = message.kind == WindowManager::MessageKind::Error    ? "Error "
                               : message.kind == WindowManager::MessageKind::Prompt ? "Prompt "
                               : message.kind == WindowManager::MessageKind::Text   ? "Text "
                                                                                     : "Other ";
            said.push_back(kind + message.text);
        }
        return said;
    }
    void OpenHub() {
        // The layer holding the smithy's box has to be shown before the box can be tapped.
        Windows().GameLayerShow(GameLayerType::江湖);
        driver->Tap("Canvas/Main/GameLayer/JianghuWindow/BoxContent/铸剑山庄");
    }
};

TEST_F(Smithy, TheWorldTabOpensTheHubWhoseBoxesOpenTheirWindows) {
    OpenHub();
    ASSERT_TRUE(driver->IsActive(kHub));
    for (const char* window : {"QianghuaWindow", "DakongWindow", "DuanzaoWindow", "JiandingWindow"})
        EXPECT_FALSE(driver->IsActive(kHub + "/Windows/" + window)) << window;
    const std::pair<const char*, std::string> boxes[] = {
        {"Qianghua", kQianghua}, {"Dakong", kDakong}, {"Duanzao", kDuanzao}, {"Jianding", kJianding}};
    for (const auto& [box, window] : boxes) {
        // The socket window is closed with its Content/Btn, where the other three use
        // Content/CloseBtn, so it needs its own branch.
        if (window == kDuanzao) {
            driver->Tap(kHub + "/Content/BoxContent/" + box);
            driver->Tap(window + "/Content/Btn");
            EXPECT_FALSE(driver->IsActive(window)) << box;
            continue;
        }
        driver->Tap(kHub + "/Content/BoxContent/" + box);
        EXPECT_TRUE(driver->IsActive(window)) << box;
        driver->Tap(window + "/Content/CloseBtn");
        EXPECT_FALSE(driver->IsActive(window)) << box;
    }
    // This box opens the recipe window in the prompt layer, outside the hub's own windows, so it
    // is checked apart from the table above. The title shows that it opens in blueprint mode.
    driver->Tap(kHub + "/Content/BoxContent/Dazao");
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/PeifangWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/PeifangWindow/Content/Title"), "打造装备");
    driver->Tap("Canvas/PromptLayer/Window/PeifangWindow/Content/CloseBtn");
    driver->Tap(kHub + "/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive(kHub));
}

TEST_F(Smithy, StrengtheningFromElevenReachesTheTopAndLeavesTheChooser) {
    // Level 12 is the top, so one step is left. The bag holds exactly its cost for a Level9 piece:
    // one 20005 and 7500 silver.
    auto equip = AddEquip(Level::Level9, 11);
    Game().AddItem(20005, 1);
    S().jinqian = 7500;
    OpenHub();
    driver->Tap(kHub + "/Content/BoxContent/Qianghua");
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/Desc/Text"), "强化装备：<空>");
    EXPECT_FALSE(driver->IsActive(kQianghua + "/Content/QuanCount"));
    // Without a chosen piece the button must refuse before it looks at any cost.
    driver->Tap(kQianghua + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择强化装备"});

    driver->Tap(kQianghua + "/Content/Desc/ChooseBtn");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "强化装备");
    Pick(0);
    EXPECT_FALSE(driver->IsActive(kList));
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/Desc/Text"), "强化装备：" + Coloured(equip));
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/QuanCount"), Name(20005) + "：" + Held(1, 1));
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/JinqianCount"), "金钱：" + Held(7500, 7500));

    driver->Tap(kQianghua + "/Content/Btn");
    // Both messages come from one tap, the change of level first and the success text second. The
    // last step prints "Max" in place of the number 12.
    EXPECT_EQ(Said(), (std::vector<std::string>{"Prompt " + Name(30001) + "Lv11 =>  Max", "Text 强化成功"}));
    EXPECT_EQ(equip->qianghuaLevel, 12);
    EXPECT_EQ(Game().GetItemCount(20005), 0);
    EXPECT_EQ(S().jinqian, 0);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    EXPECT_TRUE(driver->IsActive(kQianghua + "/Content/MaxDesc"));
    EXPECT_FALSE(driver->IsActive(kQianghua + "/Content/JinqianCount"));
    // A piece at the top stays chosen, but its cost line is hidden and another tap gives an error.
    driver->Tap(kQianghua + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"已强化到最高等级！"});
    driver->Tap(kQianghua + "/Content/Desc/ChooseBtn");
    // The maxed piece is the bag's only equipment, so an empty first row shows that the chooser no
    // longer offers it.
    EXPECT_EQ(driver->TextOf(Row(0) + "/Text"), "<空>");
}

TEST_F(Smithy, StrengtheningTestsStoneThenSilverAndTakesNothingOnARefusal) {
    auto equip = AddEquip(Level::Level1, 0);
    // Both costs are unmet at first, with no stone and one silver too few. Just the stone is
    // reported, which proves that it is tested before the silver.
    S().jinqian = 99;
    OpenHub();
    auto& window = *Hub().GetQianghuaWindow();
    window.Show();
    // std::any remembers the exact type put into it. The pointer is converted to shared_ptr<Item>
    // first, since a stored shared_ptr<EquipItem> would not match a cast to the base pointer.
    window.ChooseCallBack(std::any(std::shared_ptr<Item>(equip)));
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/QuanCount"), Name(20001) + "：" + Held(0, 1));
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/JinqianCount"), "金钱：" + Held(99, 100));
    driver->Tap(kQianghua + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{Name(20001) + " 数量不足"});
    Game().AddItem(20001, 1);
    driver->Tap(kQianghua + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"金钱不足"});
    // The stone was present when the silver test failed, so finding it still in the bag shows that
    // payment waits until both tests have passed.
    EXPECT_EQ(Game().GetItemCount(20001), 1);
    EXPECT_EQ(equip->qianghuaLevel, 0);

    S().jinqian = 100;
    driver->Tap(kQianghua + "/Content/Btn");
    EXPECT_EQ(Said(), (std::vector<std::string>{"Prompt " + Name(30001) + "Lv0 => 1", "Text 强化成功"}));
    EXPECT_EQ(equip->qianghuaLevel, 1);
    EXPECT_EQ(S().jinqian, 0);
    // The stone's entry left the bag; the piece stays chosen with the next step's costs.
    EXPECT_EQ(Game().GetItemCount(20001), 0);
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/QuanCount"), Name(20001) + "：" + Held(0, 1));
    // The silver price rises with the level: 100 for the step from 0 to 1, then 200 for the step
    // from 1 to 2, while the stone stays 20001.
    EXPECT_EQ(driver->TextOf(kQianghua + "/Content/JinqianCount"), "金钱：" + Held(0, 200));
}

TEST_F(Smithy, OpeningTheFifthSocketShowsMaxAndThenTakesNothing) {
    // Five sockets is the limit, so a piece with four has one opening left.
    auto equip = AddEquip(Level::Level9, 0, 4);
    // Stones and silver cover two openings. When the second tap takes nothing, the limit is the
    // reason and not a missing cost.
    Game().AddItem(20009, 2);
    S().jinqian = 20000;
    OpenHub();
    driver->Tap(kHub + "/Content/BoxContent/Dakong");
    EXPECT_EQ(driver->TextOf(kDakong + "/Content/Desc/Text"), "打孔装备：<空>");
    driver->Tap(kDakong + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择打孔装备"});
    driver->Tap(kDakong + "/Content/Desc/ChooseBtn");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "打孔装备");
    Pick(0);
    EXPECT_EQ(driver->TextOf(kDakong + "/Content/DakongCount"), "装备孔位：4 =>  Max");
    EXPECT_EQ(driver->TextOf(kDakong + "/Content/QuanCount"), Name(20009) + "：" + Held(2, 1));
    EXPECT_EQ(driver->TextOf(kDakong + "/Content/JinqianCount"), "金钱：" + Held(20000, 10000));
    driver->Tap(kDakong + "/Content/Btn");
    EXPECT_EQ(Said(), std::vector<std::string>{"Prompt 打孔成功,装备孔位：4 =>  Max"});
    // Stops the test if the socket was not added, because the next line reads index 4.
    ASSERT_EQ(equip->slots.size(), 5u);
    EXPECT_EQ(equip->slots[4], nullptr);
    EXPECT_EQ(Game().GetItemCount(20009), 1);
    EXPECT_EQ(S().jinqian, 10000);
    EXPECT_TRUE(driver->IsActive(kDakong + "/Content/MaxDesc"));
    EXPECT_FALSE(driver->IsActive(kDakong + "/Content/DakongCount"));
    driver->Tap(kDakong + "/Content/Btn");
    // At the limit this window stays silent, unlike strengthening, which reports an error at its
    // top level. The unchanged stone and silver below confirm that the tap did nothing.
    EXPECT_EQ(Said(), std::vector<std::string>{});
    EXPECT_EQ(Game().GetItemCount(20009), 1);
    EXPECT_EQ(S().jinqian, 10000);
}

TEST_F(Smithy, APieceWithoutSocketsGetsItsFirstAndOnlyThenEntersTheSocketList) {
    auto equip = AddEquip(Level::Level2, 0, 0);
    Game().AddItem(20006, 1);
    S().jinqian = 2000;
    OpenHub();
    auto& duanzao = *Hub().GetDuanzaoWindow();
    duanzao.Show();
    EXPECT_EQ(driver->TextOf(kDuanzao + "/Content/Equip/Text"), "镶嵌装备：<空>");
    // A piece without sockets is turned down at the moment of choosing, so the window reports it
    // and keeps no piece.
    duanzao.ChooseEquipCallBack(std::any(std::shared_ptr<Item>(equip)));
    EXPECT_EQ(Errors(), std::vector<std::string>{"装备没有孔位"});
    EXPECT_EQ(duanzao.GetEquipItem(), nullptr);
    EXPECT_EQ(driver->TextOf(kDuanzao + "/Content/Equip/Text"), "镶嵌装备：<空>");
    EXPECT_FALSE(driver->IsActive(kDuanzao + "/Content/MaxDesc"));

    // This button closes the socket window, after which the same piece is taken to the window that
    // opens sockets.
    driver->Tap(kDuanzao + "/Content/Btn");
    auto& dakong = *Hub().GetDakongWindow();
    dakong.Show();
    dakong.ChooseCallBack(std::any(std::shared_ptr<Item>(equip)));
    EXPECT_EQ(driver->TextOf(kDakong + "/Content/DakongCount"), "装备孔位：0 => 1");
    // The first opening on this Level2 piece uses the one 20006 and all 2000 silver.
    driver->Tap(kDakong + "/Content/Btn");
    EXPECT_EQ(Said(), std::vector<std::string>{"Prompt 打孔成功,装备孔位：0 => 1"});
    EXPECT_EQ(S().jinqian, 0);

    driver->Tap(kDakong + "/Content/CloseBtn");
    driver->Tap(kHub + "/Content/BoxContent/Duanzao");
    // The earlier attempt left nothing chosen, so the piece is offered again. With its new socket
    // it is accepted and gets one row.
    duanzao.ChooseEquipCallBack(std::any(std::shared_ptr<Item>(equip)));
    ASSERT_EQ(duanzao.DuanzaoItems().size(), 1u);
    EXPECT_EQ(driver->TextOf(kDuanzao + "/Content/ScrollView/Viewport/Content/DuanzaoItem/Text"), "孔槽：<空>");
    EXPECT_EQ(driver->TextOf(kDuanzao + "/Content/ScrollView/Viewport/Content/DuanzaoItem/Btn/Text"), "镶嵌");
}

TEST_F(Smithy, InlayChecksIngotsBeforeTheGemThenReplacesTheSocketsGem) {
    // Two sockets let the test fill the second and check at the end that the first is still empty.
    auto equip = AddEquip(Level::Level3, 0, 2);
    OpenHub();
    driver->Tap(kHub + "/Content/BoxContent/Duanzao");
    driver->Tap(kDuanzao + "/Content/Equip/ChooseBtn");
    Pick(0);
    auto& duanzao = *Hub().GetDuanzaoWindow();
    ASSERT_EQ(duanzao.DuanzaoItems().size(), 2u);
    EXPECT_FALSE(driver->IsActive(kDuanzao + "/Content/MaxDesc"));
    // The pooled rows share their template's name: the second socket's row is reached directly.
    DuanzaoItem& row1 = *duanzao.DuanzaoItems()[1];
    auto rowText = [&row1] { return RequireComponent<engine::Text>(row1.GameObject(), "Text")->GetText(); };
    EXPECT_EQ(rowText(), "孔槽：<空>");
    row1.ItemClick();
    ASSERT_TRUE(driver->IsActive(kXiangqian));
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/CurrentContent"), "未镶嵌宝石");
    EXPECT_FALSE(driver->IsActive(kXiangqian + "/Content/Ps"));
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/Quan/Text"), "宝石：<空>");
    driver->Tap(kXiangqian + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择镶嵌宝石"});

    // A gem of grade Level2 costs two ingots; the ingot test comes before the gem test.
    auto& xiangqian = *duanzao.GetXiangqianWindow();
    // Gems are chosen by item id, not by a bag entry as equipment is. That lets the test choose a
    // gem the bag does not hold and reach the later checks.
    xiangqian.ChooseCallBack(std::any(40001));
    // One ingot is short of the price of two, and the gem is missing as well; the ingot error
    // alone appears. With two ingots the next tap gets as far as the gem error.
    S().yuanbao = 1;
    driver->Tap(kXiangqian + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"元宝数量不足！"});
    S().yuanbao = 2;
    driver->Tap(kXiangqian + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{Name(40001) + " 数量不足"});

    // One gem is for this inlay and one for the replacement further down.
    Game().AddItem(40001, 2);
    driver->Tap(kXiangqian + "/Content/Quan/ChooseBtn");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "镶嵌宝石");
    Pick(0);
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/Quan/Text"), "宝石：" + ItemManager::Instance().ItemNameWithColor(40001));
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/Quan/Desc"), "宝石属性：" + ItemManager::Instance().BaoshiEffectText(40001));
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/Yuanbao"), "元宝：" + Held(2, 2));
    driver->Tap(kXiangqian + "/Content/Btn");
    EXPECT_EQ(Said(), std::vector<std::string>{"Text 镶嵌成功！"});
    EXPECT_FALSE(driver->IsActive(kXiangqian));
    EXPECT_EQ(S().yuanbao, 0);
    EXPECT_EQ(Game().GetItemCount(40001), 1);
    // The lines below dereference the gem, so an empty socket must end the test here.
    ASSERT_NE(equip->slots[1], nullptr);
    EXPECT_EQ(equip->slots[1]->itemId, 40001);
    // Kept as text because the second inlay replaces this gem, while the window must still
    // describe the old one when it is reopened.
    const std::string firstBonus = PassiveManager::GetEquipPassiveText(equip->slots[1]->passive);
    EXPECT_EQ(rowText(), "孔槽：" + ColorManager::Instance().SlotEquipAttrColor(firstBonus));

    // The same socket again: the notice shows, a new gem replaces the old one, which is lost.
    row1.ItemClick();
    // Reopening the window for the same socket starts with no gem chosen; the earlier choice is
    // not carried over, so the callback is needed again.
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/Quan/Text"), "宝石：<空>");
    EXPECT_TRUE(driver->IsActive(kXiangqian + "/Content/Ps"));
    EXPECT_EQ(driver->TextOf(kXiangqian + "/Content/CurrentContent"),
              ItemManager::Instance().ItemNameWithColor(40001) + "：" + firstBonus);
    xiangqian.ChooseCallBack(std::any(40001));
    // The first inlay spent both ingots, so the replacement needs two more.
    S().yuanbao = 2;
    driver->Tap(kXiangqian + "/Content/Btn");
    // The count falls from 1 to 0. Had the replaced gem gone back into the bag, one would remain.
    EXPECT_EQ(Game().GetItemCount(40001), 0);
    EXPECT_EQ(equip->slots[1]->itemId, 40001);
    EXPECT_EQ(equip->slots[0], nullptr);
    // The expected text is built from the gem now in the socket and not from firstBonus, because
    // the new gem carries its own passive.
    EXPECT_EQ(rowText(),
              "孔槽：" + ColorManager::Instance().SlotEquipAttrColor(
                            PassiveManager::GetEquipPassiveText(equip->slots[1]->passive)));
}

TEST_F(Smithy, IdentificationPaysOneStoneShowsThePieceAndForgetsIt) {
    auto equip = AddEquip(Level::Level6, 0, 0, IdentifyType::未鉴定);
    // An already identified piece that the chooser must leave out: it would otherwise fill row 1,
    // which is expected to be empty.
    AddEquip(Level::Level6, 0, 0, IdentifyType::已鉴定);
    Game().AddItem(20014, 1);
    OpenHub();
    driver->Tap(kHub + "/Content/BoxContent/Jianding");
    EXPECT_EQ(driver->TextOf(kJianding + "/Content/Desc/Text"), "鉴定装备：<空>");
    EXPECT_FALSE(driver->IsActive(kJianding + "/Content/QuanCount"));
    driver->Tap(kJianding + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择需要鉴定的装备"});
    driver->Tap(kJianding + "/Content/Desc/ChooseBtn");
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "鉴定装备");
    EXPECT_EQ(driver->TextOf(Row(1) + "/Text"), "<空>");
    Pick(0);
    EXPECT_EQ(driver->TextOf(kJianding + "/Content/Desc/Text"), "鉴定装备：" + Coloured(equip));
    EXPECT_EQ(driver->TextOf(kJianding + "/Content/QuanCount"), Name(20014) + "：" + Held(1, 1));
    driver->Tap(kJianding + "/Content/Btn");
    EXPECT_EQ(equip->identifyType, IdentifyType::已鉴定);
    // The piece started without being identified; one tap must both change its state and give it
    // exactly one bonus.
    EXPECT_EQ(equip->identifyPassives.size(), 1u);
    EXPECT_EQ(Game().GetItemCount(20014), 0);
    EXPECT_TRUE(driver->IsActive(kItemShow));
    // The description is built after the identification, so the display has to show the piece with
    // its new bonus.
    EXPECT_EQ(driver->TextOf(kItemShow + "/Content/Desc"), ItemManager::Instance().EquipDesc(*equip));
    // Once identified, the piece is dropped from the window, so a second tap cannot be aimed at
    // it.
    EXPECT_EQ(driver->TextOf(kJianding + "/Content/Desc/Text"), "鉴定装备：<空>");
    driver->Tap(kItemShow + "/Content/CloseBtn");
    EXPECT_TRUE(SaveManager::Instance().HasSave());
    driver->Tap(kJianding + "/Content/Desc/ChooseBtn");
    // Both pieces are identified by now, so the chooser has nothing left to offer.
    EXPECT_EQ(driver->TextOf(Row(0) + "/Text"), "<空>");
}

TEST_F(Smithy, IdentificationWithoutTheStoneOfTheBandIsRefused) {
    auto equip = AddEquip(Level::Level7, 0, 0, IdentifyType::未鉴定);
    // These are the stones a Level6 piece takes. A Level7 piece asks for 20015, so three of the
    // lower kind do not help and must stay untouched.
    Game().AddItem(20014, 3);
    OpenHub();
    auto& window = *Hub().GetJiandingWindow();
    window.Show();
    window.ChooseCallBack(std::any(std::shared_ptr<Item>(equip)));
    EXPECT_EQ(driver->TextOf(kJianding + "/Content/QuanCount"), Name(20015) + "：" + Held(0, 1));
    driver->Tap(kJianding + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{Name(20015) + " 数量不足"});
    EXPECT_EQ(equip->identifyType, IdentifyType::未鉴定);
    EXPECT_EQ(Game().GetItemCount(20014), 3);
}

TEST_F(Smithy, IdentificationWithNothingToDrawTakesNoStone) {
    // A piece whose row names no equipment (a save from other tables): nothing to draw its bonuses from.
    auto equip = AddEquip(Level::Level6, 0, 0, IdentifyType::未鉴定);
    // The object is still an EquipItem and still unidentified, so it can be chosen; just its id
    // now points at a strengthening stone.
    equip->itemId = 20001;
    Game().AddItem(20014, 2);
    OpenHub();
    auto& window = *Hub().GetJiandingWindow();
    window.Show();
    window.ChooseCallBack(std::any(std::shared_ptr<Item>(equip)));
    driver->Tap(kJianding + "/Content/Btn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"该装备无法鉴定"});
    EXPECT_EQ(equip->identifyType, IdentifyType::未鉴定);
    // Stones were at hand, so the refusal comes from the failed draw. Drawing must therefore come
    // before payment, or a stone would be lost for no bonus.
    EXPECT_EQ(Game().GetItemCount(20014), 2);
}

}  // namespace
