/*
 * Sets up world rosters of known strength and checks what the rankings hub and its paged list
 * window make of them. Two hooks feed the roster manager with names and battle values taken from
 * fixture members, so a test can place fighters just above, at or below the player. A test shapes
 * the roster and the save state first, opens a ranking afterwards, and then compares page, row
 * texts and colours with ranks worked out from the player's own battle value. Dialogs come from a
 * shared message queue that is emptied by reading it.
 */
#include <set>

#include "screens/world/PaimingWindow.h"
#include "screens/world/PaimingListWindow.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kHub = "Canvas/Main/WindowLayer/Jianghu/PaimingWindow";
// The list lives under the hub in the canvas tree, which is why OpenList shows the hub before the
// list.
const std::string kList = kHub + "/PaimingListWindow";

// The world tab's rankings on the game's canvas. The roster is rebuilt from the game's tables
// with every loaded fighter at `rosterValue`, and can be topped up with extra fighters.
class Paiming : public WorldScreensTest {
protected:
    void SetUp() override {
        WorldScreensTest::SetUp();
        hub = driver->Resolve(kHub)->GetComponent<PaimingWindow>();
        ASSERT_NE(hub, nullptr);
        // Captured once. Tests express fighter strengths relative to it, so the hero must not
        // change strength after this point.
        playerValue = RoleManager::Instance().BattleValue(*S().player);
        // Keeps playerValue - 1 positive and above the value 1 that tests use for a weak roster.
        ASSERT_GT(playerValue, 10);
        ASSERT_FALSE(Jianghu().JianghuRoles().empty());
        // Copied by value before any rebuild, because RebuildRoster resets the manager that owns
        // the roster. AddFighters still needs this role id and sect id afterwards.
        firstFighter = Jianghu().JianghuRoles().front();
    }

    // Asks for the singleton on each use, since RebuildRoster replaces the instance and a
    // reference kept across it would go stale.
    JianghuManager& Jianghu() { return JianghuManager::Instance(); }
    PaimingListWindow& List() { return *hub->GetPaimingListWindow(); }

    // Reloads the world tables with every roster fighter at `value`; with `keepLoaded` false the
    // loaded fighters are all turned away (as the roster turns away sect disciples).
    void RebuildRoster(int value, bool keepLoaded = true) {
        rosterValue = value;
        // An override gives every fighter this one name while Init loads the tables, and the
        // roster turns that name away.
        nameOverride = keepLoaded ? "" : "弟子";
        JianghuManager::ResetInstance();
        // The hooks go in after the reset and before Init, which loads the fighters through them.
        // They capture this and read the members when called, so a later change of rosterValue or
        // nameOverride takes effect without installing them again.
        Jianghu().SetRosterHooks(
            [this](int roleId) { return nameOverride.empty() ? RoleManager::Instance().RoleName(roleId) : nameOverride; },
            [this](const EnemyData&) { return rosterValue; });
        Jianghu().Init();
        // Real names return once loading is done. With the override still in place, fighters added
        // by AddFighters would be turned away as well.
        nameOverride.clear();
        if (!keepLoaded) {
            ASSERT_TRUE(Jianghu().JianghuRoles().empty());
        }
    }
    // Appends `count` fighters of the game roster's first sect at `value`.
    void AddFighters(std::size_t count, int value) {
        // The record only says who the fighter is and which sect it belongs to; its strength comes
        // from the hook through rosterValue.
        EnemyData enemy;
        enemy.RoleId = firstFighter.roleId;
        enemy.MenpaiId = firstFighter.menpaiId;
        rosterValue = value;
        // The same fighter is loaded again and again. Repeats count as separate entries, which the
        // size check in RosterOf relies on.
        for (std::size_t i = 0; i < count; ++i) Jianghu().LoadJianghuRoles(enemy.MenpaiId, enemy);
    }
    // A roster of exactly n fighters at `value`.
    void RosterOf(std::size_t n, int value) {
        // Starts from an empty roster so that the table's own fighters do not add to n.
        RebuildRoster(value, false);
        AddFighters(n, value);
        ASSERT_EQ(Jianghu().JianghuRoles().size(), n);
    }
    // Opens the list the way the player does: over the open hub.
    void OpenList(PaimingType type) {
        hub->Show();
        // Calls the list directly, so the strength and sect checks behind the hub's buttons do not
        // run. Tests with a player too weak for the gate depend on this.
        List().Show(type);
    }

    // A disciple made from the hero with extra constitution, so stronger than the hero.
    std::shared_ptr<Dizi> StrongDizi(const std::string& name) {
        auto dizi = std::make_shared<Dizi>();
        // Assigns only the Role part of the hero; whatever Dizi adds keeps its default values.
        static_cast<Role&>(*dizi) = static_cast<const Role&>(*S().player);
        dizi->RoleName = name;
        // Replaces the id copied from the hero. The name doubles as id, so two disciples made with
        // one name would share it.
        dizi->UnquieID = name;
        dizi->tipo += 500;
        dizi->LiliangZizhi = dizi->TipoZizhi = dizi->NeigongZizhi = 3000;
        dizi->ZhenqiZizhi = dizi->ShenfaZizhi = dizi->QinggongZizhi = 3000;
        return dizi;
    }

    std::string Row(int i, const std::string& child) const {
        // The first row carries no number: Row(0, "Info/Icon") ends in "PaimingItem/Info/Icon",
        // Row(2, "Info/Icon") in "PaimingItem2/Info/Icon".
        return kList + "/Content/Content/PaimingItem" + (i ? std::to_string(i) : "") + "/" + child;
    }
    engine::Color RowColor(int i, const std::string& child) const {
        return driver->Resolve(Row(i, child))->GetComponent<engine::Text>()->GetColor();
    }
    std::vector<WindowManager::Message> Dialogs() {
        std::vector<WindowManager::Message> out;
        // Taking the messages drains the queue, so a call reports just the dialogs raised since
        // the last one. Messages of other kinds are dropped along the way.
        for (const auto& m : Windows().TakeMessages())
            if (m.kind == WindowManager::MessageKind::Dialog) out.push_back(m);
        return out;
    }

    PaimingWindow* hub = nullptr;
    int playerValue = 0;
    int rosterValue = 0;
    std::string nameOverride;
    PaimingData firstFighter;
};

TEST_F(Paiming, WorldTabBoxOpensTheHubAndItsButtonsClose) {
    Windows().GameLayerShow(GameLayerType::江湖);
    driver->Frames(1);
    EXPECT_FALSE(driver->IsActive(kHub));
    driver->Tap("Canvas/Main/GameLayer/JianghuWindow/BoxContent/百晓生");
    EXPECT_TRUE(driver->IsActive(kHub));
    EXPECT_FALSE(driver->IsActive(kList));
    driver->Tap(kHub + "/Content/CloseBtn");
    EXPECT_FALSE(driver->IsActive(kHub));
}

TEST_F(Paiming, FullRosterGateNeedsThePlayerStrictlyAboveThe300th) {
    struct Case {
        std::size_t roster;
        int value;
        bool opens;
    };
    const Case cases[] = {
        {300, playerValue, false},     // the 300th ties the player
        {300, playerValue - 1, true},  // one point more for the player
        {301, playerValue, false},
        {299, playerValue + 1000, true},  // a short roster always opens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("roster " + std::to_string(c.roster) + " at " + std::to_string(c.value));
        // With every fighter at one value the 300th has that value too, whatever order ties are
        // sorted in.
        RosterOf(c.roster, c.value);
        // The second case leaves the list open; without this the third, which must be refused,
        // would still find it active.
        List().Hide();
        hub->Show();
        hub->RolePaiming();
        const auto dialogs = Dialogs();
        EXPECT_EQ(List().GameObject()->ActiveSelf(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(dialogs.empty());
        } else {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0].text, "当前实力较弱，暂未上榜");
            EXPECT_EQ(dialogs[0].dialogType, DialogType::Normal);
            EXPECT_EQ(dialogs[0].anchor, TextAnchor::MiddleCenter);
        }
    }
}

TEST_F(Paiming, RoleRankingOpensOnThePlayersPage) {
    // k fighters above the player put the player at rank k + 1.
    for (auto [above, page] : {std::pair{9, 1}, std::pair{10, 2}, std::pair{0, 1}}) {
        SCOPED_TRACE("fighters above: " + std::to_string(above));
        RebuildRoster(1, false);
        AddFighters(static_cast<std::size_t>(above), playerValue + 1);
        AddFighters(25, playerValue - 1);
        const std::size_t loaded = 25;
        OpenList(PaimingType::江湖排名);
        EXPECT_EQ(List().CurrentPage(), page);
        // The weaker fighters, the stronger ones and the player. With nine above that is 25 + 9 +
        // 1 = 35 entries, hence four pages.
        const int entries = static_cast<int>(loaded) + above + 1;
        const int pages = std::min(entries, 300) / 10 + (std::min(entries, 300) % 10 ? 1 : 0);
        EXPECT_EQ(driver->TextOf(kList + "/Content/Page/PageCount"), std::to_string(page) + " / " + std::to_string(pages));
        EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "江湖排名");
        // Row index within the page: rank 11 has ten above it, and 10 % 10 gives row 0.
        const int row = above % 10;
        EXPECT_EQ(driver->TextOf(Row(row, "Info/ItemName")), "李逍遥");
        EXPECT_EQ(driver->TextOf(Row(row, "Info/Number")), std::to_string(above + 1));
        EXPECT_TRUE(driver->IsActive(Row(row, "Info/Icon")));
    }
}

TEST_F(Paiming, RowsShowSideTagsColoursAndTheEmptyForm) {
    // Table fighters at 1 fall below the player, so the two entries added next are the ones that
    // rank ahead.
    RebuildRoster(1);
    AddFighters(1, playerValue + 1);
    S().dizis.push_back(StrongDizi("阿青"));
    // The row numbers below depend on the order disciple, added fighter, player, so the disciple's
    // lead is checked first.
    ASSERT_GT(RoleManager::Instance().BattleValue(*S().dizis[0]), playerValue + 1);
    OpenList(PaimingType::江湖排名);
    const ColorManager& colors = ColorManager::Instance();
    // AddFighters gave the new fighter the sect of the first roster entry, so that entry supplies
    // the tag expected at rank 2.
    const std::string sect = Jianghu().MenpaiName(Jianghu().JianghuRoles().front().menpaiId);

    // Rank 1: the disciple, of the player's side but without the marker.
    EXPECT_EQ(driver->TextOf(Row(0, "Info/ItemName")), "阿青");
    EXPECT_EQ(driver->TextOf(Row(0, "Info/MenpaiName")), "【游侠】");
    EXPECT_FALSE(driver->IsActive(Row(0, "Info/Icon")));
    // Rank 2: a world fighter in the default colour with its sect's name.
    EXPECT_EQ(driver->TextOf(Row(1, "Info/MenpaiName")), "【" + sect + "】");
    EXPECT_EQ(driver->TextOf(Row(1, "Info/Number")), "2");
    for (const char* child : {"Info/ItemName", "Info/Number", "Info/MenpaiName"}) {
        EXPECT_EQ(RowColor(1, child), colors.DefaultText) << child;
        EXPECT_EQ(RowColor(2, child), colors.LevelColor(Level::Level2)) << child;
    }
    // Rank 3: the player.
    EXPECT_EQ(driver->TextOf(Row(2, "Info/ItemName")), "李逍遥");
    EXPECT_TRUE(driver->IsActive(Row(2, "Info/Icon")));

    // After founding, the player's side carries the sect's name.
    S().hasMenpai = true;
    S().menpaiName = "青云门";
    OpenList(PaimingType::江湖排名);
    EXPECT_EQ(driver->TextOf(Row(2, "Info/MenpaiName")), "【青云门】");

    // Past the end of the list the rows show their empty form; the page is clamped.
    OpenList(PaimingType::江湖排名);
    // Rounds up to whole pages: 35 entries give (35 + 9) / 10 = 4. The loop then presses three
    // times more than there are pages to reach the clamp.
    const int last = static_cast<int>((List().PaimingList().size() + 9) / 10);
    for (int i = 0; i < last + 3; ++i) List().NextPage();
    EXPECT_EQ(List().CurrentPage(), last);
    // Entries on the last page: 35 - 3 * 10 = 5, which makes row index 5 the first empty one. A
    // full last page has no such row, hence the condition.
    const int shown = static_cast<int>(List().PaimingList().size()) - (last - 1) * 10;
    if (shown < 10) {
        EXPECT_FALSE(driver->IsActive(Row(shown, "Info")));
        EXPECT_TRUE(driver->IsActive(Row(shown, "Null")));
    }
    for (int i = 0; i < last + 3; ++i) List().PrePage();
    EXPECT_EQ(List().CurrentPage(), 1);
    EXPECT_TRUE(driver->IsActive(Row(0, "Info")));
    driver->Resolve(kList + "/Image")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(driver->IsActive(kList));
}

TEST_F(Paiming, LongRoleRankingIsCutTo300AndStrongDisciplesCanPushThePlayerOut) {
    // The player would be 401st and is cut off, leaving 300 entries on 30 pages.
    RosterOf(400, playerValue + 1);
    OpenList(PaimingType::江湖排名);
    EXPECT_EQ(List().PaimingList().size(), 300u);
    EXPECT_EQ(driver->TextOf(kList + "/Content/Page/PageCount"), "1 / 30");

    // 299 stronger fighters plus the disciple fill the 300 places, so the player at 301 drops out.
    // With no player entry to look for, the list opens on page 1.
    RosterOf(299, playerValue + 1);
    S().dizis.push_back(StrongDizi("阿青"));
    OpenList(PaimingType::江湖排名);
    ASSERT_EQ(List().PaimingList().size(), 300u);
    EXPECT_TRUE(std::none_of(List().PaimingList().begin(), List().PaimingList().end(),
                             [](const PaimingItemData& e) { return e.IsPlayer; }));
    EXPECT_EQ(List().CurrentPage(), 1);
    EXPECT_EQ(driver->TextOf(Row(0, "Info/ItemName")), "阿青");
}

TEST_F(Paiming, SectRankingNeedsASectAndSumsEachSectsRoster) {
    hub->MenpaiPaiming();
    auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "请先成立门派！");
    EXPECT_FALSE(List().GameObject()->ActiveSelf());

    // Each fighter is worth 1, so a sect's total equals its head count; a sect of 12 must show 12.
    RebuildRoster(1);
    S().hasMenpai = true;
    S().menpaiName = "青云门";
    S().dizis.push_back(StrongDizi("阿青"));
    hub->MenpaiPaiming();
    EXPECT_TRUE(Dialogs().empty());
    ASSERT_TRUE(List().GameObject()->ActiveSelf());
    EXPECT_EQ(driver->TextOf(kList + "/Content/Title"), "门派排名");
    const auto& list = List().PaimingList();
    // One entry for each sect of the world and one for the player's own.
    ASSERT_EQ(list.size(), Jianghu().MenpaiRoles().size() + 1);
    // A strict comparison lets sects with equal totals stand in either order.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const PaimingItemData& a, const PaimingItemData& b) { return a.BattleValue > b.BattleValue; }));
    for (const PaimingItemData& entry : list) {
        // Id 0 marks the player's sect, whose total comes from the game state instead of the world
        // roster.
        if (entry.MenpaiId == 0) {
            EXPECT_EQ(entry.BattleValue, Game().GetMenpaiBattleValue());
            continue;
        }
        EXPECT_EQ(entry.BattleValue, static_cast<int>(Jianghu().MenpaiRoles().at(entry.MenpaiId).size()));
    }
    // The player's sect is far stronger than sects of ones: it leads, in its side's colour.
    EXPECT_EQ(list.front().MenpaiId, 0);
    EXPECT_EQ(List().CurrentPage(), 1);
    EXPECT_EQ(driver->TextOf(Row(0, "Info/ItemName")), "青云门");
    EXPECT_EQ(driver->TextOf(Row(0, "Info/MenpaiName")), "");
    EXPECT_FALSE(driver->IsActive(Row(0, "Info/Icon")));
    EXPECT_EQ(driver->TextOf(Row(1, "Info/ItemName")), Jianghu().MenpaiName(list[1].MenpaiId));
}

TEST_F(Paiming, RumourIsDrawnAnewOnEveryClick) {
    const auto& rumours = Jianghu().Chuanwens();
    ASSERT_GT(rumours.size(), 1u);
    std::set<std::string> seen;
    // Forty draws make a false failure negligible: with two equally likely rumours, all would
    // match about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        hub->Chuanwen();
        const auto dialogs = Dialogs();
        // Exactly one, because Dialogs drained what the previous click left.
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_NE(std::find(rumours.begin(), rumours.end(), dialogs[0].text), rumours.end());
        seen.insert(dialogs[0].text);
    }
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
