#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/UIWindow.h"
#include "engine/Types.h"
#include "engine/Widgets.h"
#include "model/JianghuData.h"
#include "model/Records.h"

// Where the item dialog was opened from, which decides its buttons.
enum class ItemDialogType : int {
    背包 = 0,
    物品 = 1,
    商品 = 2,
    选择 = 3,
    更换武器 = 4,
};

// Member name as text; "" outside the enumeration.
std::string ItemDialogTypeName(ItemDialogType type);

// The one item pop-up: an item's text beside the pressed control, with the actions of the place
// it was opened from. Each opening replaces the previous payload and callbacks; it hides when a
// touch begins outside it.
class ItemDialog : public UIWindow {
public:
    // The choose callback of mode 选择.
    using ItemSelected = std::function<void(const std::shared_ptr<Item>& item)>;
    // The change and remove callbacks of mode 更换武器.
    using ChangeEquipAction = std::function<void(EquipType equipType)>;

    // Finds its children, binds the buttons; installs itself as the chooser's item picker; hides.
    void Init() override;
    // An owned item in mode 背包, 物品, 选择 or 更换武器 (without their callbacks).
    void Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialogType itemDialogType);
    // Mode 物品 on a bare item id.
    void Show(const engine::Rect& formRect, int itemId);
    // Mode 商品 on a shop offer.
    void Show(const engine::Rect& formRect, const ShopItemData& shopItemData);
    // Mode 选择 with its callback.
    void Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemSelected action);
    // Mode 更换武器 with its two callbacks.
    void Show(const engine::Rect& formRect, std::shared_ptr<Item> item, ChangeEquipAction selectAction,
              ChangeEquipAction removeAction);
    void Hide() override;

    // Bag mode: learns a manual's art, uses one copy, saves.
    void UseItem();
    // Bag mode: flips the lock and saves.
    void LockItem();
    // Bag mode: sells the whole entry (no save).
    void SellItem();
    // Shop mode: pays the price and grants one item, then saves; stays open.
    void BuyItem();
    // Select mode: hands the item to the callback and hides.
    void SelectItem();
    // Loadout mode: the change or remove callback with the item's equipment type, then hides.
    void ChangeEquipItem();
    void RemoveEquipItem();

    // Hides when a single touch begins outside the dialog and the item rows.
    void Update(float dt) override;
    // It acts on a touch only, and a touch runs a frame anyway.
    double FrameWorkDue() const override { return kNoFrameWork; }

    ItemDialogType GetItemDialogType() const { return _itemDialogType; }
    const std::shared_ptr<Item>& GetItem() const { return _item; }
    // The item text on show.
    std::string ContentText() const;

    // The text of an owned item, and of an item id.
    static std::string ItemText(const Item& item);
    static std::string ItemText(int itemId);

private:
    void Clear();
    void Open(const engine::Rect& formRect);
    void Refresh();
    void Place(float height);
    bool KeepsOpenFor(engine::Object* hit) const;

    engine::Rect _fromRect;
    engine::Text* _content = nullptr;
    engine::Object* _lockIcon = nullptr;
    int _itemId = 0;
    std::shared_ptr<Item> _item;
    std::optional<ShopItemData> _shopItemData;
    engine::GridLayoutGroup* _gridLayoutGroup = nullptr;
    engine::Object* _use = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _sell = nullptr;
    engine::Object* _changeEquip = nullptr;
    engine::Object* _removeEquip = nullptr;
    engine::Object* _btnBox = nullptr;
    engine::Object* _buyBtn = nullptr;
    engine::Object* _selectBtn = nullptr;
    engine::Text* _lockText = nullptr;
    ItemDialogType _itemDialogType = ItemDialogType::背包;
    ItemSelected _selectAction;
    ChangeEquipAction _changeEquipAction;
    ChangeEquipAction _removeEquipAction;
};
