/*
 * Lets other screens open windows with game records without including those windows' headers. The
 * shop and workshop openers go through the window manager's ShowWindow, while the item dialog is
 * looked up and its matching Show overload called directly.
 */
#include "screens/world/WorldOpeners.h"

#include "core/WindowManager.h"
#include "screens/world/GongfangWindow.h"
#include "screens/world/GongfangListWindow.h"
#include "screens/world/ShopWindow.h"

namespace {

// Looked up afresh on every call, so no pointer is kept here; callers must test the result for
// null.
ItemDialog* Dialog() { return WindowManager::Instance().Window<ItemDialog>(); }

}  // namespace

void ShopWindowShow(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas) {
    WindowManager::Instance().ShowWindow<ShopWindow>(shopName, shopItemDatas);
}

void GongfangListShow(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas) {
    WindowManager::Instance().ShowWindow<GongfangListWindow>(shopName, makeItemDatas);
}

void GongfangShow(const MakeItemData& makeItemData) {
    WindowManager::Instance().ShowWindow<GongfangWindow>(makeItemData);
}

// The item is taken by value and moved on, which passes the caller's share to the dialog without
// another reference count change.
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialogType itemDialogType) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), itemDialogType);
}

void ItemDialogShow(const engine::Rect& formRect, const ShopItemData& shopItemData) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, shopItemData);
}

void ItemDialogShow(const engine::Rect& formRect, int itemId) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, itemId);
}

// The type of the third argument, a callback here instead of an ItemDialogType, picks this
// overload.
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ItemSelected action) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), std::move(action));
}

// Both callbacks have the same type, so swapping them would still compile; keep select before
// remove.
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ChangeEquipAction selectAction,
                    ItemDialog::ChangeEquipAction removeAction) {
    if (ItemDialog* d = Dialog()) d->Show(formRect, std::move(item), std::move(selectAction), std::move(removeAction));
}
