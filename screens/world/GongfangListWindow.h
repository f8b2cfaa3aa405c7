#pragma once
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "model/JianghuData.h"
#include "core/PagedList.h"
#include "core/ModalWindow.h"
#include "screens/world/ShopSlots.h"

// A recipe product's name in its grade colour; equipment is named from its table row.
std::string GongfangProductName(int itemId);

// One recipe slot of the workshop list: the product's coloured name, or the empty form.
class GongfangItem : public engine::Component {
public:
    // Finds "Info", "Null" and "Info/ItemName"; binds its button to ShopItemClick.
    void Init();
    // Fills the slot with a recipe, or empties it for null.
    void Show(const MakeItemData* makeItemData);
    // With a recipe: opens the recipe detail.
    void ShopItemClick();
    const MakeItemData* GetMakeItemData() const { return _makeItemData; }

private:
    const MakeItemData* _makeItemData = nullptr;
    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
};

// A workshop's recipes, ten to a page. The list shown is the workshop area's own.
class GongfangListWindow : public ModalWindow {
public:
    // Binds the ten slots, the title, the pager and the close buttons; hides.
    void Init() override;
    // Titles the window, keeps the recipes (not copied), goes to page 1, draws it and activates.
    void Show(const std::string& shopName, const std::vector<MakeItemData>& makeItemDatas);
    using UIWindow::Show;
    // One page back (stops at page 1).
    void PrePage() { _list.pager().PrePage(); }
    // One page on (stops at the last page).
    void NextPage() { _list.pager().NextPage(); }
    // The page shown, from 1.
    int CurrentPage() const { return _list.pager().CurrentPage(); }
    // The page count of the recipes kept (at least 1).
    int TotalPage() const { return _list.pager().TotalPage(); }
    // The slot at page position i.
    GongfangItem* GetSlot(int i) const { return _list.row(i); }

private:
    engine::Text* _title = nullptr;
    PagedRows<MakeItemData, GongfangItem> _list;
};
