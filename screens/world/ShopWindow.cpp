#include "screens/world/ShopWindow.h"

#include "screens/ItemKind.h"
#include "core/LayoutBind.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "screens/world/WorldOpeners.h"

void ShopItem::Init() {
    _info = RequireObject(gameObject(), "Info");
    _null = RequireObject(gameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(gameObject(), "Info/ItemName");
    _count = RequireComponent<engine::Text>(gameObject(), "Info/Count");
    BindButton(gameObject(), "", [this] { ShopItemClick(); });
}

void ShopItem::Show(const ShopItemData* shopItemData) {
    _shopItemData = shopItemData;
    _info->SetActive(shopItemData != nullptr);
    _null->SetActive(shopItemData == nullptr);
    if (!shopItemData) return;
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(*shopItemData));
    _count->SetText(JianghuManager::Instance().ShopPrice(*shopItemData));
    ShowItemKind(gameObject(), shopItemData->ItemId);
}

void ShopItem::ShopItemClick() {
    if (_shopItemData) ItemDialogShow(rectTransform().WorldRect(), *_shopItemData);
}

void ShopWindow::Init() {
    _list.Bind(RequireComponents<ShopItem>(gameObject(), ShopSlotPaths()), gameObject(), "Content/Page");
    _title = RequireComponent<engine::Text>(gameObject(), "Content/Title");
    BindModal();
    Hide();
}

void ShopWindow::Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas) {
    _title->SetText(shopName);
    _list.Show(shopItemDatas);
    gameObject()->SetActive(true);
}
