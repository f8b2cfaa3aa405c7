/*
 * Checks how an item ID becomes the name of an icon sprite and how two widgets draw it, the bag
 * slot and the chooser row. The first test compares names from ItemKindSprite with a table and
 * loads each sprite from the atlas. The widget tests build small object trees by hand, and an ID
 * without a kind leads to an empty name and a hidden frame.
 */
#include "screens/ItemKind.h"

#include "core/ListWindow.h"
#include "core/SpriteResourceManager.h"
#include "engine/Widgets.h"
#include "model/ItemManager.h"
#include "tests/screens_world/WorldFixture.h"

namespace {

class ItemKinds : public WorldScreensTest {};

TEST_F(ItemKinds, EveryKindOfTheShippedTablesHasItsOwnAtlasIcon) {
    const struct {
        int itemId;
        const char* sprite;
    } cases[] = {
        {30001, "item_拳"},  {30010, "item_剑"},  {30019, "item_刀"},    {30028, "item_棍"},
        {30037, "item_暗器"}, {30046, "item_奇门"}, {30055, "item_防具"}, {30064, "item_护肩"},
        {30082, "item_鞋子"}, {30073, "item_腰带"}, {30091, "item_玉佩"}, {30109, "item_戒子"},
        {51001, "item_秘籍_拳掌"}, {60001, "item_残页"}, {70001, "item_配方_蓝图"},
        {10001, "item_丹药_生命"}, {10006, "item_丹药_内力"}, {10012, "item_丹药_复活"}, {10020, "item_丹药_解除"},
        {20013, "item_道具"}, {20051, "item_材料"}, {40001, "item_宝石"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemKindSprite(c.itemId), c.sprite) << c.itemId;
        // The right name is not enough: the sprite has to load too, so an entry dropped from the
        // atlas fails here with its name in the message.
        EXPECT_NE(SpriteResourceManager::Instance().LoadSprite(c.sprite), nullptr) << c.sprite;
    }
    EXPECT_EQ(ItemKindSprite(999999), "");
}

TEST_F(ItemKinds, ABagSlotShowsTheIconInAFrameOfTheQualityColour) {
    engine::Object* slot = engine::Object::Create("Slot");
    // The inner Create runs first, which gives the tree Slot/Info/Kind. Icon hangs below Kind, so
    // switching Kind off takes the icon with it.
    engine::Object* frame = engine::Object::Create("Kind", engine::Object::Create("Info", slot));
    auto* frameImage = frame->AddComponent<engine::Image>();
    auto* icon = engine::Object::Create("Icon", frame)->AddComponent<engine::Image>();
    ShowItemKind(slot, 30010, Level::Level5);
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(frameImage->GetColor(), ColorManager::Instance().LevelColor(Level::Level5));
    ASSERT_NE(icon->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetSprite()->name, "item_剑");
    // The slot still holds the icon of the call above, so this also shows that a reused slot is
    // cleared.
    ShowItemKind(slot, 999999);
    EXPECT_FALSE(frame->ActiveSelf()) << "an unknown item shows no icon";
}

TEST_F(ItemKinds, AChooserRowShowsTheIconOfItsEntryAndAnEmptyRowNone) {
    engine::Object* row = engine::Object::Create("ListItem");
    row->AddComponent<engine::Image>();
    row->AddComponent<engine::Button>();
    engine::Object::Create("Text", row)->AddComponent<engine::Text>();
    engine::Object* frame = engine::Object::Create("Kind", row);
    auto* frameImage = frame->AddComponent<engine::Image>();
    auto* icon = engine::Object::Create("Icon", frame)->AddComponent<engine::Image>();
    auto* item = row->AddComponent<ListItem>();
    item->Init();
    const ListItemData data{std::any(1), "金创药", Level::Level3, ItemKindSprite(10001)};
    item->Show(&data);
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(frameImage->GetColor(), ColorManager::Instance().LevelColor(Level::Level3));
    ASSERT_NE(icon->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetSprite()->name, "item_丹药_生命");
    item->Show(nullptr);
    EXPECT_FALSE(frame->ActiveSelf());
    // The sprite field is left out, so this row has a text and a level but no icon to show.
    const ListItemData art{std::any(2), "长拳", Level::Level1};
    item->Show(&art);
    EXPECT_FALSE(frame->ActiveSelf()) << "rows that are no items show no icon";
}

}  // namespace
