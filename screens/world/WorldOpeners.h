#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "model/JianghuData.h"
#include "screens/world/ItemDialog.h"

// The window openers that take game records, each forwarding to the bound window of that name
// (nothing happens while the layout has none).

// ShopWindow.Show.
void ShopWindowShow(const std::string& shopName, const std::vector<ShopItemData>& shopItemDatas);
// GongfangListWindow.Show.
void GongfangListShow(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas);
// GongfangWindow.Show.
void GongfangShow(const MakeItemData& makeItemData);
// The five forms of ItemDialog.Show.
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialogType itemDialogType);
void ItemDialogShow(const engine::Rect& formRect, const ShopItemData& shopItemData);
void ItemDialogShow(const engine::Rect& formRect, int itemId);
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ItemSelected action);
void ItemDialogShow(const engine::Rect& formRect, std::shared_ptr<Item> item, ItemDialog::ChangeEquipAction selectAction,
                    ItemDialog::ChangeEquipAction removeAction);
