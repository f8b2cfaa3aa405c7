/*
 * Shows a workshop's recipes as pages of slots. GongfangListWindow hands the recipe list to its
 * pager, which fills GongfangItem slots, and a click on a filled slot opens the recipe detail
 * through GongfangShow. Slots hold pointers to the caller's recipes, so that list must outlive its
 * display.
 */
#include "screens/world/GongfangListWindow.h"

#include "screens/ItemKind.h"
#include "core/ColorManager.h"
#include "core/HoloUtils.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/DetectionManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/SaveManager.h"
#include "model/BagRoom.h"
#include "screens/world/WorldOpeners.h"

// The product's name in its grade colour. Equipment products have no stack name, so they are
// named from their table row.
std::string GongfangProductName(int itemId) {
    const ItemManager& items = ItemManager::Instance();
    if (!items.IsEquip(itemId)) return items.ItemNameWithColor(itemId);
    const ItemData& data = items.GetItemData(itemId);
    return "<color=" + ColorManager::Instance().LevelColorHtml(data.ItemLevel) + ">" + data.ItemName + "</color>";
}

void GongfangItem::Init() {
    _info = RequireObject(GameObject(), "Info");
    _null = RequireObject(GameObject(), "Null");
    _itemName = RequireComponent<engine::Text>(GameObject(), "Info/ItemName");
    BindButton(GameObject(), "", [this] { ShopItemClick(); });
}

void GongfangItem::Show(const MakeItemData* makeItemData) {
    _makeItemData = makeItemData;
    // Info and Null are switched as a pair, so a slot reused on a short last page shows its empty
    // form instead of the former recipe.
    _info->SetActive(makeItemData != nullptr);
    _null->SetActive(makeItemData == nullptr);
    if (!makeItemData) return;
    _itemName->SetText(GongfangProductName(makeItemData->MakeItemId));
    ShowItemKind(GameObject(), makeItemData->MakeItemId);
}

void GongfangItem::ShopItemClick() {
    // A click on an empty slot does nothing, because its pointer is null.
    if (_makeItemData) GongfangShow(*_makeItemData);
}

void GongfangListWindow::Init() {
    _list.Bind(RequireComponents<GongfangItem>(GameObject(), ShopSlotPaths()), GameObject(), "Content/Page");
    _title = RequireComponent<engine::Text>(GameObject(), "Content/Title");
    BindModal();
    Hide();
}

void GongfangListWindow::Show(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas) {
    _title->SetText(shopName);
    _list.Show(makeItemDatas);
    GameObject()->SetActive(true);
}
