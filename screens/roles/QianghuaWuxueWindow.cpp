/*
 * Presents martial-art pages as rows and tracks which one is picked. A filled row emits its item
 * id on the event bus; the window's listener keeps that id and moves the marker, so the rows know
 * nothing of each other. Rows must be initialised before Show is called on them, because Init
 * finds the objects that Show switches.
 */
#include "screens/roles/QianghuaWuxueWindow.h"

#include <string>

#include "core/ColorManager.h"
#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/WindowManager.h"
#include "model/ItemManager.h"
#include "model/WuxueManager.h"
#include "screens/roles/RoleText.h"

void QianghuaWuxueItem::Init() {
    engine::Object* root = GameObject();
    _info = RequireObject(root, "Info");
    _null = RequireObject(root, "Null");
    _itemName = RequireComponent<engine::Text>(root, "Info/ItemDesc");
    _icon = RequireObject(root, "Info/Icon");
    BindButton(root, "", [this] { QianghuaWuxueItemClick(); });
}

void QianghuaWuxueItem::Show(int itemId) {
    _itemId = itemId;
    _info->SetActive(itemId != 0);
    _null->SetActive(itemId == 0);
    // Id 0 means an empty row, so no item data is looked up for it; the old text stays under the
    // hidden look.
    if (itemId == 0) return;
    const ItemManager& items = ItemManager::Instance();
    _itemName->SetText(items.CanyeAttrText(itemId));
    _itemName->SetColor(ColorManager::Instance().LevelColor(items.GetItemData(itemId).ItemLevel));
}

void QianghuaWuxueItem::Selected() { _icon->SetActive(true); }

void QianghuaWuxueItem::Unselected() { _icon->SetActive(false); }

void QianghuaWuxueItem::QianghuaWuxueItemClick() {
    if (_itemId != 0) EventManager::Instance().Emit(EventText::QianghuaWuxueItemClick, std::any(_itemId));
}

void QianghuaWuxueWindow::Init() {
    engine::Object* root = GameObject();
    _title = RequireComponent<engine::Text>(root, "Content/Title");
    _qianghuaWuxueItems = RequireObject(root, "Content/QianghuaList/Content")->GetComponentsInChildren<QianghuaWuxueItem>(true);
    LoadQianghuaWuxueItems();
    BindModal(nullptr, ModalClosers::Backdrop);
    // The page size is the number of rows found above, so the rows must be collected first.
    _pager.Bind(root, "Content/QianghuaList/Page", static_cast<int>(_qianghuaWuxueItems.size()), nullptr);
    BindButton(root, "Content/Btn", [this] { Submit(); });
    _subscriptions.Add(
        EventText::QianghuaWuxueItemClick,
        EventManager::Action(this, "QianghuaWuxueItemClick",
                             [this](const std::string& name, const std::any& d) { QianghuaWuxueItemClick(name, d); }));
    Hide();
}

void QianghuaWuxueWindow::LoadQianghuaWuxueItems() {
    for (QianghuaWuxueItem* item : _qianghuaWuxueItems) item->Init();
}

void QianghuaWuxueWindow::Show(int wuxueId) {
    _wuxueId = wuxueId;
    const WuxueData& data = WuxueManager::Instance().GetWuxueData(wuxueId);
    _title->SetText("请选择" + WuxueTypeName(data.WuxueType) + "武学残页");
    GameObject()->SetActive(true);
}

void QianghuaWuxueWindow::Submit() {
    if (_itemId == 0) WindowManager::Instance().Error("请选择武学或残页");
}

void QianghuaWuxueWindow::QianghuaWuxueItemClick(const std::string&, const std::any& udata) {
    // A payload that is not an int leaves the current choice and markers unchanged.
    const int* id = std::any_cast<int>(&udata);
    if (!id) return;
    _itemId = *id;
    for (QianghuaWuxueItem* item : _qianghuaWuxueItems) {
        // Empty rows show no marker and are skipped. With rows 5, 0 and 7 and a click on 7, the
        // first is unmarked, the second left alone and the third marked.
        if (item->ItemId() == 0) continue;
        if (item->ItemId() == _itemId)
            item->Selected();
        else
            item->Unselected();
    }
}
