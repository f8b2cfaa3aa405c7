#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/ListWindow.h"
#include "core/EventManager.h"
#include "core/ModalWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"
#include "model/Records.h"

class XiangqianWindow;
class XilianWindow;

// One socket row of the inlay list; its button asks for an inlay into that socket.
class DuanzaoItem : public engine::Component {
public:
    // Finds its text, button image and label, binds the button; hides the row.
    void Init();
    // Shows the socket at `index`: its gem's bonus, or the empty form.
    void Show(const std::shared_ptr<Slot>& slot, int index);
    // Deactivates the row.
    void Hide();
    // Emits "DuanzaoItemClick" with the socket index.
    void ItemClick();

    int Index() const { return _index; }

private:
    int _index = 0;
    engine::Text* _text = nullptr;
    engine::Image* _btnImage = nullptr;
    engine::Text* _btnText = nullptr;
};

// The sockets of one bag equipment as pooled rows; a row opens the inlay window.
class DuanzaoWindow : public ModalWindow {
public:
    static constexpr const char* kRowTemplate = "Prefabs/Jianghu/Zhujian/DuanzaoItem";

    // Loads the row template, finds its parts and child windows, binds its buttons, listens to
    // "DuanzaoItemClick" and "RefreshDuanzaoList"; hides.
    void Init() override;
    // Forgets the choice, refreshes and activates.
    void Show() override;
    // Opens the chooser of every bag equipment.
    void ChooseEquip();
    // Keeps a piece with sockets; refuses one without.
    void ChooseEquipCallBack(const std::any& obj);
    // Rebuilds the socket rows.
    void Refresh();

    const std::shared_ptr<EquipItem>& GetEquipItem() const { return _equipItem; }
    const std::vector<DuanzaoItem*>& DuanzaoItems() const { return _duanzaoItems; }
    XiangqianWindow* GetXiangqianWindow() const { return _xiangqianWindow; }

private:
    std::shared_ptr<EquipItem> _equipItem;
    std::vector<DuanzaoItem*> _duanzaoItems;
    std::shared_ptr<const engine::Prefab> _itemTemplate;
    engine::Object* _content = nullptr;
    engine::Object* _nullDesc = nullptr;
    engine::Text* _desc = nullptr;
    XilianWindow* _xilianWindow = nullptr;
    XiangqianWindow* _xiangqianWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};

// The chooser rows of 全部装备: every piece of equipment in the bag.
std::vector<ListItemData> EquipList(const std::any& obj);
