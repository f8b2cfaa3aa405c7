#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/UIWindow.h"
#include "engine/Resources.h"
#include "engine/Widgets.h"
#include "model/ItemData.h"
#include "model/Records.h"

// Strengthens one bag equipment by one upgrade level per press, up to the top level.
class QianghuaWindow : public UIWindow {
public:
    // Finds the four texts, binds the choose, strengthen and close buttons; hides.
    void Init() override;
    // Forgets the choice, shows the empty line and activates.
    void Show() override;
    // Opens the chooser of bag equipment below the top level.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays one stone and the silver, raises the level, announces and saves.
    void QianghuaClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _quan = nullptr;
    engine::Text* _jinqian = nullptr;
    engine::Text* _maxDesc = nullptr;
};

// Opens one more, empty gem socket on a bag equipment.
class DakongWindow : public UIWindow {
public:
    // Finds the five texts, binds the four buttons; hides.
    void Init() override;
    // Forgets the choice, refreshes and activates.
    void Show() override;
    // Opens the chooser of bag equipment with a socket still to open.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays one stone and the silver, opens the socket, announces and saves.
    void DakongClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _dakong = nullptr;
    engine::Text* _quan = nullptr;
    engine::Text* _jinqian = nullptr;
    engine::Text* _maxDesc = nullptr;
};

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

    int index() const { return _index; }

private:
    int _index = 0;
    engine::Text* _text = nullptr;
    engine::Image* _btnImage = nullptr;
    engine::Text* _btnText = nullptr;
};

// The re-roll window of a socket. It is set up with the inlay list, but no screen opens it.
class XilianWindow : public UIWindow {
public:
    // Finds its three texts, binds the backdrop, choose and re-roll buttons; hides.
    void Init() override;
    // Offers no choice.
    void ChooseBaoshi();
    // Keeps the chosen stone's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Refuses without a held stone, else emits "XilianClick"; takes and saves nothing.
    void XilianClick();

private:
    void Refresh();

    int _baoshiId = 0;
    engine::Text* _currentDesc = nullptr;
    engine::Text* _baoshiText = nullptr;
    engine::Text* _baoshiDesc = nullptr;
};

// Inlays one bag gem into one socket for ingots by the gem's grade; a gem in the socket is lost.
class XiangqianWindow : public UIWindow {
public:
    // Finds its texts and the notice, binds the four buttons; hides.
    void Init() override;
    // Opens on socket `index` of the piece with no gem chosen.
    void Show(std::shared_ptr<EquipItem> equipItem, int index);
    // Opens the gem chooser.
    void ChooseBaoshi();
    // Keeps the chosen gem's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Checks ingots then the gem, pays, inlays, saves, hides and asks the list to refresh.
    void XiangqianClick();

    int baoshiId() const { return _baoshiId; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    int _index = 0;
    int _baoshiId = 0;
    engine::Text* _currentTitle = nullptr;
    engine::Text* _yuanbaoDesc = nullptr;
    engine::Text* _baoshiText = nullptr;
    engine::Text* _baoshiDesc = nullptr;
    engine::Object* _ps = nullptr;
};

// The sockets of one bag equipment as pooled rows; a row opens the inlay window.
class DuanzaoWindow : public UIWindow {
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

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }
    const std::vector<DuanzaoItem*>& duanzaoItems() const { return _duanzaoItems; }
    XiangqianWindow* xiangqianWindow() const { return _xiangqianWindow; }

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

// Identifies one unidentified bag equipment for one stone by its grade.
class JiandingWindow : public UIWindow {
public:
    // Finds the two texts, binds the four buttons; hides.
    void Init() override;
    // Forgets the choice, refreshes and activates.
    void Show() override;
    // Opens the chooser of unidentified bag equipment.
    void ChooseEquip();
    // Keeps the chosen piece and refreshes.
    void ChooseEquipCallBack(const std::any& obj);
    // Checks, pays the stone, identifies, shows the piece, forgets it and saves.
    void JiandingClick();

    const std::shared_ptr<EquipItem>& equipItem() const { return _equipItem; }

private:
    void Refresh();

    std::shared_ptr<EquipItem> _equipItem;
    engine::Text* _desc = nullptr;
    engine::Text* _quan = nullptr;
};

// The smithy hub of the world tab: five boxes, four of which open the action windows it holds.
class ZhujianWindow : public UIWindow {
public:
    // Binds the backdrop, close button and boxes, finds and initialises the four action windows; hides.
    void Init() override;

    QianghuaWindow* qianghuaWindow() const { return _qianghuaWindow; }
    DakongWindow* dakongWindow() const { return _dakongWindow; }
    DuanzaoWindow* duanzaoWindow() const { return _duanzaoWindow; }
    JiandingWindow* jiandingWindow() const { return _jiandingWindow; }

private:
    QianghuaWindow* _qianghuaWindow = nullptr;
    DakongWindow* _dakongWindow = nullptr;
    DuanzaoWindow* _duanzaoWindow = nullptr;
    JiandingWindow* _jiandingWindow = nullptr;
};

// Crafts from one owned recipe in one of three modes: equipment from a blueprint, a pill from a
// prescription or a gem from a gem book.
class PeifangWindow : public UIWindow {
public:
    // Finds the four texts, binds the four buttons; hides.
    void Init() override;
    // Opens in a mode with no recipe chosen.
    void Show(PeifangType peifangType);
    // Opens the chooser of the mode's recipes in the bag.
    void ChooseLantu();
    // Keeps the chosen recipe's id and refreshes.
    void ChooseCallBack(const std::any& obj);
    // Crafts, forgets a used-up recipe, saves and refreshes.
    void SubmitClick();

    int peifangItemId() const { return _peifangItemId; }

private:
    void Refresh();
    void Craft();

    PeifangType _peifangType = PeifangType::蓝图;
    int _peifangItemId = 0;
    engine::Text* _title = nullptr;
    engine::Text* _desc = nullptr;
    engine::Text* _itemText = nullptr;
    engine::Text* _btnText = nullptr;
};

// PeifangWindow.Show on the shared recipe window (nothing while the layout has none).
void PeifangWindowShow(PeifangType peifangType);
