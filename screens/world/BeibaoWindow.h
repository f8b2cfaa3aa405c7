#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/PagedList.h"
#include "core/UIWindow.h"
#include "engine/Types.h"
#include "engine/Widgets.h"
#include "model/GameManager.h"
#include "model/Records.h"
#include "screens/world/HeaderNav.h"

class GongnengWindow;
class SellAllWindow;

// A component of the bag's layout with no fields and no behaviour.
class Beibao : public engine::Component {};

// Payload of "BeibaoItemClick": the pressed slot's rectangle and its item.
struct BeibaoItemClickData {
    engine::Rect rect;
    std::shared_ptr<Item> item;
};

// One bag slot: name, count and lock mark of an entry, or the empty form.
class BeibaoItem : public engine::Component {
public:
    // Finds "Info", "Null", "Info/ItemName", "Info/Count" and "Info/Icon"; binds its button.
    void Init();
    // Shows an entry, or the empty form for null.
    void Show(std::shared_ptr<::Item> item);
    // The entry shown, or null.
    const std::shared_ptr<::Item>& Item() const { return _item; }

private:
    void BeibaoItemClick();

    engine::Object* _info = nullptr;
    engine::Object* _null = nullptr;
    engine::Text* _itemName = nullptr;
    engine::Text* _count = nullptr;
    engine::Object* _lock = nullptr;
    std::shared_ptr<::Item> _item;
};

// The bag tab: the entries of one filter tab in pages of slots.
class BeibaoWindow : public NormalWindow {
public:
    static constexpr int kNavCount = 11;

    // Lays the tab out, binds slots, pager, headers and menu button, loads the bag pop-ups,
    // listens to the four bag events; hides.
    void Init() override;
    // Page 1, empty title, refresh, activate (the tab is kept).
    void Show() override;
    void Hide() override;

    // Selects a filter tab: headers recoloured, page 1, refresh.
    void BeibaoNavClick(BeibaoType beibaoType);
    void NextPageClick();
    void PrePageClick();

    BeibaoType GetBeibaoType() const { return _beibaoType; }
    int CurrentPage() const { return _pager.CurrentPage(); }
    int TotalPage() const { return _pager.TotalPage(); }
    const std::vector<BeibaoItem*>& Slots() const { return _beibaoItems; }

private:
    void LoadWindows();
    void Refresh();
    void GongnengClick();
    void BeibaoZhengli();

    engine::Text* _beibaoName = nullptr;
    std::vector<BeibaoItem*> _beibaoItems;
    PagedList _pager;
    BeibaoType _beibaoType = BeibaoType::全部;
    std::array<HeaderNav*, kNavCount> _navs{};
    GongnengWindow* _gongnengWindow = nullptr;
    SellAllWindow* _sellAllWindow = nullptr;
    EventManager::Subscriptions _subscriptions;  // the bus listeners this window holds
};
