/*
 * Keeps a chosen stone's item id, shows its name and, on the work button, checks that one is held
 * before emitting an event with the id. The window itself neither pays nor changes any equipment.
 * An id of 0 or less counts as nothing chosen, both when drawing and when clicking.
 */
#include "screens/world/smithy/XilianWindow.h"

#include "core/EventManager.h"
#include "core/EventText.h"
#include "core/LayoutBind.h"
#include "core/WindowManager.h"
#include "model/GameManager.h"
#include "model/ItemManager.h"
#include "model/Records.h"

void XilianWindow::Init() {
    engine::Object* root = GameObject();
    _currentDesc = RequireComponent<engine::Text>(root, "Content/CurrentContent");
    _baoshiText = RequireComponent<engine::Text>(root, "Content/Quan/Text");
    _baoshiDesc = RequireComponent<engine::Text>(root, "Content/Quan/Desc");
    BindModal(nullptr, ModalClosers::Backdrop);
    BindButton(root, "Content/Quan/ChooseBtn", [this] { ChooseBaoshi(); });
    BindButton(root, "Content/Btn", [this] { XilianClick(); });
    Hide();
}

// No screen opens this window, so there is no gem to choose for it.
void XilianWindow::ChooseBaoshi() {}

void XilianWindow::ChooseCallBack(const std::any& obj) {
    _baoshiId = ChosenItemId(obj);
    Refresh();
}

void XilianWindow::Refresh() {
    if (_baoshiId > 0) {
        _baoshiText->SetText("洗炼石：" + ItemManager::Instance().ItemNameWithColor(_baoshiId));
        // The description is only switched on here; its text is not written by this class.
        _baoshiDesc->GameObject()->SetActive(true);
    } else {
        _baoshiText->SetText("洗炼石：<空>");
        _baoshiDesc->GameObject()->SetActive(false);
    }
}

void XilianWindow::XilianClick() {
    WindowManager& windows = WindowManager::Instance();
    // Checked first, because the count and the name below need a real item id.
    if (_baoshiId <= 0) {
        windows.Error("请选择洗炼石");
        return;
    }
    // The count is read at the click, since the bag may have changed after the stone was chosen.
    if (GameManager::Instance().GetItemCount(_baoshiId) <= 0) {
        windows.Error(ItemManager::Instance().ItemName(_baoshiId) + " 数量不足");
        return;
    }
    // The id travels inside a std::any, so a listener has to cast it back to XilianContainer.
    EventManager::Instance().Emit(EventText::XilianClick, std::any(XilianContainer{_baoshiId, 0}));
}
