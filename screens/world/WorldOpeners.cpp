#include "screens/world/WorldOpeners.h"

#include "core/WindowManager.h"
#include "screens/world/GongfangWindow.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/ShopWindow.h"

namespace {

ItemDialog* Dialog() { return WindowManager::Instance().Window<ItemDialog>("ItemDialog"); }

}  // namespace

void ShopWindowShow(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas) {
    if (auto* w = WindowManager::Instance().Window<ShopWindow>("ShopWindow")) w->Show(shopName, shopItemDatas);
}

void GongfangListShow(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas) {
    if (auto* w = WindowManager::Instance().Window<GongfangListWindow>("GongfangListWindow"))
        w->Show(shopName, makeItemDatas);
}

void GongfangShow(const MakeItemData& makeItemData) {
    if (auto* w = WindowManager::Instance().Window<GongfangWindow>("GongfangWindow")) w->Show(makeItemData);
}

void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialogType itemDialogType) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), itemDialogType);
}

void ItemDialogShow(const engine::Rect& formRect, const ShopItemData& shopItemData) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, shopItemData);
}

void ItemDialogShow(const engine::Rect& formRect, int itemId) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, itemId);
}

void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ItemSelected action) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), std::move(action));
}

void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ChangeEquipAction selectAction,
                    ItemDialog::ChangeEquipAction removeAction) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), std::move(selectAction), std::move(removeAction));
}
