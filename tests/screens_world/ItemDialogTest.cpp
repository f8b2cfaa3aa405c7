/*
 * Opens the item dialog in its several modes (chooser, loadout, loot, bag, shop) and checks which
 * buttons, texts, icon frame and callbacks each one gives. Most tests call an ItemDialogShow
 * overload, whose arguments decide the mode; others arrive through the chooser list or a loot row.
 * The dialog is a single window reused by each opening, so nothing from one may linger in the
 * next. The last tests cover the separate detail pop-up, which shows the same icon and frame
 * beside its title.
 */
#include <functional>

#include "screens/battle/JiaohuoWindow.h"
#include "core/ItemShowWindow.h"
#include "core/ListWindow.h"
#include "screens/world/ItemDialog.h"
#include "screens/world/WorldOpeners.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

const std::string kDialog = "Canvas/PromptLayer/Window/ItemDialog";
const std::string kList = "Canvas/PromptLayer/Window/ListWindow";

class ItemDialogModes : public WorldScreensTest {
protected:
    void TearDown() override {
        // List builders are registered statically, so one set by a test would outlive it and serve
        // the next test too.
        ListWindow::ClearBuilders();
        WorldScreensTest::TearDown();
    }
    ItemDialog& Dialog() { return *Windows().Window<ItemDialog>("ItemDialog"); }
    std::shared_ptr<EquipItem> Sword() {
        // The piece returned is the one stored in the save, so a grade or lock that a test sets on
        // it is what the dialog reads.
        auto sword = ItemManager::Instance().CreateShopEquip(30010);
        S().items.push_back(sword);
        return sword;
    }
    // The frame at path is shown in the quality colour of level, its "Icon" with the sprite.
    void ExpectKindFrame(const std::string& path, const std::string& sprite, Level level, const std::string& label) {
        // A failed ASSERT leaves this helper but not the test that called it. Within the helper it
        // prevents reading a frame that is not shown; the label tells which case failed.
        ASSERT_TRUE(driver->IsActive(path)) << label;
        engine::Object* frame = driver->Resolve(path);
        EXPECT_EQ(frame->GetComponent<engine::Image>()->GetColor(), ColorManager::Instance().LevelColor(level)) << label;
        const auto* icon = frame->Find("Icon")->GetComponent<engine::Image>();
        ASSERT_NE(icon->GetSprite(), nullptr) << label;
        EXPECT_EQ(icon->GetSprite()->name, sprite) << label;
    }
    const engine::Rect rect{300, 900, 200, 100};
};

TEST_F(ItemDialogModes, TheChoosersItemModePicksThroughTheSelectButton) {
    const auto sword = Sword();
    ListWindow::SetListBuilder(ListType::全部装备, [](const std::any&) {
        std::vector<ListItemData> rows;
        // Each row carries its item as a std::any holding a std::shared_ptr<Item>. The callback
        // below casts to exactly that type; a row holding a pointer to EquipItem instead would
        // make any_cast throw.
        for (const auto& item : GameManager::Instance().save->items)
            rows.push_back({std::any(item), ItemManager::Instance().ItemNameWithColor(item.get()), item->itemLevel});
        return rows;
    });
    std::shared_ptr<Item> picked;
    Windows().ShowList(ListType::全部装备, [&](const std::any& value) { picked = std::any_cast<std::shared_ptr<Item>>(value); },
                       {}, true);
    // With the final argument true, tapping a row does not pick it yet but opens the dialog on it.
    // The value reaches the callback when the select button is tapped, and then both windows
    // close.
    driver->Tap(kList + "/Content/ZhenfaList/Content/ListItem0");
    ASSERT_TRUE(driver->IsActive(kDialog));
    EXPECT_EQ(Dialog().GetItemDialogType(), ItemDialogType::选择);
    EXPECT_TRUE(driver->IsActive(kDialog + "/SelectBtn"));
    EXPECT_FALSE(driver->IsActive(kDialog + "/BuyBtn"));
    EXPECT_EQ(driver->TextOf(kDialog + "/Content"), ItemDialog::ItemText(*sword));
    driver->Tap(kDialog + "/SelectBtn");
    EXPECT_EQ(picked, std::static_pointer_cast<Item>(sword));
    EXPECT_FALSE(driver->IsActive(kDialog));
    EXPECT_FALSE(driver->IsActive(kList));
}

TEST_F(ItemDialogModes, LoadoutModeHandsTheEquipmentTypeToItsCallbacks) {
    const auto sword = Sword();
    std::vector<std::pair<std::string, EquipType>> calls;
    ItemDialogShow(rect, sword, [&](EquipType t) { calls.emplace_back("change", t); },
                   [&](EquipType t) { calls.emplace_back("remove", t); });
    EXPECT_TRUE(driver->IsActive(kDialog + "/BtnBox/ChangeEquip"));
    EXPECT_TRUE(driver->IsActive(kDialog + "/BtnBox/RemoveEquip"));
    EXPECT_FALSE(driver->IsActive(kDialog + "/BtnBox/Sell"));
    driver->Tap(kDialog + "/BtnBox/RemoveEquip");
    EXPECT_FALSE(driver->IsActive(kDialog));
    // No remove callback is given this time, and just the change button is tapped. The two calls
    // recorded so far must come in tap order, each with the sword's own type.
    ItemDialogShow(rect, sword, [&](EquipType t) { calls.emplace_back("change", t); }, nullptr);
    driver->Tap(kDialog + "/BtnBox/ChangeEquip");
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, EquipType>>{{"remove", sword->equipType},
                                                                     {"change", sword->equipType}}));

    // A later opening carries none of the earlier callbacks.
    ItemDialogShow(rect, sword, ItemDialogType::更换武器);
    // The button is there in this mode too but has no callback behind it. A count still at 2 shows
    // that the lambda from the previous opening was dropped.
    driver->Tap(kDialog + "/BtnBox/ChangeEquip");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ItemDialogModes, LootModeShowsTextOnlyFromTheItemOrItsId) {
    ItemDialogShow(rect, 10001);
    EXPECT_EQ(Dialog().GetItemDialogType(), ItemDialogType::物品);
    EXPECT_EQ(driver->TextOf(kDialog + "/Content"),
              "<size=38>" + ItemManager::Instance().ItemNameWithColor(10001) + "</size>\n" +
                  ItemManager::Instance().ItemDesc(10001, "\n"));
    for (const char* button : {"/BtnBox", "/BuyBtn", "/SelectBtn", "/Lock"}) EXPECT_FALSE(driver->IsActive(kDialog + button));
    const auto sword = Sword();
    // The lock is set on purpose: the missing mark further down then comes from the loot mode and
    // not from an unlocked piece.
    sword->isLocked = true;
    ItemDialogShow(rect, sword, ItemDialogType::物品);
    EXPECT_EQ(driver->TextOf(kDialog + "/Content"),
              "<size=38>" + ItemManager::Instance().ItemNameWithColor(sword.get()) + "</size>\n" +
                  ItemManager::Instance().EquipDesc(*sword));
    EXPECT_FALSE(driver->IsActive(kDialog + "/Lock"));  // loot shows no lock mark
}

TEST_F(ItemDialogModes, EveryModeShowsTheItemsIconInAFrameOfItsQuality) {
    const ItemManager& items = ItemManager::Instance();
    const auto sword = Sword();
    // The piece's own grade is changed, so the first case expects the colour of Level5. The cases
    // opened by ID or by offer have no piece to ask and use the grade in the item table.
    sword->itemLevel = Level::Level5;
    const ShopItemData offer{10001, PriceType::银两, 5, 0};
    struct Case {
        const char* mode;
        std::function<void()> open;
        std::string sprite;
        Level level;
    };
    // The lambdas capture by reference, so the sword, the rect and the offer must outlive the loop
    // that calls them; all are declared outside it.
    const Case cases[] = {
        {"bag piece, its own grade", [&] { ItemDialogShow(rect, sword, ItemDialogType::背包); }, "item_剑", Level::Level5},
        {"loot by id, the table's grade", [&] { ItemDialogShow(rect, 10001); }, "item_丹药_生命", items.GetItemData(10001).ItemLevel},
        {"shop offer", [&] { ItemDialogShow(rect, offer); }, "item_丹药_生命", items.GetItemData(10001).ItemLevel},
    };
    for (const Case& c : cases) {
        c.open();
        ExpectKindFrame(kDialog + "/Kind", c.sprite, c.level, c.mode);
    }
    // The icon stands in its own column: the text keeps its full width beside it.
    const engine::Rect frame = driver->Resolve(kDialog + "/Kind")->GetRectTransform().WorldRect();
    // Measured on the dialog as the last case left it, the shop offer. The frame must end where
    // the text column starts or before it, and that column keeps its width of 400.
    const engine::Rect text = driver->Resolve(kDialog + "/Content")->GetRectTransform().WorldRect();
    EXPECT_LE(frame.XMax(), text.x);
    EXPECT_FLOAT_EQ(text.width, 400.0f);
}

TEST_F(ItemDialogModes, LootRowsOpenItOnPiecesThemselvesAndOnOtherItemsById) {
    engine::Object* row = engine::Instantiate("Prefabs/Battle/JiaohuoItem", engine::Object::FindRoot("Canvas"));
    auto* loot = row->AddComponent<JiaohuoItem>();
    // The component is added to a bare row made from the prefab, so the test calls Init() itself
    // before the first Show().
    loot->Init();
    const auto sword = ItemManager::Instance().CreateShopEquip(30010);
    loot->Show(sword);
    loot->Inspect();
    EXPECT_EQ(Dialog().GetItemDialogType(), ItemDialogType::物品);
    EXPECT_EQ(Dialog().GetItem(), std::static_pointer_cast<Item>(sword));
    loot->Show(ItemManager::Instance().CreateNewItem(10001, 3));
    loot->Inspect();
    // For goods that are not equipment the row hands over the ID alone: the dialog holds no item,
    // and its text is the one built from 10001. Equipment is passed as the piece itself, since its
    // properties are its own.
    EXPECT_EQ(Dialog().GetItem(), nullptr);
    EXPECT_EQ(Dialog().ContentText(), ItemDialog::ItemText(10001));
}

// Builds one pointer event at a fixed height of 50. The test places finger 0 at x = 50 and finger
// 1 at x = 150, which must both lie outside the dialog for its check to mean anything.
engine::InputEvent Pointer(engine::InputEvent::Kind kind, int finger, float x) {
    engine::InputEvent event;
    event.kind = kind;
    event.pointerId = finger;
    event.position = {x, 50.0f};
    return event;
}

TEST_F(ItemDialogModes, ATwoFingerTouchLeavesItOpen) {
    ItemDialogShow(rect, 10001);
    driver->Frames(1);
    for (int finger : {0, 1})
        engine::Input::Push(Pointer(engine::InputEvent::Kind::PointerDown, finger, 50.0f + 100.0f * finger));
    // Both presses were queued before this frame, so they are handled together as a two-finger
    // touch. With a frame between them, the first would count as a single touch and close the
    // dialog.
    driver->Frames(1);
    EXPECT_TRUE(driver->IsActive(kDialog));
    for (int finger : {0, 1})
        engine::Input::Push(Pointer(engine::InputEvent::Kind::PointerUp, finger, 50.0f + 100.0f * finger));
    driver->Frames(1);
    // Both fingers were lifted and a frame has run, so this press is a lone one. It falls on the
    // same spot as before and closes the dialog, so the number of fingers made the difference.
    engine::Input::Push(Pointer(engine::InputEvent::Kind::PointerDown, 0, 50.0f));
    driver->Frames(1);
    EXPECT_FALSE(driver->IsActive(kDialog));
}

// The detail pop-up shows the item's icon in its quality frame beside the title, as the bag does,
// for a piece (its own grade) and by ID (the table's grade); texts alone show no frame.
TEST_F(ItemDialogModes, DetailPopUpShowsTheItemsIconInAFrameOfItsQuality) {
    const std::string show = "Canvas/PromptLayer/Window/ItemShowWindow";
    auto* detail = Windows().Window<ItemShowWindow>("ItemShowWindow");
    ASSERT_NE(detail, nullptr);
    const auto sword = Sword();
    sword->itemLevel = Level::Level5;
    struct Case {
        const char* form;
        std::function<void()> open;
        std::string sprite;
        Level level;
    };
    const Case cases[] = {
        {"piece", [&] { Windows().EquipShow(*sword); }, "item_剑", Level::Level5},
        {"pill by id", [&] { detail->Show(10001); }, "item_丹药_生命", ItemManager::Instance().GetItemData(10001).ItemLevel},
    };
    for (const Case& c : cases) {
        c.open();
        ExpectKindFrame(show + "/Content/Kind", c.sprite, c.level, c.form);
        driver->Frames(1);
        const engine::Rect box = driver->Resolve(show + "/Content/Kind")->GetRectTransform().WorldRect();
        const engine::Rect title = driver->Resolve(show + "/Content/Title")->GetRectTransform().WorldRect();
        const engine::Rect desc = driver->Resolve(show + "/Content/Desc")->GetRectTransform().WorldRect();
        EXPECT_LE(box.XMax(), title.x) << c.form << ": the title keeps clear of the icon";
        // Heights grow upwards, so box.y is the icon's lower edge and desc.YMax() the upper edge
        // of the description. The 0.01 allows for rounding when the two edges meet.
        EXPECT_GE(box.y, desc.YMax() - 0.01f) << c.form << ": the icon stays above the description";
    }
    // The pill opened just before left its frame on show, so a call with texts alone has to hide
    // it and not merely leave it unset.
    detail->ShowItem("玄铁剑", "攻击+10");
    EXPECT_FALSE(driver->IsActive(show + "/Content/Kind"));
}

// The detail pop-up by item ID, as the item screens install it: a pill and a recipe (whose
// description runs over several lines joined by line breaks).
TEST_F(ItemDialogModes, DetailPopUpByIdShowsTheColouredNameAndTheLineBrokenDescription) {
    const std::string show = "Canvas/PromptLayer/Window/ItemShowWindow";
    auto* detail = Windows().Window<ItemShowWindow>("ItemShowWindow");
    ASSERT_NE(detail, nullptr);
    for (int itemId : {10001, 70001}) {
        const ItemManager& items = ItemManager::Instance();
        detail->Show(itemId);
        EXPECT_TRUE(driver->IsActive(show)) << itemId;
        EXPECT_EQ(driver->TextOf(show + "/Content/Title"), items.ItemNameWithColor(itemId));
        EXPECT_EQ(driver->TextOf(show + "/Content/Desc"), items.ItemDesc(itemId, "\n"));
        // Keeps the title check from passing on two empty strings.
        EXPECT_NE(items.ItemNameWithColor(itemId), "");
        // Closing between the passes means the next one finds the window shown because of its own
        // Show() and not because it was still open.
        driver->Tap(show + "/Content/CloseBtn");
        EXPECT_FALSE(driver->IsActive(show));
    }
    // Confirms that the recipe's description does contain a line break; otherwise the comparison
    // above would not exercise the broken lines at all.
    EXPECT_NE(ItemManager::Instance().ItemDesc(70001, "\n").find('\n'), std::string::npos);
}

}  // namespace
