/*
 * Drives the equipment, inner-art and move windows as a player would, then checks three things:
 * what the screen shows, what the hero and bag hold, and which messages or events came out. Each
 * test prepares the hero or bag first, opens a window from the character tab (the last test calls
 * the chooser directly), and compares labels with text built from the game's managers. The windows
 * share one chooser, so a tap on a slot leads to its rows and a tap on a row leads back to the
 * hero. Message checks depend on order, because reading the messages also clears them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/EventText.h"
#include "core/ListWindow.h"
#include "core/Param.h"
#include "model/ItemData.h"
#include "model/ItemManager.h"
#include "model/RoleManager.h"
#include "model/SaveManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/XinfaWindow.h"
#include "screens/roles/ZhaoshiWindow.h"
#include "screens/roles/ZhuangbeiWindow.h"
#include "RoleScreenFixture.h"

using ::testing::ElementsAre;
using Kind = WindowManager::MessageKind;

namespace {

constexpr const char* kTab = "Canvas/Main/GameLayer/JueseWindow";
// The same chooser object serves equipment, inner arts, moves and pills. Its title and rows tell
// which list is open, and its active flag tells whether a tap opened one.
constexpr const char* kList = "Canvas/PromptLayer/Window/ListWindow";

// The loadout windows opened on the hero from the character tab, on the game's tables.
class Loadout : public RoleScreenTest {
protected:
    // The order matters: the base creates the driver, the tables and save must exist before the
    // canvas draws from them, and the last frame lets the entered game settle before a test taps.
    void SetUp() override {
        RoleScreenTest::SetUp();
        LoadGame();
        LoadCanvas();
        WindowManager::Instance().EnterGame();
        driver->Frames(1);
    }
    // A fresh piece of the first equipment of that kind in the item table.
    static std::shared_ptr<EquipItem> Piece(EquipType type) {
        // The type is read from a created piece rather than from the table row, so pieces of other
        // kinds are made and dropped on the way. Null comes back when the table has no equipment
        // of that kind.
        for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
            if (ItemManager::Instance().IsEquip(id)) {
                auto piece = ItemManager::Instance().CreateShopEquip(id);
                if (piece->equipType == type) return piece;
            }
        return nullptr;
    }
    // The ids of the table's arts of one kind (at most n).
    static std::vector<int> WuxueIds(WuxueType type, std::size_t n) {
        std::vector<int> ids;
        // The size check stops the collecting, not the loop. A table with too few arts gives a
        // shorter list, which is why the tests assert the size before they index it. Custom arts
        // are skipped.
        for (const auto& [id, data] : WuxueManager::Instance().WuxueDatas())
            if (data->WuxueType == type && !WuxueManager::IsCustomWuxue(id) && ids.size() < n) ids.push_back(id);
        return ids;
    }
    // Files the art in the hero's inner-art or ordinary list by its own type. The returned pointer
    // is the object in that list, so a level set afterwards is the level the windows see.
    static std::shared_ptr<Wuxue> Learn(Role& role, int id) {
        auto art = WuxueManager::Instance().CreateWuxue(id);
        (art->WuxueType == WuxueType::心法 ? role.Xinfas : role.Wuxues).push_back(art);
        return art;
    }
    // The texts of the chooser's rows that hold an entry.
    std::vector<std::string> Rows() const {
        // Rows without a value are skipped, so an exact match on the result also proves that
        // nothing else was offered. The order is that of the row objects, which lets a position
        // here serve as the index for TapRow.
        std::vector<std::string> rows;
        for (ListItem* row : WindowManager::Instance().Window<ListWindow>("ListWindow")->GameObject()->GetComponentsInChildren<ListItem>())
            if (row->HasValue()) rows.push_back(row->GameObject()->Find("Text")->GetComponent<engine::Text>()->GetText());
        return rows;
    }
    void TapRow(int i) { driver->Tap(std::string(kList) + "/Content/ZhenfaList/Content/ListItem" + std::to_string(i)); }
    // Tops the bag up to 200 entries, the size at which removing equipment is refused. The pills
    // are pushed straight into the list, so each takes an entry of its own although they share an
    // id. Whatever the test put in first stays in front.
    static void FillBag() {
        while (S().items.size() < 200) {
            auto pill = std::make_shared<PillItem>();
            pill->itemId = 900000;
            pill->itemCount = 1;
            S().items.push_back(pill);
        }
    }
};

constexpr const char* kEquip = "Canvas/PromptLayer/Window/ZhuangbeiWindow";

TEST_F(Loadout, EmptySlotListsOnlyBagEquipmentOfItsKind) {
    auto ring = Piece(EquipType::戒子);
    auto sword = Piece(EquipType::武器);
    ASSERT_TRUE(ring && sword);
    // One piece of the wanted kind and one of another: the row check below fails if the chooser
    // ignores the slot's kind.
    S().items = {sword, ring};
    driver->Tap(std::string(kTab) + "/BoxContent/装备");
    EXPECT_EQ(driver->TextOf(std::string(kEquip) + "/Content/EquipBox/Jiezi/Text"), "< 戒子 >");
    driver->Tap(std::string(kEquip) + "/Content/EquipBox/Jiezi");
    EXPECT_EQ(driver->TextOf(std::string(kList) + "/Content/Title"), "选择戒子");
    EXPECT_THAT(Rows(), ElementsAre(ItemManager::Instance().ItemNameWithColor(ring.get())));

    auto* window = WindowManager::Instance().Window<ZhuangbeiWindow>("ZhuangbeiWindow");
    // std::any remembers the exact type it was given, so the ring is converted to a pointer to
    // Item before it is wrapped.
    window->EquipClickCallBack(std::any(std::shared_ptr<Item>(ring)));  // the item dialog's select button
    EXPECT_EQ(Hero().Jiezi, ring);
    // The ring moved and was not copied: two entries less the ring leave the sword alone.
    ASSERT_EQ(S().items.size(), 1u);
    EXPECT_EQ(S().items[0], sword);
    EXPECT_EQ(driver->TextOf(std::string(kEquip) + "/Content/EquipBox/Jiezi/Text"),
              ItemManager::Instance().ItemNameWithColor(ring.get()));
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

// A swap needs no spare place, because the new sword frees the one the old sword takes: 200
// entries, 199 without the new sword, 200 again with the old one at the end. Plain removal frees
// nothing and so needs a bag below 200.
TEST_F(Loadout, SwapFitsAFullBagAndRemovalNeedsAPlace) {
    auto oldSword = Piece(EquipType::武器);
    auto newSword = Piece(EquipType::武器);
    // Both swords come from the same table search, so the level tells their labels apart: only the
    // new one can show \" + 3\".
    newSword->qianghuaLevel = 3;
    Hero().Wuqi = oldSword;
    S().items = {newSword};
    FillBag();
    auto* window = WindowManager::Instance().Window<ZhuangbeiWindow>("ZhuangbeiWindow");
    driver->Tap(std::string(kTab) + "/BoxContent/装备");
    window->EquipClickCallBack(std::any(std::shared_ptr<Item>(newSword)));
    EXPECT_EQ(Hero().Wuqi, newSword);
    EXPECT_EQ(S().items.back(), oldSword);
    EXPECT_EQ(S().items.size(), 200u);
    EXPECT_THAT(driver->TextOf(std::string(kEquip) + "/Content/EquipBox/Wuqi/Text"), ::testing::HasSubstr(" + 3"));

    // Drops what the swap may have reported, so the next check sees the refusal alone.
    Messages();
    window->RemoveEquipCallBack(EquipType::武器);
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("背包已满，无法获得物品"));
    EXPECT_EQ(Hero().Wuqi, newSword);
    // The last entry is the old sword from the swap. Dropping it leaves 199 entries, and the same
    // call that was just refused now succeeds.
    S().items.pop_back();
    window->RemoveEquipCallBack(EquipType::武器);
    EXPECT_FALSE(Hero().Wuqi);
    EXPECT_EQ(S().items.back(), newSword);
    EXPECT_EQ(driver->TextOf(std::string(kEquip) + "/Content/EquipBox/Wuqi/Text"), "< 武器 >");
}

TEST_F(Loadout, AttributesMarkBonusesRegenerationRoundsUpAndCloseNotifiesInOrder) {
    auto necklace = Piece(EquipType::项链);
    // Replaces the piece's own passives, so the expected numbers follow from these two entries:
    // one percent of life per round, and 6 for 连击.
    necklace->defaultPassives = {{PassiveType::每回合恢复生命值百分比, 1}, {PassiveType::连击, 6}};
    Hero().Xianglian = necklace;
    Hero().TalentId = 0;  // no talent bonus: only the necklace counts
    std::vector<std::string> heard;
    // One recorder listens to both events and notes their names in order of arrival, so the
    // sequence can be checked as well as the presence.
    for (const char* event : {EventText::RefreshJueseWindow, EventText::DiziStatusRefresh})
        EventManager::Instance().AddListener(event, EventManager::Action(this, event, [&](const std::string& name, const std::any&) {
                                                 heard.push_back(name);
                                             }));
    driver->Tap(std::string(kTab) + "/BoxContent/装备");
    const RoleAttr all = RoleManager::Instance().RoleToAllRoleAttr(Hero());
    const std::string info = std::string(kEquip) + "/Content/Info/Content/";
    // The percentage is rounded up here: with 250 life, one percent is 2.5 and the line reads 3.
    // The attribute sheet cuts the fraction off instead, so the two windows need separate
    // expectations.
    EXPECT_EQ(driver->TextOf(info + "HpPre"), "自愈：" + std::to_string(static_cast<int>(std::ceil(all.hp / 100.0f))));
    EXPECT_EQ(driver->TextOf(info + "Lianji"), "连击：6");
    EXPECT_EQ(driver->TextOf(info + "Hp"), "生命：" + std::to_string(all.hp));  // no life bonus: plain
    // Forgets events raised while the window opened; only those of closing are compared.
    heard.clear();
    driver->Tap(std::string(kEquip) + "/Content/CloseBtn");
    // The names are spelled out rather than taken from EventText, so the check pins the event
    // strings along with their order.
    EXPECT_THAT(heard, ElementsAre("RefreshJueseWindow", "DiziStatusRefresh"));
    EXPECT_FALSE(driver->IsActive(kEquip));
}

constexpr const char* kXinfa = "Canvas/PromptLayer/Window/XinfaWindow";

// Choosing and applying are two steps: a tapped row only becomes the pending choice, and the main
// button makes it the hero's current art and empties the choice. Removal works on the current art
// and needs no choice.
TEST_F(Loadout, InnerArtIsPickedThenAppliedOrRemoved) {
    const auto ids = WuxueIds(WuxueType::心法, 2);
    ASSERT_EQ(ids.size(), 2u);
    auto first = Learn(Hero(), ids[0]);
    auto second = Learn(Hero(), ids[1]);
    // The top level is written as \"LvMax\" instead of a number, so the two rows cover both
    // spellings.
    second->level = Param::wuxueLevelMax;
    driver->Tap(std::string(kTab) + "/BoxContent/心法");
    const std::string current = std::string(kXinfa) + "/Content/CurrentEquip/EquipItem";
    const std::string chosen = std::string(kXinfa) + "/Content/ChooseEquip/EquipItem";
    EXPECT_EQ(driver->TextOf(current), "当前：无");
    EXPECT_EQ(driver->TextOf(chosen), "选择：无");
    // Pressed before anything is chosen. Shown also clears the messages, so this error cannot leak
    // into the later prompt check.
    driver->Tap(std::string(kXinfa) + "/Content/XinfaBtn");
    EXPECT_THAT(Shown(Kind::Error), ElementsAre("尚未选择心法"));

    driver->Tap(std::string(kXinfa) + "/Content/SwitchXinfaBtn");
    EXPECT_EQ(driver->TextOf(std::string(kList) + "/Content/Title"), "选择心法");
    const WuxueManager& wuxues = WuxueManager::Instance();
    EXPECT_THAT(Rows(), ElementsAre(wuxues.GetWuxueData(ids[0]).wuxueName + " Lv1",
                                    wuxues.GetWuxueData(ids[1]).wuxueName + " LvMax"));
    TapRow(1);
    EXPECT_EQ(driver->TextOf(chosen), "选择：" + wuxues.WuxueNameWithColorAndLv(second.get()));
    // The hero is still without an inner art: the tap on the row changed the window's choice and
    // nothing else.
    EXPECT_FALSE(Hero().CurrentXinfa);
    driver->Tap(std::string(kXinfa) + "/Content/XinfaBtn");
    EXPECT_EQ(Hero().CurrentXinfa, second);
    EXPECT_THAT(Shown(Kind::Prompt), ElementsAre("心法切换成功"));
    EXPECT_EQ(driver->TextOf(chosen), "选择：无");
    EXPECT_THAT(driver->TextOf(current), ::testing::HasSubstr("LvMax"));
    // The effect text belongs to the art's own level, so it is built from the maximum level set
    // above and not from level 1.
    EXPECT_EQ(driver->TextOf(std::string(kXinfa) + "/Content/CurrentEquip/Content/ScrollView/Viewport/Content/Text"),
              wuxues.WuxueEffectText(second->wuxueId, second->level));

    driver->Tap(std::string(kXinfa) + "/Content/RemoveBtn");
    EXPECT_FALSE(Hero().CurrentXinfa);
    EXPECT_EQ(driver->TextOf(current), "当前：无");
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

constexpr const char* kMoves = "Canvas/PromptLayer/Window/ZhaoshiWindow";

TEST_F(Loadout, MoveSlotsTakeEachArtOnceAndHealChoicesStayApart) {
    const auto attacks = WuxueIds(WuxueType::剑术, 1);
    const auto heals = WuxueIds(WuxueType::医术, 1);
    const auto inner = WuxueIds(WuxueType::心法, 1);
    // Each list holds at most one id, so a sum of 3 proves that none of them is empty.
    ASSERT_EQ(attacks.size() + heals.size() + inner.size(), 3u);
    Learn(Hero(), attacks[0]);
    Learn(Hero(), heals[0]);
    Learn(Hero(), inner[0]);
    // Puts the attack in slot 7 beforehand, so that choosing it for slot 3 has an earlier place to
    // clear.
    Hero().Release[7] = attacks[0];
    driver->Tap(std::string(kTab) + "/BoxContent/招式");
    const std::string cells = std::string(kMoves) + "/Content/ChuZhao/Content/ZhaoshiItem";
    EXPECT_EQ(driver->TextOf(cells + "0/Text"), "普通攻击");
    EXPECT_EQ(driver->TextOf(cells + "7/Text"), WuxueManager::Instance().WuxueNameWithColor(attacks[0]));

    driver->Tap(cells + "3");
    EXPECT_EQ(driver->TextOf(std::string(kList) + "/Content/Title"), "选择招式");
    EXPECT_THAT(Rows(), ElementsAre(WuxueManager::Instance().GetWuxueData(attacks[0]).wuxueName));  // no heal, no inner art
    TapRow(0);
    // The art moves instead of being doubled: slot 3 gets the id and slot 7 falls back to 0, which
    // is drawn as the normal attack.
    EXPECT_EQ(Hero().Release[3], attacks[0]);
    EXPECT_EQ(Hero().Release[7], 0);
    EXPECT_EQ(driver->TextOf(cells + "7/Text"), "普通攻击");

    // Healing has its own slots in RecoverRelease. An empty one reads \"无\", since there is no
    // normal attack to fall back on.
    const std::string heal = std::string(kMoves) + "/Content/Zhiliao/Content/RecoverZhaoshiItem";
    EXPECT_EQ(driver->TextOf(heal + "2/Text"), "无");
    driver->Tap(heal + "2");
    EXPECT_THAT(Rows(), ElementsAre(WuxueManager::Instance().GetWuxueData(heals[0]).wuxueName));
    TapRow(0);
    EXPECT_EQ(Hero().RecoverRelease[2], heals[0]);
    EXPECT_EQ(Hero().Release[3], attacks[0]);  // the attack slots are untouched

    driver->Hold(cells + "3", 1.5f);  // a long press empties the slot and is not a click
    EXPECT_EQ(Hero().Release[3], 0);
    // A click on this slot would have opened the chooser, as it did earlier in the test.
    EXPECT_FALSE(driver->IsActive(kList));
}

// Counts the press events of an attack slot and a healing slot during one long hold. An emptied
// slot alone would not reveal a repeat, because emptying it twice looks the same as once.
TEST_F(Loadout, HoldingAMoveSlotEmptiesItOnceForTheWholeHold) {
    const auto attacks = WuxueIds(WuxueType::剑术, 1);
    const auto heals = WuxueIds(WuxueType::医术, 1);
    ASSERT_EQ(attacks.size() + heals.size(), 2u);
    Learn(Hero(), attacks[0]);
    Learn(Hero(), heals[0]);
    driver->Tap(std::string(kTab) + "/BoxContent/招式");
    int presses = 0;
    for (const char* event : {EventText::ZhaoshiItemPress, EventText::RecoverZhaoshiItemPress})
        EventManager::Instance().AddListener(event, EventManager::Action(this, event, [&](const std::string&, const std::any&) {
                                                 ++presses;
                                             }));
    // Each case pairs a cell on the screen with the hero's own slot behind it. The pointer reads
    // the live value, so the check sees what the window wrote.
    const struct {
        std::string cell;
        int* slot;
        int art;
    } cells[] = {{std::string(kMoves) + "/Content/ChuZhao/Content/ZhaoshiItem2", &Hero().Release[2], attacks[0]},
                 {std::string(kMoves) + "/Content/Zhiliao/Content/RecoverZhaoshiItem1", &Hero().RecoverRelease[1], heals[0]}};
    for (const auto& c : cells) {
        *c.slot = c.art;
        presses = 0;
        // Three seconds is twice the hold that empties a slot in the test before, which leaves
        // time for a second press to show up in the count.
        driver->Hold(c.cell, 3.0f);  // each press empties the slot and writes the save file
        EXPECT_EQ(presses, 1) << c.cell;
        EXPECT_EQ(*c.slot, 0);
        EXPECT_FALSE(driver->IsActive(kList));  // the release is not a click either
    }
}

TEST_F(Loadout, ThresholdStaysWithinTenToNinetyAndPrioritiesStayAPermutation) {
    driver->Tap(std::string(kTab) + "/BoxContent/招式");
    const std::string condition = std::string(kMoves) + "/Content/ZhiliaoCondition/";
    EXPECT_EQ(driver->TextOf(condition + "Condition2/Content/Count"), "90");
    driver->Tap(condition + "Condition2/Content/+");
    EXPECT_EQ(Hero().RecoverStrategy.RecoverPre, 90);
    // With steps of ten, eight taps lead from 90 to 10, and the ninth has to stop at the lower
    // bound.
    for (int i = 0; i < 9; ++i) driver->Tap(condition + "Condition2/Content/-");
    EXPECT_EQ(Hero().RecoverStrategy.RecoverPre, 10);
    EXPECT_EQ(driver->TextOf(condition + "Condition2/Content/Count"), "10");

    // Looks the dropdown up anew at each call, through the window object, because the test sets
    // values directly instead of tapping through an option list.
    auto dropdown = [&](const std::string& path) {
        return WindowManager::Instance().Window<ZhaoshiWindow>("ZhaoshiWindow")->GameObject()->Find(
            "Content/ZhiliaoCondition/" + path)->GetComponent<engine::Dropdown>();
    };
    // The dropdown's option index is the enum's number, hence the casts. Moving one type to the
    // front must shift another, so that the three places still hold three different types; the
    // third dropdown is read back to show that the view agrees with the hero.
    dropdown("Condition1/Content/ZhiliaoItem1")->SetValue(static_cast<int>(RecoverPriorityType::解除异常));
    EXPECT_THAT(Hero().RecoverStrategy.RecoverPriorityTypes,
                ElementsAre(RecoverPriorityType::解除异常, RecoverPriorityType::复活, RecoverPriorityType::治疗));
    EXPECT_EQ(dropdown("Condition1/Content/ZhiliaoItem3")->GetValue(), static_cast<int>(RecoverPriorityType::治疗));
    dropdown("Condition3/Content/ZhiliaoItem1")->SetValue(static_cast<int>(RecoverConsumeType::更多生命));
    EXPECT_EQ(Hero().RecoverStrategy.RecoverConsumeType, RecoverConsumeType::更多生命);
    EXPECT_TRUE(SaveManager::Instance().HasSave());
}

}  // namespace

// Opens two lists straight through the window manager. The arts list keeps only ordinary arts at
// the top level: of two sword arts, one at the maximum and one a level below, just the first
// appears.
TEST_F(Loadout, ChoosersWithoutAScreenOfTheirOwnListMaxedTableArtsAndBagPills) {
    const auto attacks = WuxueIds(WuxueType::剑术, 2);
    const auto inner = WuxueIds(WuxueType::心法, 1);
    ASSERT_EQ(attacks.size() + inner.size(), 3u);
    Learn(Hero(), attacks[0])->level = Param::wuxueLevelMax;
    Learn(Hero(), attacks[1])->level = Param::wuxueLevelMax - 1;
    Learn(Hero(), inner[0])->level = Param::wuxueLevelMax;  // inner arts are never listed
    WindowManager::Instance().ShowList(ListType::满级基础招式, nullptr, {}, false);
    EXPECT_EQ(driver->TextOf(std::string(kList) + "/Content/Title"), "基础招式");
    EXPECT_THAT(Rows(), ElementsAre("【" + WuxueManager::WuxueTypeShortName(WuxueType::剑术) + "】" +
                                    WuxueManager::Instance().WuxueName(attacks[0])));

    // Zero means not found yet, so the loop keeps the first pill id, and the assertion after it
    // stops the test if the table has none.
    int pill = 0;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
        if (data->ItemType == ItemType::丹药 && pill == 0) pill = id;
    ASSERT_NE(pill, 0);
    GameManager::Instance().AddItem(pill, 3);
    // A weapon beside the three pills shows that the list filters by item type; the pills share
    // one row with their count.
    S().items.push_back(Piece(EquipType::武器));
    WindowManager::Instance().ShowList(ListType::丹药, nullptr, {}, true);
    EXPECT_EQ(driver->TextOf(std::string(kList) + "/Content/Title"), "选中丹药");
    EXPECT_THAT(Rows(), ElementsAre(ItemManager::Instance().ItemNameWithColor(pill) + " x 3"));
}
