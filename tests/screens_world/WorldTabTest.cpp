/*
 * Exercises the region tab and the area window behind it, reading results from the UI, the error
 * list, the pending confirmations and the battle manager. The usual path is to open the tab, click
 * a region row, then click areas by id. The area window records that path as a stack, which its
 * close button unwinds one entry at a time. Player level, lineup and items live in the shared game
 * state, so tests change them before the click that is meant to read them.
 */
#include <algorithm>

#include "screens/world/AreaWindow.h"
#include "screens/world/JianghuWindow.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kTab = "Canvas/Main/GameLayer/JianghuWindow";
const std::string kArea = "Canvas/Main/WindowLayer/Jianghu/AreaWindow";

class WorldTab : public WorldScreensTest {
protected:
    JianghuWindow& Tab() { return *Windows().Window<JianghuWindow>("JianghuWindow"); }
    AreaWindow& Area() { return *Tab().GetAreaWindow(); }
    // The frame stepped after the switch lets per-frame work run before a test looks at the rows.
    void OpenTab() {
        Windows().GameLayerShow(GameLayerType::江湖);
        driver->Frames(1);
    }
    // The index of the region row showing that region.
    JianghuItem& Row(int jianghuId) {
        // Returns the row itself, looked up by region id, so callers need not know the order in
        // which rows are laid out.
        for (JianghuItem* item : Tab().JianghuItems())
            if (item->JianghuId() == jianghuId) return *item;
        // A reference cannot be null, so a missing row throws and the test fails with the id in
        // the message.
        throw std::runtime_error("no row for region " + std::to_string(jianghuId));
    }
    // The first area of that kind matching pred.
    template <typename T, typename Pred>
    const T* FindArea(Pred pred) {
        // The dynamic_cast drops areas of other kinds before pred runs, so pred may use the fields
        // of T freely. "First" means first in the container's own iteration order.
        for (const auto& [id, area] : JianghuManager::Instance().AreaDatas())
            if (const auto* typed = dynamic_cast<const T*>(area.get()); typed && pred(*typed)) return typed;
        // Null means that the table holds no such area; callers assert on it before use.
        return nullptr;
    }
    // Copies each entry into a pair so a whole path can be compared at once. The region comes
    // first and the place now on screen last.
    std::vector<std::pair<int, AreaShowType>> StackOf() {
        std::vector<std::pair<int, AreaShowType>> out;
        for (const AreaStack& s : Area().Stack()) out.emplace_back(s.id, s.areaShowType);
        return out;
    }
};

TEST_F(WorldTab, RegionRowsFollowTheTableAndLockBelowTheEntryLevel) {
    // The level is set before the tab opens because the rows draw their locks when shown; 9 is one
    // below the level the second region asks for.
    S().player->Level = 9;
    OpenTab();
    const auto& regions = JianghuManager::Instance().JianghuList();
    ASSERT_EQ(Tab().JianghuItems().size(), regions.size());
    const JianghuData& second = *JianghuManager::Instance().JianghuDatas().at(regions[1]);
    // The levels 9 and 10 used here only test the boundary while the table says 10, so a changed
    // table stops the test at this point.
    ASSERT_EQ(second.enterLevel, 10);
    EXPECT_FALSE(Row(regions[0]).GameObject()->Find("Lock")->ActiveSelf());
    EXPECT_TRUE(Row(regions[1]).GameObject()->Find("Lock")->ActiveSelf());
    EXPECT_EQ(Row(regions[1]).GameObject()->Find("ItemName")->GetComponent<engine::Text>()->GetText(), second.jianghuName);

    Row(regions[1]).JianghuItemClick();
    EXPECT_EQ(Errors(), std::vector<std::string>{"等级达到Lv10后解锁"});
    EXPECT_FALSE(driver->IsActive(kArea));

    // The click reads the level afresh; an equal level unlocks.
    S().player->Level = 10;
    Row(regions[1]).JianghuItemClick();
    EXPECT_TRUE(driver->IsActive(kArea));
    EXPECT_EQ(driver->TextOf(kArea + "/Content/Title"), second.jianghuName);

    // Showing again reuses the rows and redraws the lock.
    const auto rows = Tab().JianghuItems();
    OpenTab();
    // The elements are pointers, so equality means the very same row objects in the same order,
    // not just rows that look alike.
    EXPECT_EQ(Tab().JianghuItems(), rows);
    EXPECT_FALSE(Row(regions[1]).GameObject()->Find("Lock")->ActiveSelf());
}

TEST_F(WorldTab, SectBoxesSwapWhenASectIsFounded) {
    OpenTab();
    EXPECT_TRUE(driver->IsActive(kTab + "/BoxContent/CreateMenpai"));
    EXPECT_FALSE(driver->IsActive(kTab + "/BoxContent/Menpai"));
    // The flag goes first so that whoever handles the event finds it already set. No frame is
    // stepped afterwards, so the boxes must swap during Emit itself.
    S().hasMenpai = true;
    EventManager::Instance().Emit(EventText::CreateMenpai);
    EXPECT_FALSE(driver->IsActive(kTab + "/BoxContent/CreateMenpai"));
    EXPECT_TRUE(driver->IsActive(kTab + "/BoxContent/Menpai"));
}

TEST_F(WorldTab, BackStackWalksUpThroughSubAreasThenHides) {
    OpenTab();
    Row(1).JianghuItemClick();
    // Region 1 lists its areas by entry level; 150 is a 区域 holding 151 (another 区域).
    std::vector<int> shown;
    // Rows that are switched off do not count as shown. The ids are compared in row order, so a
    // wrong sort fails as well as a missing area.
    for (AreaItem* item : Area().AreaItems())
        if (item->GameObject()->ActiveSelf()) shown.push_back(item->AreaId());
    EXPECT_EQ(shown, JianghuManager::Instance().JianghuToAreaList(1));
    Area().AreaItemClick(150);
    Area().AreaItemClick(151);
    EXPECT_EQ(driver->TextOf(kArea + "/Content/Title"), JianghuManager::Instance().GetAreaName(151));
    using Stk = std::vector<std::pair<int, AreaShowType>>;
    // The region click puts down the bottom entry and each area click adds one. Region ids and
    // area ids are separate numberings, so the show type tells which table an id belongs to.
    EXPECT_EQ(StackOf(), (Stk{{1, AreaShowType::江湖}, {150, AreaShowType::区域}, {151, AreaShowType::区域}}));

    // Closing drops the top entry and shows the one beneath: 151 gives way to 150, then 150 to
    // region 1. The third press finds nothing beneath, so the window hides and the stack is empty.
    driver->Tap(kArea + "/Content/CloseBtn");
    EXPECT_EQ(driver->TextOf(kArea + "/Content/Title"), JianghuManager::Instance().GetAreaName(150));
    EXPECT_EQ(StackOf(), (Stk{{1, AreaShowType::江湖}, {150, AreaShowType::区域}}));
    driver->Tap(kArea + "/Content/CloseBtn");
    EXPECT_EQ(driver->TextOf(kArea + "/Content/Title"), JianghuManager::Instance().GetJianghuName(1));
    driver->Tap(kArea + "/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive(kArea));
    EXPECT_TRUE(StackOf().empty());
}

TEST_F(WorldTab, ClosingByTheBackdropForgetsThePathSoTheNextRegionOpensFresh) {
    using Stk = std::vector<std::pair<int, AreaShowType>>;
    OpenTab();
    Row(1).JianghuItemClick();
    Area().AreaItemClick(150);
    Area().AreaItemClick(151);
    // the backdrop shows only around the panel, so press it as the player's tap beside it would
    driver->Resolve(kArea + "/Image")->GetComponent<engine::Button>()->onClick.Invoke();
    // One press here discards all three entries, where the close button would have gone back only
    // to 150.
    EXPECT_FALSE(driver->IsActive(kArea));
    EXPECT_TRUE(StackOf().empty());

    Row(1).JianghuItemClick();
    EXPECT_EQ(StackOf(), (Stk{{1, AreaShowType::江湖}}));
    driver->Tap(kArea + "/Content/CloseBtn");  // one step back closes: no stale sub-area in between
    EXPECT_FALSE(driver->IsActive(kArea));
}

TEST_F(WorldTab, DungeonRowsNameTheirLevelAndFightsNeedALineup) {
    // Without an entry item the click asks nothing, which leaves the lineup as the one condition
    // under test.
    const DungeonData* free = FindArea<DungeonData>([](const DungeonData& d) { return d.ItemId <= 0; });
    ASSERT_NE(free, nullptr);
    AreaItem* row = nullptr;
    OpenTab();
    Row(1).JianghuItemClick();
    row = Area().AreaItems().front();
    // Puts the dungeon straight into an existing row, so it need not belong to region 1.
    row->Show(free->areaId);
    // A dungeon of level 5 reads "Lv5." and then its name; level 0 or below reads "Lv?." instead.
    EXPECT_EQ(row->GameObject()->Find("AreaName")->GetComponent<engine::Text>()->GetText(),
              (free->DungeonLevel > 0 ? "Lv" + std::to_string(free->DungeonLevel) : std::string("Lv?")) + "." +
                  free->areaName);
    EXPECT_TRUE(row->GameObject()->Find("Icon")->ActiveSelf());
    EXPECT_FALSE(row->GameObject()->Find("Lock")->ActiveSelf());

    S().zhenfaRoles[4] = nullptr;
    Area().AreaItemClick(free->areaId);
    EXPECT_EQ(Errors(), std::vector<std::string>{"当前阵容无人出战！"});
    // Area id 0 stands for no battle started.
    EXPECT_EQ(BattleManager::Instance().AreaId(), 0);
    // A shop opens with an empty lineup.
    Area().AreaItemClick(140);
    EXPECT_TRUE(driver->IsActive("Canvas/PromptLayer/Window/ShopWindow"));
    EXPECT_EQ(driver->TextOf("Canvas/PromptLayer/Window/ShopWindow/Content/Title"), "青石杂货铺");

    S().zhenfaRoles[4] = S().player;
    Area().AreaItemClick(free->areaId);
    EXPECT_FALSE(Windows().HasPendingConfirm());
    EXPECT_EQ(BattleManager::Instance().AreaId(), free->areaId);
    EXPECT_TRUE(driver->IsActive(kArea));  // stays beneath the battle
}

TEST_F(WorldTab, DungeonEntryItemIsAskedThenTestedThenUsedOnce) {
    const DungeonData* gated = FindArea<DungeonData>([](const DungeonData& d) { return d.ItemId > 0; });
    ASSERT_NE(gated, nullptr);
    const std::string itemName = ItemManager::Instance().ItemName(gated->ItemId);
    // The tab is not opened first: the click handler needs only the area id.
    Area().AreaItemClick(gated->areaId);
    ASSERT_EQ(Shown(WindowManager::MessageKind::Confirm),
              std::vector<std::string>{"探索<color=#F45756>" + gated->areaName + "</color>需要一个" + itemName +
                                       ",是否要继续探索?"});
    // The question comes before the stock check, so it appears even with none owned, and the
    // shortage is reported only after a yes.
    Windows().AnswerConfirm(true);
    EXPECT_EQ(Errors(), std::vector<std::string>{itemName + " 数量不足"});
    EXPECT_EQ(BattleManager::Instance().AreaId(), 0);

    Game().AddItem(gated->ItemId, 1);
    Area().AreaItemClick(gated->areaId);
    Windows().AnswerConfirm(true);
    EXPECT_EQ(Game().GetItemCount(gated->ItemId), 0);
    // The used-up item leaves the list altogether rather than staying as an entry with count 0.
    EXPECT_TRUE(S().items.empty());
    EXPECT_EQ(BattleManager::Instance().AreaId(), gated->areaId);
}

TEST_F(WorldTab, ChallengeAsksForTheTicketOfItsLevelAndKeepsIt) {
    const ChallengeData* challenge = FindArea<ChallengeData>([](const ChallengeData& c) { return c.ChallengeLevel > 0; });
    ASSERT_NE(challenge, nullptr);
    const int ticket = JianghuManager::Instance().GetChallengeItemId(challenge->ChallengeLevel);
    const std::string ticketName = ItemManager::Instance().ItemNameWithColor(ticket);
    Area().AreaItemClick(challenge->areaId);
    ASSERT_EQ(Shown(WindowManager::MessageKind::Confirm),
              std::vector<std::string>{challenge->ChallengeDesc + "\n\n需要一张" + ticketName + "\n(挑战失败不会扣除)"});
    Windows().AnswerConfirm(true);
    EXPECT_EQ(Errors(), std::vector<std::string>{ticketName + " 数量不足"});

    // With two in the bag, a ticket taken on entry would show up as a count of 1.
    Game().AddItem(ticket, 2);
    Area().AreaItemClick(challenge->areaId);
    Windows().AnswerConfirm(true);
    EXPECT_EQ(BattleManager::Instance().AreaId(), challenge->areaId);
    EXPECT_EQ(Game().GetItemCount(ticket), 2);  // used up only by a won challenge
}

}  // namespace
