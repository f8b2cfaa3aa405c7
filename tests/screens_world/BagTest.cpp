/*
 * Drives the bag tab, its item dialog, the function menu and the bulk-sale window through
 * simulated taps, then checks the redrawn UI against the save. A test puts entries straight into
 * the save's item list, shows the tab, and taps paths built from the constants and Slot(). What it
 * reads back comes from widget texts, active flags, the message queue and S(), which all screens
 * share. Entries must be added before OpenTab(), since showing the tab is what draws them. The
 * last test leaves the dialogs aside and measures how item names are laid out in a cell.
 */
#include <algorithm>

#include "model/ItemData.h"
#include "screens/world/BeibaoWindow.h"
#include "screens/world/GongnengWindow.h"
#include "screens/world/SellAllWindow.h"
#include "screens/world/ItemDialog.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kTab = "Canvas/Main/GameLayer/BeibaoWindow";
const std::string kDialog = "Canvas/PromptLayer/Window/ItemDialog";
const std::string kMenu = "Canvas/Main/WindowLayer/Beibao/GongnengWindow";
const std::string kSale = "Canvas/Main/WindowLayer/Beibao/SellAllWindow";

// Slot numbers follow the order in which a test adds its entries: while the full list is shown on
// page one, the first entry added stands in Slot(0), the second in Slot(1).
class Bag : public WorldScreensTest {
protected:
    BeibaoWindow& Tab() { return *Windows().Window<BeibaoWindow>("BeibaoWindow"); }
    ItemDialog& Dialog() { return *Windows().Window<ItemDialog>("ItemDialog"); }
    std::string Slot(int i) { return kTab + "/Content/BeibaoItem" + std::to_string(i); }
    void OpenTab() {
        Windows().GameLayerShow(GameLayerType::背包);
        driver->Frames(1);
    }
    std::shared_ptr<Item> Add(int itemId, int count, Level level = Level::Level1) {
        // The entry is pushed onto the list directly, so nothing merges stacks: adding 20001 three
        // times gives three entries and fills three slots. The returned pointer is the one held by
        // the save, so setting isLocked on it afterwards changes the bag itself.
        auto item = ItemManager::Instance().CreateNewItem(itemId, count);
        item->itemLevel = level;
        S().items.push_back(item);
        return item;
    }
    std::shared_ptr<EquipItem> AddEquip(EquipType type, Level level = Level::Level1) {
        // Takes the first equipment of the wanted type in the item table, so tests depend on the
        // type and not on an ID. The cast skips table rows that are not equipment, and a type
        // without a match throws instead of handing back null.
        for (const auto& [id, data] : ItemManager::Instance().ItemDatas())
            if (const auto* equip = dynamic_cast<const EquipItemData*>(data.get()); equip && equip->equipType == type) {
                auto piece = ItemManager::Instance().CreateShopEquip(id);
                piece->itemLevel = level;
                S().items.push_back(piece);
                return piece;
            }
        throw std::runtime_error("no equipment of that type");
    }
    int Filled() const {
        int n = 0;
        // Counts the slots drawn on the current page under the current tab, not the entries in the
        // save; it drops to 0 on an empty page although the bag still holds items.
        for (BeibaoItem* slot : Windows().Window<BeibaoWindow>("BeibaoWindow")->Slots()) n += slot->Item() ? 1 : 0;
        return n;
    }
    void Toggle(const std::string& path) { driver->Tap(kSale + "/Content/" + path); }
};

TEST_F(Bag, PagesFollowTheCapacityAndTabsFilterTheBag) {
    const auto shoulder = AddEquip(EquipType::护肩);
    Add(20001, 3);
    OpenTab();
    // Rounds the 200-entry capacity up to whole pages: with 20 slots a page, (200 + 19) / 20 gives
    // 10, and with 30 slots, 229 / 30 gives 7. The page count comes from the capacity, so two
    // entries still show the full number of pages.
    const int pages = (200 + static_cast<int>(Tab().Slots().size()) - 1) / static_cast<int>(Tab().Slots().size());
    EXPECT_EQ(driver->TextOf(kTab + "/Page/PageCount"), "1 / " + std::to_string(pages));
    EXPECT_EQ(Filled(), 2);
    EXPECT_EQ(driver->TextOf(Slot(1) + "/Info/Count"), "数量：3");
    EXPECT_EQ(driver->TextOf(Slot(0) + "/Info/Count"), "数量：1");
    EXPECT_TRUE(driver->IsActive(Slot(2) + "/Null"));

    // The shoulder piece shows under 全部 only.
    for (int t = 1; t < BeibaoWindow::kNavCount; ++t) {
        // Starting at 1 leaves out the first tab, where the piece does show. The cast on the next
        // line gives both sides the same pointer type, so identity is compared and not contents.
        Tab().BeibaoNavClick(static_cast<BeibaoType>(t));
        for (BeibaoItem* slot : Tab().Slots()) EXPECT_NE(slot->Item(), std::static_pointer_cast<Item>(shoulder)) << t;
    }
    driver->Tap(kTab + "/Nav/DaojuNav");
    EXPECT_EQ(Tab().GetBeibaoType(), BeibaoType::道具);
    EXPECT_EQ(Filled(), 1);
    driver->Tap(kTab + "/Page/PrePage");
    EXPECT_EQ(Tab().CurrentPage(), 1);
    // One more pass than there are pages, so the surplus taps prove that NextPage stops at the
    // last page, as the tap on PrePage above proves it for page 1.
    for (int i = 0; i < pages + 1; ++i) driver->Tap(kTab + "/Page/NextPage");
    EXPECT_EQ(Tab().CurrentPage(), pages);
    EXPECT_EQ(Filled(), 0);

    // Showing again: page 1 of the same tab.
    Windows().GameLayerShow(GameLayerType::江湖);
    // The tab was left on its last page, so reading page 1 here shows that opening resets the page
    // while the chosen filter survives.
    OpenTab();
    EXPECT_EQ(Tab().CurrentPage(), 1);
    EXPECT_EQ(Tab().GetBeibaoType(), BeibaoType::道具);
    EXPECT_EQ(driver->TextOf(kTab + "/BeibaoName"), "");
}

TEST_F(Bag, LockAndSellFromTheDialogRedrawTheSlots) {
    const auto pills = Add(10001, 12, Level::Level3);
    const auto stones = Add(20001, 1);
    OpenTab();
    driver->Tap(Slot(0));
    ASSERT_TRUE(driver->IsActive(kDialog));
    EXPECT_EQ(Dialog().GetItem(), pills);
    EXPECT_EQ(Dialog().GetItemDialogType(), ItemDialogType::背包);
    EXPECT_FALSE(driver->IsActive(kDialog + "/BtnBox/Use"));
    EXPECT_EQ(driver->TextOf(kDialog + "/BtnBox/Lock/Text"), "锁定");

    driver->Tap(kDialog + "/BtnBox/Lock");
    EXPECT_TRUE(pills->isLocked);
    EXPECT_TRUE(driver->IsActive(Slot(0) + "/Info/Icon"));
    EXPECT_TRUE(driver->IsActive(kDialog + "/Lock"));
    EXPECT_EQ(driver->TextOf(kDialog + "/BtnBox/Lock/Text"), "解锁");
    // A locked entry refuses the sale with a message and stays in the list, so both entries are
    // still there afterwards.
    driver->Tap(kDialog + "/BtnBox/Sell");
    EXPECT_EQ(Errors(), std::vector<std::string>{"物品已锁定"});
    EXPECT_EQ(S().items.size(), 2u);

    driver->Tap(kDialog + "/BtnBox/Lock");
    EXPECT_FALSE(driver->IsActive(Slot(0) + "/Info/Icon"));
    EXPECT_EQ(driver->TextOf(kDialog + "/BtnBox/Lock/Text"), "锁定");
    // Twelve pills bring 360 silver, 30 apiece at Level3; the dialog sells the whole entry, not a
    // single pill.
    driver->Tap(kDialog + "/BtnBox/Sell");
    EXPECT_EQ(Shown(WindowManager::MessageKind::Text), std::vector<std::string>{"银两 + 360"});
    EXPECT_EQ(S().jinqian, 360);
    EXPECT_FALSE(driver->IsActive(kDialog));
    EXPECT_EQ(Tab().Slots()[0]->Item(), stones);  // the next entry closes up
}

TEST_F(Bag, AManualTeachesItsArtOnce) {
    const auto manual = Add(51001, 2);
    OpenTab();
    driver->Tap(Slot(0));
    EXPECT_TRUE(driver->IsActive(kDialog + "/BtnBox/Use"));
    driver->Tap(kDialog + "/BtnBox/Use");
    const int wuxueId = dynamic_cast<const MijiItem&>(*manual).wuxueId;
    // An art is kept either among the wuxue or among the xinfa, so the second lookup is tried when
    // the first finds nothing. One of them must succeed after the manual is used.
    EXPECT_NE(Game().GetPlayerWuxue(wuxueId) ? Game().GetPlayerWuxue(wuxueId) : Game().GetPlayerXinfa(wuxueId), nullptr);
    EXPECT_EQ(Game().GetItemCount(51001), 1);
    EXPECT_FALSE(driver->IsActive(kDialog));
    EXPECT_TRUE(SaveManager::Instance().HasSave());

    // Empties the message queue after the first use, so that the check below sees just what the
    // second use reports.
    Windows().TakeMessages();
    driver->Tap(Slot(0));
    driver->Tap(kDialog + "/BtnBox/Use");
    EXPECT_EQ(Errors(), std::vector<std::string>{"已习得该武学"});
    // The refused use costs nothing: the first one took the count from 2 to 1, and it stays at 1
    // with the dialog still open.
    EXPECT_EQ(Game().GetItemCount(51001), 1);
    EXPECT_TRUE(driver->IsActive(kDialog));
}

TEST_F(Bag, TouchesOutsideCloseTheDialogButFilledSlotsReopenIt) {
    Add(20001, 1);
    Add(20001, 2);
    Add(20001, 3);
    const auto fourth = Add(20050, 1);
    OpenTab();
    driver->Tap(Slot(0));
    // This touch lands outside the open dialog and on a filled slot at once. The dialog has to end
    // up open on the fourth entry, so the slot's opening must win over the closing.
    driver->Tap(Slot(3));
    EXPECT_TRUE(driver->IsActive(kDialog));
    EXPECT_EQ(Dialog().GetItem(), fourth);
    driver->Tap(Slot(19));  // empty
    EXPECT_FALSE(driver->IsActive(kDialog));
}

TEST_F(Bag, TheDialogSitsBesideTheControlWithinTheScreen) {
    const auto stone = Add(20001, 1);
    const float H = static_cast<float>(HoloUtils::ScreenHeight());
    struct Case {
        float y;
        bool upperHalf;
    };
    // Two cases lie near the screen edges and two lie one unit either side of the middle, which
    // pins the switch between hanging down and standing up to H / 2.
    for (const Case c : {Case{H - 10, true}, Case{H / 2 + 1, true}, Case{5, false}, Case{H / 2 - 1, false}}) {
        // The rect is 100 high and starts 50 below c.y, so c.y is the centre of the control. In
        // the upper half the dialog's top sits at that height, but no lower than h, or its bottom
        // would fall below 0. In the lower half its bottom sits there, so its top is c.y + h,
        // capped at H. For c.y = 5 and h = 600 the top is 605.
        Dialog().Show(engine::Rect{500, c.y - 50, 200, 100}, stone, ItemDialogType::背包);
        const float h = Dialog().GetRectTransform().size().y;
        const float top = Dialog().GetRectTransform().Position().y;
        if (c.upperHalf)
            EXPECT_FLOAT_EQ(top, std::max(c.y, h)) << c.y;
        else
            EXPECT_FLOAT_EQ(top, std::min(c.y + h, H)) << c.y;
        EXPECT_FLOAT_EQ(Dialog().GetRectTransform().Position().x, 400.0f);
        EXPECT_FLOAT_EQ(Dialog().GetRectTransform().size().x, 520.0f);
    }
    // Near an edge of the screen it stays whole on the screen.
    Dialog().Show(engine::Rect{0, 900, 100, 100}, stone, ItemDialogType::背包);
    EXPECT_FLOAT_EQ(Dialog().GetRectTransform().WorldRect().x, 0.0f);
    // This control ends at 1000 + 80 = 1080, the right edge of the screen, and the dialog must
    // stop at the same line.
    Dialog().Show(engine::Rect{1000, 900, 80, 100}, stone, ItemDialogType::背包);
    EXPECT_FLOAT_EQ(Dialog().GetRectTransform().WorldRect().XMax(), 1080.0f);
}

TEST_F(Bag, SortPutsTheHighestGradeFirstOnPageOne) {
    Add(20001, 1, Level::Level2);
    Add(20001, 1, Level::Level9);
    Add(20050, 1, Level::Level1);
    Add(20050, 1, Level::Level5);
    OpenTab();
    driver->Tap(kTab + "/GongnengBtn");
    ASSERT_TRUE(driver->IsActive(kMenu));
    driver->Tap(kMenu + "/Content/ZhengliBtn");
    EXPECT_FALSE(driver->IsActive(kMenu));
    std::vector<Level> order;
    // Reads the save's own list, because sorting reorders the stored entries and not just the
    // view. The grades are mixed across two item IDs, so grouping by ID first would give a
    // different order.
    for (const auto& item : S().items) order.push_back(item->itemLevel);
    EXPECT_EQ(order, (std::vector<Level>{Level::Level9, Level::Level5, Level::Level2, Level::Level1}));
    EXPECT_EQ(Tab().Slots()[0]->Item()->itemLevel, Level::Level9);
}

TEST_F(Bag, BulkSaleNeedsAGradeAndAKindAndSparesLockedEntries) {
    const auto locked = Add(20001, 1);
    locked->isLocked = true;
    Add(20001, 2);
    Add(20050, 1, Level::Level2);
    Add(10001, 1);
    // Looks up a gem by its type, whatever its ID. The assertion after it guards the later use of
    // gem->first, which must not read the end iterator.
    const auto gem = std::find_if(ItemManager::Instance().ItemDatas().begin(), ItemManager::Instance().ItemDatas().end(),
                                  [](const auto& entry) { return entry.second->ItemType == ItemType::宝石; });
    ASSERT_NE(gem, ItemManager::Instance().ItemDatas().end());
    Add(gem->first, 1);
    OpenTab();
    driver->Tap(kTab + "/GongnengBtn");
    driver->Tap(kMenu + "/Content/SellAllBtn");
    ASSERT_TRUE(driver->IsActive(kSale));
    driver->Tap(kSale + "/Content/SellBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择出售物品等级"});
    Toggle("ItemLevelBox/ItemLevel1");
    EXPECT_TRUE(S().sellLevel1);
    // A grade is ticked now but no kind, so the second check refuses in turn. The window stays
    // open after a refusal, which lets the test go on ticking in it.
    driver->Tap(kSale + "/Content/SellBtn");
    EXPECT_EQ(Errors(), std::vector<std::string>{"请选择出售物品类型"});
    EXPECT_TRUE(driver->IsActive(kSale));

    Toggle("ItemTypeBox/道具");
    Toggle("ItemTypeBox/材料");
    // Computed before the sale, because the indices shift once entries leave. Entry 1 is the
    // unlocked pair of stones and entry 4 the gem; entry 0 is locked, entry 2 has the wrong grade
    // and entry 3 a kind that is not ticked.
    const int expected = ItemManager::Instance().SellPrice(*S().items[1]) + ItemManager::Instance().SellPrice(*S().items[4]);
    driver->Tap(kSale + "/Content/SellBtn");
    EXPECT_FALSE(driver->IsActive(kSale));
    EXPECT_EQ(S().jinqian, expected);
    // Left: the locked stones, the grade-2 hides and the pill.
    ASSERT_EQ(S().items.size(), 3u);
    EXPECT_EQ(S().items[0], locked);
    EXPECT_EQ(S().items[1]->itemId, 20050);
    EXPECT_EQ(S().items[2]->itemId, 10001);
    EXPECT_EQ(Tab().Slots()[1]->Item()->itemId, 20050);

    // The ticks live in the save and come back on the next opening.
    driver->Tap(kTab + "/GongnengBtn");
    driver->Tap(kMenu + "/Content/SellAllBtn");
    // Two parents up from the tab is Canvas/Main, and the path to the tick is relative to that
    // object.
    EXPECT_TRUE(RequireComponent<engine::Toggle>(Tab().GameObject()->Parent()->Parent(),
                                                 "WindowLayer/Beibao/SellAllWindow/Content/ItemTypeBox/材料")
                    ->IsOn());
    EXPECT_FALSE(S().sellEquip);
}

}  // namespace

namespace {

// Every shipped item's name in a bag cell: a name of five characters stands on one line clear of
// the kind badge, and a longer one never leaves one character ("》", "页") alone on a line.
TEST_F(Bag, EveryItemNameFitsItsCellBesideTheBadge) {
    Add(20001, 1);
    OpenTab();
    engine::Object* cell = Windows().Window<BeibaoWindow>("BeibaoWindow")->Slots()[0]->GameObject();
    auto* name = cell->Find("Info/ItemName")->GetComponent<engine::Text>();
    const engine::Rect badge = cell->Find("Info/Kind")->GetRectTransform().WorldRect();
    const engine::Rect box = name->GetRectTransform().WorldRect();
    int fiveLong = 0, longer = 0;
    for (const auto& [id, data] : ItemManager::Instance().ItemDatas()) {
        const std::string plain = ItemManager::Instance().ItemName(id);
        const int count = engine::CodePointCount(plain);
        if (count < 5) continue;
        const std::string coloured = ItemManager::Instance().ItemNameWithColor(id);  // empty for equipment by id
        // Colour tags would inflate the count, so the length is taken from the plain name, while
        // the coloured one is laid out where there is one.
        name->SetText(coloured.empty() ? plain : coloured);
        const engine::TextLayout& layout = name->Layout();
        if (count == 5) {
            ++fiveLong;
            ASSERT_EQ(layout.lines.size(), 1u) << plain;
            // The centred line stands clear of the badge beside it or above it.
            const float left = box.x + (box.width - layout.lines[0].width) * 0.5f;
            // Heights grow upwards and the text is centred in its box, so its top is the box's
            // middle plus half the text height: a box at 100 of height 40 with text 30 high gives
            // 100 + 35 = 135.
            const float top = box.y + (box.height + layout.height) * 0.5f;
            EXPECT_TRUE(left >= badge.XMax() + 8.0f || top <= badge.y - 4.0f) << plain << " touches its badge";
            continue;
        }
        ++longer;
        for (const engine::TextLine& line : layout.lines) {
            int chars = 0;
            // A line can be split into several runs, so their characters are summed before judging
            // it. Code points are counted because one Chinese character takes several bytes in
            // UTF-8.
            for (const engine::PlacedRun& run : line.runs) chars += engine::CodePointCount(run.run.text);
            EXPECT_GE(chars, 2) << plain << ": a character alone on a line";
        }
    }
    // Without these two checks the loop would pass unnoticed if the item table held no names of
    // one of the lengths.
    EXPECT_GT(fiveLong, 0);
    EXPECT_GT(longer, 0);
}

}  // namespace
