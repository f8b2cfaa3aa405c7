/*
 * Shows a shop's offers page by page in a fixed set of slots. ShopWindow hands the offers to its
 * paged list, whose rows are ShopItem slots, and a click on a filled slot opens the item dialog.
 * Slots hold plain pointers to offers, so the caller's vector must stay alive and unmoved while
 * they are in use.
 */
#include "screens/world/ShopWindow.h"

#include "screens/ItemKind.h"
#include "core/LayoutBind.h"
#include "model/ItemManager.h"
#include "model/JianghuManager.h"
#include "screens/world/WorldOpeners.h"

void ShopItem::Init() {
    _info = RequireObject(GameObject(), "Info");
    _null = RequireObject(GameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(GameObject(), "Info/ItemName");
    _count = RequireComponent<engine::Text>(GameObject(), "Info/Count");
    BindButton(GameObject(), "", [this] { ShopItemClick(); });
}

void ShopItem::Show(const ShopItemData* shopItemData) {
    // Stored before the null test, so an emptied slot forgets its old offer and ShopItemClick does
    // nothing there.
    _shopItemData = shopItemData;
    _info->SetActive(shopItemData != nullptr);
    _null->SetActive(shopItemData == nullptr);
    if (!shopItemData) return;
    _itemName->SetText(ItemManager::Instance().ItemNameWithColor(*shopItemData));
    _count->SetText(JianghuManager::Instance().ShopPrice(*shopItemData));
    ShowItemKind(GameObject(), shopItemData->ItemId);
}

void ShopItem::ShopItemClick() {
    // The slot's world rectangle tells the dialog which place on screen it belongs to.
    if (_shopItemData) ItemDialogShow(GetRectTransform().WorldRect(), *_shopItemData);
}

void ShopWindow::Init() {
    _list.Bind(RequireComponents<ShopItem>(GameObject(), ShopSlotPaths()), GameObject(), "Content/Page");
    _title = RequireComponent<engine::Text>(GameObject(), "Content/Title");
    BindModal();
    Hide();
}

void ShopWindow::Show(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas) {
    _title->SetText(shopName);
    _list.Show(shopItemDatas);
    GameObject()->SetActive(true);
}
